// The performance mediator against a real school server: the two cube requests in order, the
// five-week model and the three ranking lists, and every failure ending in the one fault path.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "CommandHarness.h"
#include "TempDir.h"
#include "app/apps/performance/AppPerformance.h"
#include "app/apps/performance/PerformanceEvents.h"
#include "app/business/service/vo/apps/performance/RankingWeeklyRankingListVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/error/ServerError.h"
#include "app/mediator/AppPerformanceMediator.h"
#include "platform/ioc/EventMap.h"
#include "platform/json/Mapper.h"

using namespace vindel;
using apps::performance::AppPerformance;
using apps::performance::PerformanceEvents;
using business::service::vo::apps::performance::RankingWeeklyRankingListVO;
using business::service::vo::bi::BICustomCubeResponseVO;
using mediator::AppPerformanceMediator;
using nlohmann::json;

namespace {

// The request counter below and each installed fault match on this exact path, so a wrong value
// would leave cubesAsked() empty and the faults without effect.
const std::string kCubeRoute = "/api/Intelligence/v1/widget/customcube";

// Parsed afresh on each call, so a case can overwrite single answers without touching the fixture
// on disk or another case. A missing or broken file throws out of json::parse.
json fixtureCubes() {
    std::ifstream in(std::filesystem::path(VINDEL_FIXTURES_DIR) / "cubes.json");
    return json::parse(in);
}

// A fixture folder like the shared one with other cube answers.
struct Fixtures {
    // args() hands out this folder's path, so a Fixtures must outlive the Rig whose server reads
    // from it; declaring it first in the test does that.
    testsupport::TempDir dir;
    explicit Fixtures(const json& cubes) {
        // The copy runs before cubes.json is written. The other way round it would throw, because
        // copy refuses to replace an existing file unless told to overwrite.
        for (const auto& entry : std::filesystem::directory_iterator(VINDEL_FIXTURES_DIR))
            std::filesystem::copy(entry.path(), dir / entry.path().filename().string(),
                                  std::filesystem::copy_options::recursive);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before any server can open it.
        std::ofstream(dir / "cubes.json") << cubes.dump();
    }
    std::vector<std::string> args() const { return {"--fixtures", dir.path().string()}; }
};

// A copy of the parts the tests compare, taken while the handler still has the exception at hand.
// An error that is no VDLError keeps the empty id and show = false, so it fails the id checks.
struct Raised {
    std::string typeName, id;
    bool show = false;
};

// The members are destroyed in reverse order, so the mediator, declared last, goes before the app,
// the event map and the harness it was given. Its callbacks capture this, so a Rig must stay where
// it was built.
struct Rig {
    vindel::testing::CommandHarness h;
    std::unique_ptr<AppPerformance> app = std::make_unique<AppPerformance>();
    platform::ioc::EventMap map;
    int locks = 0, unlocks = 0, shows = 0, removes = 0;
    std::vector<Raised> raised;
    std::unique_ptr<AppPerformanceMediator> mediator;

    explicit Rig(std::vector<std::string> serverArgs = {}) : h(std::move(serverArgs), 1) {
        // Login data and score have to be in the model before the mediator is built, since the app
        // is expected to hold both as soon as construction is over.
        auto login = platform::json::map<business::service::vo::user::LoginResponseVO>(
            json{{"jds", {{"User", {{"UserSabiotalId", 123}, {"UserName", "Ana Souza"}, {"Ranking", true}}}}}});
        h.model->loginData = std::make_shared<business::service::vo::user::LoginResponseVO>(std::move(login.value()));
        h.model->totalScore = 1870;
        // Errors that nobody catches on the loop land here, which is how the tests see what the
        // mediator raised. Each one is appended, so a second error from one failure would show up
        // in the size check.
        h.loop.setUncaughtErrorHandler([this](const platform::runtime::UncaughtError& e) {
            Raised r{e.typeName};
            if (auto* v = dynamic_cast<const control::error::VDLError*>(e.exception)) {
                r.id = v->id;
                r.show = v->show;
            }
            raised.push_back(r);
        });
        mediator = std::make_unique<AppPerformanceMediator>(
            nullptr, h.model, map, nullptr, [this] { ++locks; }, [this] { ++unlocks; }, app.get(),
            [this] { ++shows; },
            // As the host's overlay when none is showing: the completion runs at once.
            [this](std::function<void()> done) {
                // Counted before the completion runs, and the completion may be empty. ready()
                // waits on this count, so a run that forgot to remove the overlay would never
                // satisfy that wait.
                ++removes;
                if (done) done();
            },
            &h.ioc.dispatcher(), h.loop);
    }

    // One whole activation, successful or failed: both ends remove the overlay. A caller that uses
    // it a second time must set removes back to 0 first, otherwise the first wait ends at once,
    // before the new answers are in.
    void ready() {
        h.loop.atBoundary([&] { app->dispatchEvent(PerformanceEvents(PerformanceEvents::APP_READY_EVENT)); });
        h.runUntil([&] { return removes > 0; });
        h.runUntil([] { return false; }, 50);  // a raised error arrives on the next turn
    }
    // Built from the server's own log, so it holds the requests that really arrived, in order and
    // with repeats counted. The fallback values cover only absent fields; a body that is present
    // but not JSON would throw.
    std::vector<std::string> cubesAsked() {
        std::vector<std::string> out;
        for (const auto& entry : h.log())
            if (entry.value("path", "") == kCubeRoute) out.push_back(json::parse(entry.value("body", "{}")).value("cube", ""));
        return out;
    }
    // The any_cast throws if the list holds another type. The list keeps the object alive, so the
    // reference is good only while the provider still holds that list and item.
    RankingWeeklyRankingListVO& row(int list, std::size_t i) {
        auto item = (*app->weeklyRankingProvider())[list]->getItemAt(i);
        return *std::any_cast<std::shared_ptr<RankingWeeklyRankingListVO>>(item);
    }
};

// mapInto gives a false value on success, so a test answer that does not map is reported here and
// not as an odd result later. The check is not fatal; the caller goes on with whatever was filled.
BICustomCubeResponseVO cube(const json& answer) {
    BICustomCubeResponseVO vo;
    EXPECT_FALSE(platform::json::mapInto(vo, answer));
    return vo;
}

// A null score leaves fltScore out but keeps an empty Values object. That is a different case from
// a row with no Values at all: the first gives 0 points, the second is an error.
json week(int fromDay, int fromMonth, int toDay, int toMonth, json score) {
    json v = json::object();
    if (!score.is_null()) v["fltScore"] = score;
    return {{"XAxisDay", fromDay}, {"XAxisMonth", fromMonth}, {"YAxisDay", toDay}, {"YAxisMonth", toMonth}, {"Values", v}};
}

// The place is text, as in the server's answer, so that a place such as "-" can be tested too.
json pupil(const char* name, const char* place, json score, int isme) {
    return {{"XAxisName", name}, {"ZAxisName", place}, {"Values", {{"score", score}, {"isme", isme}}}};
}

}  // namespace

// ---- Against the school server ----------------------------------------------------------------

TEST(PerformanceMediator, NameAndScoreGoInAtConstructionAndNothingIsAskedBeforeReady) {
    Rig rig;
    EXPECT_EQ(rig.app->userName, "Ana Souza");
    EXPECT_EQ(rig.app->totalScore, 1870);
    // The condition never holds, so the loop runs for the full time and gives a stray early
    // request the chance to reach the log.
    rig.h.runUntil([] { return false; }, 30);
    EXPECT_TRUE(rig.cubesAsked().empty());
    EXPECT_EQ(rig.shows, 0);
}

TEST(PerformanceMediator, ReadyAsksScoreThenRankingAndFillsBothProviders) {
    Rig rig;
    rig.ready();
    EXPECT_EQ(rig.cubesAsked(), (std::vector<std::string>{"WeeklyScoreEvolutionByStudent", "DailyRankingByStudent"}));
    // The ranking request is the last one logged. Comparing the whole parameters object also
    // catches an extra parameter, not just a wrong id.
    auto body = json::parse(rig.h.log().back().value("body", "{}"));
    EXPECT_EQ(body["parameters"], json({{"iduser", 123}}));
    EXPECT_EQ(rig.shows, 1);
    EXPECT_EQ(rig.removes, 1);
    // On success the mediator leaves the frame's lock alone; unlocking comes from the app's unlock
    // event or from a failure.
    EXPECT_EQ(rig.unlocks, 0);
    EXPECT_EQ(rig.locks, 0);
    EXPECT_TRUE(rig.raised.empty());

    // The answer's first row is the latest week (week 5, rightmost).
    const auto& p = *rig.app->weeklyPointsProvider();
    EXPECT_EQ((std::vector<int>{p.week1, p.week2, p.week3, p.week4, p.week5}), (std::vector<int>{42, 0, 95, 80, 120}));
    EXPECT_EQ(p.week5InitialDate, "10/06");
    EXPECT_EQ(p.week5FinalDate, "16/06");
    EXPECT_EQ(p.week1InitialDate, "13/05");
    EXPECT_EQ(p.week3FinalDate, "02/06");

    const auto& lists = *rig.app->weeklyRankingProvider();
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[0]->length(), 2u);
    EXPECT_EQ(lists[1]->length(), 1u);
    EXPECT_EQ(lists[2]->length(), 1u);
    // Second place of the class list. The fixture puts two pupils there, so the row must offer
    // details and carry both of them.
    auto& tie = rig.row(0, 1);
    EXPECT_EQ(tie.position, 2);
    EXPECT_EQ(tie.name, "Ana Souza");
    EXPECT_TRUE(tie.highlight);
    EXPECT_TRUE(tie.showDetails);
    ASSERT_TRUE(tie.studentsAtSamePosition);
    EXPECT_EQ(tie.studentsAtSamePosition->size(), 2u);
    EXPECT_EQ(rig.row(2, 0).position, 1530);

    // Every activation asks again and hands over new objects.
    auto before = rig.app->weeklyPointsProvider();
    // Without this reset ready() would return on the count left by the first activation.
    rig.removes = 0;
    rig.ready();
    EXPECT_EQ(rig.cubesAsked().size(), 4u);
    // The old model is still held by before, so its address cannot be reused and different
    // pointers really mean a new object.
    EXPECT_NE(rig.app->weeklyPointsProvider(), before);
}

TEST(PerformanceMediator, WithoutRankingOnlyThePointsAreAsked) {
    Rig rig;
    // Changed after the mediator was built, so the flag has to be read when the app reports ready,
    // not in the constructor. The points answer alone must then take the overlay away.
    rig.h.model->showRanking = false;
    rig.ready();
    EXPECT_EQ(rig.cubesAsked(), (std::vector<std::string>{"WeeklyScoreEvolutionByStudent"}));
    EXPECT_TRUE(rig.app->weeklyPointsProvider());
    EXPECT_FALSE(rig.app->weeklyRankingProvider());
    EXPECT_EQ(rig.removes, 1);
    EXPECT_TRUE(rig.raised.empty());
}

TEST(PerformanceMediator, UnlockEventUnlocksTheFrame) {
    Rig rig;
    rig.app->dispatchEvent(PerformanceEvents(PerformanceEvents::APP_UNLOCK_EVENT));
    EXPECT_EQ(rig.unlocks, 1);
}

TEST(PerformanceMediator, AnswerAfterTheMediatorWentIsDropped) {
    Rig rig;
    // The delay holds the answer back until the mediator is gone, and the wait of 500 below
    // outlasts it. The app is still alive, so a late answer that was handled after all would show
    // as a model or an error.
    rig.h.server.setFault(json{{"route", kCubeRoute}, {"kind", "delay"}, {"delayMs", 200}}.dump());
    rig.h.loop.atBoundary([&] { rig.app->dispatchEvent(PerformanceEvents(PerformanceEvents::APP_READY_EVENT)); });
    rig.mediator.reset();
    rig.h.runUntil([] { return false; }, 500);
    EXPECT_FALSE(rig.app->weeklyPointsProvider());
    EXPECT_TRUE(rig.raised.empty());
}

// Failures: whatever went wrong, the frame is unlocked, the overlay goes and a shown ServerError
// carries the id; the chart keeps what it had.
struct FailureCase {
    // Becomes part of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    json scoreAnswer;    // null: the fixture's
    json rankingAnswer;  // null: the fixture's
    json fault;          // installed on the cube route, null: none
    // Bad data ends as "30", the number of the reference error turned into text. A coded server
    // error keeps the server's own code.
    std::string id;
    int cubesAsked;  // requests that reached the cube route
    // True where the points request succeeded and only the ranking failed: the model already
    // handed over stays.
    bool pointsSet;
};

class PerformanceMediatorFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(PerformanceMediatorFailures, EndInOneShownServerError) {
    const auto& c = GetParam();
    json cubes = fixtureCubes();
    if (!c.scoreAnswer.is_null()) cubes["WeeklyScoreEvolutionByStudent"] = c.scoreAnswer;
    if (!c.rankingAnswer.is_null()) cubes["DailyRankingByStudent"] = c.rankingAnswer;
    // The order matters: the changed folder exists before the Rig starts its server on it, and the
    // fault is installed before ready() sends the first request.
    Fixtures fixtures(cubes);
    Rig rig(fixtures.args());
    if (!c.fault.is_null()) rig.h.server.setFault(c.fault.dump());
    rig.ready();

    EXPECT_EQ(static_cast<int>(rig.cubesAsked().size()), c.cubesAsked);
    EXPECT_EQ(rig.unlocks, 1);
    EXPECT_EQ(rig.removes, 1);
    // Fatal, because the lines below index the first entry. More than one entry would mean the
    // same failure was reported twice.
    ASSERT_EQ(rig.raised.size(), 1u);
    // Only a part of the name is looked for, so a namespace or other decoration around the type's
    // name does not matter.
    EXPECT_NE(rig.raised[0].typeName.find("ServerError"), std::string::npos) << rig.raised[0].typeName;
    EXPECT_EQ(rig.raised[0].id, c.id);
    EXPECT_TRUE(rig.raised[0].show);
    EXPECT_EQ(static_cast<bool>(rig.app->weeklyPointsProvider()), c.pointsSet);
    EXPECT_FALSE(rig.app->weeklyRankingProvider());
}

// Each row is valid by itself, so with n other than 5 the number of rows is the only thing wrong.
json weeks(int n) {
    json items = json::array();
    for (int i = 0; i < n; ++i) items.push_back(week(1, 2, 7, 2, 10));
    return {{"Items", items}};
}

// In a ranking answer the outer GroupBy lists the places and the inner one the pupils at that
// place. An unknown scope fails only when it has groups; without them the row is passed over, as
// the list-building test shows.
const FailureCase kFailures[] = {
    {"four_weeks", weeks(4), nullptr, nullptr, "30", 1, false},
    {"six_weeks", weeks(6), nullptr, nullptr, "30", 1, false},
    {"no_rows", json::object(), nullptr, nullptr, "UnreadableAnswer", 1, false},
    {"week_without_values", {{"Items", {week(1, 2, 7, 2, 1), week(1, 2, 7, 2, 1), {{"XAxisDay", 1}}, week(1, 2, 7, 2, 1), week(1, 2, 7, 2, 1)}}},
     nullptr, nullptr, "30", 1, false},
    {"ranking_unknown_scope", nullptr,
     {{"Items", {{{"YAxisStringKey", "city"}, {"GroupBy", {{{"GroupBy", {pupil("A", "1", 5, 0)}}}}}}}}}, nullptr, "30", 2, true},
    {"ranking_place_without_pupils", nullptr,
     {{"Items", {{{"YAxisStringKey", "class"}, {"GroupBy", {{{"ZAxisName", "1"}}}}}}}}, nullptr, "30", 2, true},
    {"ranking_pupil_without_values", nullptr,
     {{"Items", {{{"YAxisStringKey", "class"}, {"GroupBy", {{{"GroupBy", {{{"XAxisName", "A"}}}}}}}}}}}, nullptr, "30", 2, true},
    {"server_coded_error", nullptr, nullptr,
     {{"route", kCubeRoute}, {"kind", "coded"}, {"code", "Intelligence9"}, {"message", "Falhou"}}, "Intelligence9", 1, false},
    {"server_status_500", nullptr, nullptr, {{"route", kCubeRoute}, {"kind", "status"}, {"status", 500}, {"body", "x"}},
     "ServerError", 1, false},  // the server's own failure is an answer: not sent again
    {"connection_cut", nullptr, nullptr, {{"route", kCubeRoute}, {"kind", "cut"}, {"afterBytes", 20}}, "ServerTimeout", 2,
     false},  // sent again once before giving up
    {"malformed_body", nullptr, nullptr, {{"route", kCubeRoute}, {"kind", "malformed"}}, "UnreadableAnswer", 1,
     false},  // an answer that cannot be read is not sent again
};

INSTANTIATE_TEST_SUITE_P(Answers, PerformanceMediatorFailures, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The model and list building ------------------------------------------------------------------

TEST(PerformanceMediatorModel, LeadingZero) {
    EXPECT_EQ(AppPerformanceMediator::leadingZero(0), "00");
    EXPECT_EQ(AppPerformanceMediator::leadingZero(1), "01");
    EXPECT_EQ(AppPerformanceMediator::leadingZero(9), "09");
    EXPECT_EQ(AppPerformanceMediator::leadingZero(10), "10");
    EXPECT_EQ(AppPerformanceMediator::leadingZero(12), "12");
}

TEST(PerformanceMediatorModel, PointsAreCutTowardZeroAndMissingValuesGiveZero) {
    // Rows run from the latest week to the oldest, so the first row fills week5 and the fifth
    // week1.
    auto vo = AppPerformanceMediator::createWeeklyPointsVO(cube(
        {{"Items", {week(1, 2, 7, 2, 12.9), week(3, 4, 9, 4, nullptr), week(0, 0, 0, 0, "7"), week(5, 1, 11, 1, -3.7),
                    {{"Values", {{"fltScore", 3}}}}}}}));
    EXPECT_EQ(vo->week5, 12);
    EXPECT_EQ(vo->week5InitialDate, "01/02");
    EXPECT_EQ(vo->week5FinalDate, "07/02");
    EXPECT_EQ(vo->week4, 0);
    EXPECT_EQ(vo->week3, 0);  // a text is not a number
    EXPECT_EQ(vo->week3InitialDate, "00/00");
    // Cut toward zero: -3.7 becomes -3, where rounding down would give -4.
    EXPECT_EQ(vo->week2, -3);
    EXPECT_EQ(vo->week1, 3);
    EXPECT_EQ(vo->week1InitialDate, "00/00");  // absent days and months
}

// The row's key picks the list, whatever order the server sends: class goes to 0, school to 1 and
// nacional to 2. Here school comes first and returns later, so neither the order nor the
// uniqueness of keys may be relied on.
TEST(PerformanceMediatorModel, RankingRowsKeepTheServerOrderPerScope) {
    auto lists = AppPerformanceMediator::createWeeklyRankingVO(cube({{"Items",
        {{{"YAxisStringKey", "school"}, {"GroupBy", {{{"GroupBy", {pupil("Bia", "12", 40.8, 0)}}}}}},
         {{"YAxisStringKey", "class"},
          {"GroupBy", {{{"GroupBy", {pupil("Caio", "-", 50, 0), pupil("Ana", "-", 50, 1), pupil("Duda", "-", 50, 0)}}}}}},
         {{"YAxisStringKey", "elsewhere"}},                               // no groups: passed over
         {{"YAxisStringKey", "school"}, {"GroupBy", {{{"GroupBy", {pupil("Eva", "3", 9, 1)}}}}}},
         {{"YAxisStringKey", "nacional"}, {"GroupBy", json::array()}}}}}));
    ASSERT_EQ(lists->size(), 3u);
    auto at = [&](int list, std::size_t i) {
        return std::any_cast<std::shared_ptr<RankingWeeklyRankingListVO>>((*lists)[list]->getItemAt(i));
    };
    ASSERT_EQ((*lists)[0]->length(), 1u);
    // All three pupils share one place and so make one row. It takes its name from the first of
    // them, but is highlighted if the pupil is anywhere among them.
    auto tie = at(0, 0);
    EXPECT_EQ(tie->name, "Caio");
    EXPECT_EQ(tie->position, 0);  // "-" is not a number
    EXPECT_TRUE(tie->highlight);  // the pupil is the place's second member
    EXPECT_TRUE(tie->showDetails);
    ASSERT_TRUE(tie->studentsAtSamePosition);
    EXPECT_EQ(tie->studentsAtSamePosition->size(), 3u);
    EXPECT_EQ(*tie->studentsAtSamePosition->front()->XAxisName, "Caio");

    ASSERT_EQ((*lists)[1]->length(), 2u);  // two rows of one key append to one list
    EXPECT_EQ(at(1, 0)->position, 12);
    EXPECT_EQ(at(1, 0)->score, 40);
    EXPECT_FALSE(at(1, 0)->showDetails);
    EXPECT_FALSE(at(1, 0)->studentsAtSamePosition);
    EXPECT_EQ(at(1, 1)->name, "Eva");
    EXPECT_TRUE(at(1, 1)->highlight);
    EXPECT_EQ((*lists)[2]->length(), 0u);
}

TEST(PerformanceMediatorModel, AnAnswerWithoutRowsGivesThreeEmptyLists) {
    // An empty Items array is a valid answer. A points answer with no Items at all is not, and
    // ends as UnreadableAnswer in the cases above.
    auto lists = AppPerformanceMediator::createWeeklyRankingVO(cube({{"Items", json::array()}}));
    ASSERT_EQ(lists->size(), 3u);
    for (const auto& l : *lists) EXPECT_EQ(l->length(), 0u);
}

// A place with no pupils has nobody to name its row, so it is an error, unlike a scope with no
// places.
TEST(PerformanceMediatorModel, BadRankingDataRaisesTheShownReferenceError) {
    try {
        AppPerformanceMediator::createWeeklyRankingVO(
            cube({{"Items", {{{"YAxisStringKey", "class"}, {"GroupBy", {{{"GroupBy", json::array()}}}}}}}}));
        FAIL() << "no error";
    } catch (const control::error::VDLError& e) {
        EXPECT_EQ(e.message, AppPerformanceMediator::RANKING_DATA_MESSAGE);
        EXPECT_EQ(e.errorID, 30);
        EXPECT_TRUE(e.show);
    }
}
