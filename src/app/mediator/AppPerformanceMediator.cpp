/*
 * Fills the performance app with a student's weekly points and weekly rankings. When the app
 * reports ready, the busy display goes up and the score request is sent; its answer fills the
 * points and then starts the ranking request, unless the model turns the ranking off. The two
 * requests therefore run strictly one after the other under a single busy display, which is
 * removed by whichever step ends the chain, a fault included. The two create methods turn the raw
 * answer rows into the objects the app shows and throw when the rows do not have the expected
 * shape.
 */
#include "app/mediator/AppPerformanceMediator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "app/apps/performance/PerformanceEvents.h"
#include "app/business/service/ServiceResponder.h"
#include "app/business/service/vo/apps/performance/RankingWeeklyRankingListVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/error/ErrorCodes.h"
#include "app/error/ServerError.h"
#include "app/error/VDLError.h"
#include "app/control/event/bi/GetStudentWeeklyRankingEvent.h"
#include "app/control/event/bi/GetStudentWeeklyScoreEvent.h"
#include "app/model/Model.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/LifeGuard.h"
#include "platform/ioc/EventMap.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::mediator {

using apps::performance::AppPerformance;
using apps::performance::PerformanceEvents;
using business::service::ServiceFault;
using business::service::vo::apps::performance::RankingWeeklyPointsEvolutionVO;
using business::service::vo::apps::performance::RankingWeeklyRankingListVO;
using business::service::vo::bi::BICustomCubeResponseVO;
using business::service::vo::bi::BIResultItem;
using control::error::ErrorCodes;
using control::error::VDLError;

namespace {

// A measure as a 32-bit integer, the fraction cut toward zero; absent or not a number gives 0.
int integerMeasure(const nlohmann::json& values, const char* key) {
    if (!values.is_object()) throw std::bad_optional_access();  // a row without Values
    auto it = values.find(key);
    if (it == values.end() || !it->is_number()) return 0;
    const double v = it->get<double>();
    // NaN has to be caught here: it fails both range comparisons below and would reach the cast,
    // which is undefined for it. Infinity also gives 0 and is not clamped.
    if (!std::isfinite(v)) return 0;
    // Casting a double outside the int range is undefined behaviour, so such values stop at the
    // limits: 3e9 gives 2147483647. Within the range, 7.9 gives 7 and -7.9 gives -7.
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(std::trunc(v));
}

// The leading integer of a text ("12" gives 12, "-" gives 0).
int placeOf(const std::optional<std::string>& text) {
    if (!text) return 0;
    const std::string& s = *text;
    std::size_t start = s.find_first_not_of(" \t");
    if (start == std::string::npos) return 0;
    int value = 0;
    const char* first = s.data() + start;
    // std::from_chars accepts a minus sign but no plus sign and skips no blanks, so both are
    // stepped over by hand.
    if (*first == '+') ++first;
    auto [end, ec] = std::from_chars(first, s.data() + s.size(), value);
    // Text after the digits is ignored, while a number too large for int reports an error and
    // gives 0.
    return ec == std::errc() ? value : 0;
}

// Builds the error without throwing it; the throw stays with the callers, onWeeklyScore and
// onWeeklyRanking.
VDLError missingAnswer() {
    return VDLError(AppPerformanceMediator::MISSING_ANSWER_MESSAGE, ErrorCodes::REFERENCE, {}, false);
}

}  // namespace

AppPerformanceMediator::AppPerformanceMediator(platform::display::DisplayObject* view,
                                               std::shared_ptr<model::Model> model, platform::ioc::EventMap& map,
                                               const brevio::utils::LocaleManager* locale, Operation lock,
                                               Operation unlock, AppPerformance* app, Operation showBusy,
                                               RemoveBusy removeBusy, platform::events::EventDispatcher* dispatcher,
                                               platform::runtime::EventLoop& loop)
    : AbstractInternalAppMediator(view, std::move(model), map, locale, std::move(lock), std::move(unlock), app,
                                  std::move(showBusy), std::move(removeBusy), dispatcher, loop) {
    init();
    if (app) {
        // The constructor parameter named model was moved into the base class and is empty by now,
        // so the member has to be named through this->. Without a login the user name is empty.
        const auto& login = this->model ? this->model->loginData : nullptr;
        app->userName = login ? business::service::vo::textOf(login->NomeUsuario()) : std::string();
        app->totalScore = this->model ? this->model->totalScore : 0;
        // Without a model the ranking counts as shown. onWeeklyScore applies the same rule, and
        // the two must stay in step or the app would wait for a ranking that is not requested.
        app->showRanking = !this->model || this->model->showRanking;
    }
}

void AppPerformanceMediator::_addEvents() {
    auto* a = app();
    if (!a) return;
    map.addMap(*a, PerformanceEvents::APP_READY_EVENT, this, &AppPerformanceMediator::onAppReady);
    map.addMap(*a, PerformanceEvents::APP_UNLOCK_EVENT, this, &AppPerformanceMediator::onAppUnlock);
}

// Gives null when the app is absent or of another type, which is why the answer handlers test it
// before passing on their data.
AppPerformance* AppPerformanceMediator::performanceApp() const { return dynamic_cast<AppPerformance*>(app()); }

void AppPerformanceMediator::onAppUnlock(platform::events::Event&) {
    if (unlock) unlock();
}

// The responders hold the mediator weakly: the host may have made a new one, or closed the frame.
void AppPerformanceMediator::onAppReady(platform::events::Event&) {
    // This display covers both requests. It is removed in onWeeklyScore when the ranking is off,
    // otherwise in onWeeklyRanking, or in onFault.
    if (showBusy) showBusy();
    auto responder = business::service::recordResponder<BICustomCubeResponseVO>(
        whileAlive(*this, [this](const std::shared_ptr<BICustomCubeResponseVO>& answer) { onWeeklyScore(answer); }),
        whileAlive(*this, [this](const ServiceFault& f) { onFault(f); }));
    control::event::bi::GetStudentWeeklyScoreEvent request(responder);
    if (dispatcher) dispatcher->dispatchEvent(request);
}

void AppPerformanceMediator::onWeeklyScore(const std::shared_ptr<BICustomCubeResponseVO>& answer) {
    // Exactly five rows are required because createWeeklyPointsVO reads rows 0 to 4 and gives each
    // one a fixed week. Four or six rows count as a missing answer.
    if (!answer || !answer->ItemsGetter() || answer->ItemsGetter()->size() != 5) throw missingAnswer();
    auto points = createWeeklyPointsVO(*answer);
    if (auto* a = performanceApp()) a->setWeeklyPointsProvider(points);
    // With the ranking off the chain ends here, so the busy display has to be removed at this
    // point.
    if (model && !model->showRanking) {
        if (removeBusy) removeBusy({});
        return;
    }
    auto responder = business::service::recordResponder<BICustomCubeResponseVO>(
        whileAlive(*this, [this](const std::shared_ptr<BICustomCubeResponseVO>& answer) { onWeeklyRanking(answer); }),
        whileAlive(*this, [this](const ServiceFault& f) { onFault(f); }));
    control::event::bi::GetStudentWeeklyRankingEvent request(responder);
    if (dispatcher) dispatcher->dispatchEvent(request);
}

void AppPerformanceMediator::onWeeklyRanking(const std::shared_ptr<BICustomCubeResponseVO>& answer) {
    // Unlike the score answer, this one needs no fixed number of rows: an answer with none gives
    // three empty lists.
    if (!answer) throw missingAnswer();
    auto lists = createWeeklyRankingVO(*answer);
    if (auto* a = performanceApp()) a->setWeeklyRankingProvider(lists);
    if (removeBusy) removeBusy({});
}

// The error is raised on a later loop turn: thrown inside the command's fault call it would skip
// the command's own clean-up.
void AppPerformanceMediator::onFault(const ServiceFault& fault) {
    if (unlock) unlock();
    // The lambda captures the loop and a copy of the fault but not the mediator, so the error can
    // still be raised after the mediator is gone. The loop itself has to outlive it.
    auto raise = [&loop = loop, fault] { loop.defer([fault] { throw control::error::ServerError(fault, {}, true); }); };
    if (removeBusy) removeBusy(raise);
    else raise();
}

// Pads to two digits for the day and month texts: 7 gives "07" and 12 gives "12".
std::string AppPerformanceMediator::leadingZero(int number) {
    return number < 10 ? "0" + std::to_string(number) : std::to_string(number);
}

apps::performance::PointsModel AppPerformanceMediator::createWeeklyPointsVO(const BICustomCubeResponseVO& answer) {
    const auto& rows = answer.ItemsGetter();
    if (!rows) throw std::bad_optional_access();
    auto vo = std::make_shared<RankingWeeklyPointsEvolutionVO>();
    for (int k = 0; k < 5; ++k) {
        const auto& row = rows->at(static_cast<std::size_t>(k));
        if (!row) throw std::bad_optional_access();
        // The order is turned round: row 0 fills week 5 and row 4 fills week 1.
        const int week = 5 - k;  // the first row is the latest week, the rightmost column
        // A row whose Values is not an object throws, while one that merely lacks this measure
        // scores 0.
        vo->points(week) = integerMeasure(row->Values, "fltScore");
        // The X axis fields carry the first day of the week and the Y axis fields the last, each
        // as day/month: day 3 of month 9 becomes "03/09".
        vo->initialDate(week) = leadingZero(row->XAxisDay) + "/" + leadingZero(row->XAxisMonth);
        vo->finalDate(week) = leadingZero(row->YAxisDay) + "/" + leadingZero(row->YAxisMonth);
    }
    return vo;
}

// The result holds three lists in a fixed order, class, school and national, and a scope without
// rows still gets its empty list. The position in the vector is the only thing that tells them
// apart.
apps::performance::RankingProvider AppPerformanceMediator::createWeeklyRankingVO(const BICustomCubeResponseVO& answer) {
    auto lists = std::make_shared<std::vector<std::shared_ptr<platform::controls::ListCollection>>>();
    std::vector<std::shared_ptr<platform::controls::Array>> arrays;
    for (int i = 0; i < 3; ++i) arrays.push_back(std::make_shared<platform::controls::Array>());
    try {
        if (const auto& rows = answer.ItemsGetter()) {
            for (const auto& row : *rows) {
                if (!row) throw std::bad_optional_access();
                // The scope stays unset for an unknown key. Such a row is harmless as long as it
                // has no groups; the first group in it throws, since there is no list to put it
                // in.
                std::optional<std::size_t> scope;
                const std::string key = business::service::vo::textOf(row->YAxisStringKey);
                if (key == RankingWeeklyRankingListVO::CLASS_STRING_KEY) scope = 0;
                else if (key == RankingWeeklyRankingListVO::SCHOLL_STRING_KEY) scope = 1;
                else if (key == RankingWeeklyRankingListVO::NATIONAL_STRING_KEY) scope = 2;
                const auto& groups = row->GroupByGetter();
                if (!groups) continue;
                for (const auto& group : *groups) {
                    if (!scope) throw std::out_of_range("ranking scope");
                    if (!group || !group->GroupByGetter() || group->GroupByGetter()->empty())
                        throw std::out_of_range("ranking place without pupils");
                    const auto& members = group->GroupByGetter();
                    // Each group is one place in the ranking and becomes one list entry. Place,
                    // score and name come from its first pupil; the others matter only for the
                    // highlight and the shared list. The first one must therefore have values, or
                    // the whole ranking fails.
                    const auto& first = members->front();
                    if (!first || !first->Values.is_object()) throw std::out_of_range("pupil without values");
                    // The place is the pupil's own when the pupil is any of the pupils who share it.
                    const bool highlight = std::ranges::any_of(*members, [](const auto& member) {
                        // A later pupil without values is merely passed over here, unlike the
                        // first one.
                        if (!member || !member->Values.is_object()) return false;
                        const auto isme = member->Values.find("isme");
                        // The flag has to be a JSON number equal to 1; a JSON true is not a number
                        // and does not count. The template keyword is needed because member has a
                        // deduced type.
                        return isme != member->Values.end() && isme->is_number() && isme->template get<double>() == 1;
                    });
                    // Two pupils on one place make it shared and the whole group goes along with
                    // the entry; a single pupil gives false and a null list.
                    const bool shared = members->size() > 1;
                    arrays[*scope]->push_back(std::make_shared<RankingWeeklyRankingListVO>(
                        placeOf(first->ZAxisName), integerMeasure(first->Values, "score"),
                        business::service::vo::textOf(first->XAxisName), highlight, shared,
                        shared ? members : nullptr));
                }
            }
        }
    } catch (const std::exception&) {
        // Whatever went wrong in the rows, the caller sees this one error. The lists filled so far
        // are dropped, so a partly read ranking does not reach the app.
        throw VDLError(RANKING_DATA_MESSAGE, ErrorCodes::REFERENCE, {}, true);
    }
    // The arrays are wrapped only after every row has been read, in the same order as the scope
    // indexes 0, 1 and 2.
    for (auto& a : arrays) lists->push_back(std::make_shared<platform::controls::ListCollection>(a));
    return lists;
}

}  // namespace vindel::mediator
