// The menu mediator from a module card to its contents screen and on to a content's opening; the
// evaluation start, re-check, reset and review on the contents screen; the notification buttons,
// the quillo app start and the apps bar's list.

#include <cstdio>

#include "app/business/service/vo/apps/achievements/AchievementRecords.h"
#include "app/business/service/vo/apps/index/IndexRecords.h"
#include "app/business/service/vo/bi/BIRecords.h"
#include "app/control/event/bi/GetModuleProficiency.h"
#include "app/business/service/vo/evaluation/EvaluationResponses.h"
#include "app/business/service/vo/navigation/ContentConfigurationVO.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/navigation/IndicationRecords.h"
#include "app/business/service/vo/navigation/NavigationResponseVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/control/command/LoginCommand.h"
#include "app/error/ErrorCodes.h"
#include "app/error/ServerError.h"
#include "app/error/VDLError.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/CheckIndexEvent.h"
#include "app/control/event/ConfirmEvent.h"
#include "app/control/event/ContentEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/ModuleResetEvent.h"
#include "app/control/event/ModuleReviewEvent.h"
#include "app/control/event/OpenAppEvent.h"
#include "app/control/event/OpenContentEvent.h"
#include "app/control/event/evaluation/FindEvaluationEvent.h"
#include "app/control/event/evaluation/OpenEvaluationEvent.h"
#include "app/control/event/navigation/GetContentsEvent.h"
#include "app/control/event/navigation/GetIndicationsEvent.h"
#include "app/control/event/user/GetModuleAchievementEvent.h"
#include "app/mediator/MenuMediator.h"
#include "app/base/EventPayload.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/tracker/Tracker.h"
#include "app/view/menus/AbstractMenu.h"
#include "app/view/menus/Menu.h"
#include "app/view/popups/AlertPopup.h"
#include "app/view/popups/KhanPopup.h"
#include "app/view/popups/PopupBox.h"
#include "app/view/renderers/AppListItemRenderer.h"
#include "platform/ioc/Container.h"
#include "platform/events/LifeGuard.h"
#include "platform/json/Mapper.h"
#include "platform/crypto/Base64.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"

namespace vindel::mediator {

namespace nav = business::service::vo::navigation;
namespace eval = business::service::vo::evaluation;
namespace ach = business::service::vo::apps::achievements;
using platform::events::whileAlive;
namespace ev = control::event;
using business::service::ServiceFault;
using control::command::AbstractApp;
using control::command::ExternalApp;
using control::error::ErrorCodes;
using control::error::MenuError;
using control::error::ServerError;
using control::error::VDLError;
using control::event::AppEvent;
using control::event::ConfirmEvent;
using control::event::MenuEvent;
using business::service::recordResponder;
using model::Constants;
using view::menus::AbstractMenu;
using view::menus::Menu;

namespace {
// Longest time, in seconds, that the busy overlay stays up after a content opening that asked for
// it. onLoadingTimerComplete ends the wait; onEngineReactivate removes the timeout if the app
// comes back first.
constexpr double kOutsideOpeningTimeoutSeconds = 5;
// Pause between a successful re-check and the reload of the module in checkEvaluation. It runs on
// the stage's juggler, so with no stage the reload follows at once.
constexpr double kRecheckRefreshDelaySeconds = 0.5;
constexpr double kNoticeAnimationSeconds = 0.3;
// Handed to text() by showRecheckAlert as the fallback for its message key.
constexpr const char* kLostConnectionFallback =
    "A conexão com o servidor foi perdida.\nPor favor, verifique a conexão do seu dispositivo.";
constexpr int kModuleNodeType = 2;
// These three ids are keys into model.apps and are resolved through appById at the moment an app
// is opened, so a changed app list is picked up without touching this class.
constexpr int kAchievementsApp = 4;
constexpr int kReviewApp = 12;
constexpr int kQuilloApp = 17;

// Tail of the error messages for missing records. The leading space parts it from the tag put
// before it, as in "[MenuMediator.resetModule] VO de retorno está nulo".
const std::string kNull = " VO de retorno está nulo";

std::string jsonText(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

// Levels 1 and 2 give type 3, level 3 and above give type 1. homeworkLaunchData writes the same
// rule out as "above 2", so the two must change together, or a launch would name another
// evaluation type than the find and open requests do.
int evaluationTypeOf(const nav::ModuloVO& module) { return module.IdNivel() < 3 ? 3 : 1; }

// An unset text becomes an empty string, so requests and launch data carry an empty code where a
// record has none.
std::string textOf(const business::service::vo::Text& t) { return t.value_or(std::string()); }

ev::Point eventPoint(platform::display::Point p) { return {p.x, p.y}; }

// The descriptor of the app with this id; null when the app list lacks it.
std::shared_ptr<AbstractApp> appById(const model::Model& model, int id) {
    // A list that is not set counts as one that lacks the app.
    if (!model.apps) return nullptr;
    auto it = model.apps->find(id);
    return it == model.apps->end() ? nullptr : it->second;
}
}  // namespace

// ---- Module tap and load ------------------------------------------------------------------------

std::string MenuMediator::homeworkLaunchData(const nav::ModuloVO& module) {
    // The level identifier joins the discipline's code and the level number: code "MAT" with level
    // 5 gives "MAT_N5". A module without navigation data still yields a well-formed value, "_N0".
    const auto* navigation = module.Navigation.get();
    const std::string levelIdentifier =
        (navigation ? textOf(navigation->DisciplineCode) : std::string()) + "_N" +
        std::to_string(navigation ? navigation->Level : 0);
    // The object is put together by hand, in a fixed key order. The two texts pass through
    // jsonText, which adds their quotes; the numbers are written bare. A new text field must go
    // through jsonText as well, or a quote inside it would break the object.
    std::string json = "{\"EvaluationTypeId\":" + std::to_string(module.IdNivel() > 2 ? 1 : 3) +
                       ",\"LevelIdentifier\":" + jsonText(levelIdentifier) +
                       ",\"ModuleIdentifier\":" + jsonText(textOf(module.Codigo())) +
                       ",\"HomeworkId\":" + std::to_string(module.HomeworkId) +
                       ",\"UserIndicationNodeId\":" + std::to_string(module.UserIndicationNodeId) +
                       ",\"ModuleId\":" + std::to_string(module.Id()) + "}";
    // The launch data travels as base64 of the whole JSON text. onMenuModuleItemTriggered stores
    // it in model->quilloData, the same field that takes an indication's Base64 in
    // onNotificationTriggered.
    return platform::crypto::base64Encode(std::string_view(json));
}

// Decides between two ways on from a module card. Homework given by a teacher or as remedial work,
// with a homework id and a level of 3 or more, goes straight to the quillo app. Any other module
// becomes the selected one and leads to the contents screen, after a load if it asks for a
// refresh.
void MenuMediator::onMenuModuleItemTriggered(std::shared_ptr<nav::ModuloVO> module) {
    if (!module) throw MenuError("[MenuMediator.onMenuModuleItemTriggered]" + kNull, ErrorCodes::REFERENCE);
    // Each condition must hold. A teacher's indication on a level 2 module, for example, or one
    // whose HomeworkId is 0, opens as an ordinary module.
    const bool homework = module->IndicatedNode &&
                          (module->IndicationType == nav::NavigationNodeResponseVO::NODE_INDICATION_TEACHER ||
                           module->IndicationType == nav::NavigationNodeResponseVO::NODE_INDICATION_REMEDIAL) &&
                          module->HomeworkId > 0 && module->IdNivel() >= 3;
    if (homework) {
        // The launch data must be in the model before openVindelQuillo, because the event sent
        // there carries just the app and a point. The early return leaves the selected skill and
        // module as they were.
        model->quilloData = homeworkLaunchData(*module);
        openVindelQuillo(1);
        return;
    }
    // The module refers to its skill without owning it, so the selected skill becomes null when
    // that skill no longer exists.
    model->selectedSkill(module->parentSkill.lock());
    model->selectedModule(module);
    // A module that needs no refresh is shown from what it already holds, with no request.
    // toMenuContent then requires its contents to be there and throws if they are null.
    if (module->needRefresh()) {
        showBusy();
        requestOpenModule(false);
    } else {
        toMenuContent();
    }
}

// A module node's achievements follow its contents; any other node is done.
void MenuMediator::requestModuleAchievements(const nav::ModuloVO& module,
                                             std::function<void(const std::shared_ptr<ach::ModuleAchievementResponseVO>&)> onAchievements,
                                             std::function<void(const business::service::ServiceFault&)> fault,
                                             std::function<void()> finish) {
    // A module with no navigation data or no child node counts as "any other node", so finish runs
    // at once. In the other branch finish is not called here: the achievements callback given by
    // the caller has to call it, otherwise the load would never end.
    const auto* node = module.Navigation && module.Navigation->ChildNode ? module.Navigation->ChildNode.get() : nullptr;
    if (node && node->NodeTypeId == kModuleNodeType) {
        ev::user::GetModuleAchievementEvent request(textOf(module.Codigo()), recordResponder<ach::ModuleAchievementResponseVO>(std::move(onAchievements), std::move(fault)));
        dispatcher->dispatchEvent(request);
    } else {
        finish();
    }
}

// Shared by the first load, the refresh, the opening of a content and the reset. The check comes
// before any write, so a missing answer leaves the module untouched; step names the caller in the
// error. The evaluation item is replaced by the answer's own object, which matters to
// onMenuContentEvaluationStartTriggered, since it compares items by identity.
void MenuMediator::storeContents(nav::ModuloVO& module, const std::shared_ptr<nav::NavigationResponseContentVO>& answer,
                                 const char* step) {
    if (!answer) throw MenuError(std::string(step) + kNull, ErrorCodes::REFERENCE);
    module.setConteudos(answer->NavigationsGetter());
    module.AvaliacaoConteudo = answer->Evaluation;
    module.LastEvaluationProficiency = answer->EvaluationProficiency;
    module.UltimaAvaliacaoSucesso = answer->EvaluationSuccess;
}

namespace {
// The achievement fields of a module from its achievements answer. A module may lack its trophy or
// its bird (not every module has both): the missing one's fields keep their defaults, so the module
// still opens.
void storeAchievements(nav::ModuloVO& module, const ach::ModuleAchievementResponseVO& answer, model::Model& model) {
    const auto& trophy = answer.Trophy();
    const auto& bird = answer.Bird();
    module.NodeScore = answer.Score;
    module.StarsCount = answer.StarsCount();
    // Both flags are cleared before the trophy and the bird are looked at. Without this a module
    // lacking one of them would play the animation left over from another module.
    model.animateContentMenuTrophyUnlocked = false;
    model.animateContentMenuAchievementUnlocked = false;
    if (trophy) {
        module.idTrofeu = trophy->AchievementId;
        module.TrofeuRecente = trophy->IsViewed;
        // Two states count as unlocked for a trophy, while for the bird below everything except
        // LOCKED does. The animation is asked for when the item is unlocked and not yet viewed: an
        // UNLOCKED trophy with IsViewed false sets the flag, and the same trophy once viewed does
        // not.
        module.TrofeuLiberado = trophy->AchievementStateTypeId == ach::AchievementVO::UNLOCKED ||
                                trophy->AchievementStateTypeId == ach::AchievementVO::UNLOCKEDMAX;
        model.animateContentMenuTrophyUnlocked = module.TrofeuLiberado && !trophy->IsViewed;
    }
    if (bird) {
        module.idConquista = bird->AchievementId;
        module.idTipoConquista = bird->AchievementTypeId;
        module.NomeConquista = bird->AchievementTypeName;
        module.ConquistaVisualizada = bird->IsViewed;
        module.ConquistaDesbloqueada = bird->AchievementStateTypeId != ach::AchievementVO::LOCKED;
        model.animateContentMenuAchievementUnlocked = module.ConquistaDesbloqueada && !bird->IsViewed;
    }
}
}  // namespace

// Loads the selected module in a chain: find its evaluation, read its contents, read its
// achievements if it is a module node, then show the contents screen. The callbacks are built from
// last to first because each captures the next by value. The caller puts up the busy overlay
// beforehand. The answers are written to the module captured here, even if another one is selected
// meanwhile. forced marks a load that comes from showMenuModule rather than from a tapped card.
void MenuMediator::requestOpenModule(bool forced) {
    auto module = model->selectedModule();
    if (!module) throw MenuError("[MenuMediator._requestOpenModule]" + kNull, ErrorCodes::REFERENCE);
    auto fault = whileAlive(*this, [this, forced](const ServiceFault& f) {
        // A link refused on its way in leaves the pupil on the screen she came from (an app's
        // frame may have closed over it): that screen gets its apps bar back.
        if (forced) verifyAppPanelDataProvider();
        onContentFault(f);
    });
    // Common end of the chain, reached with or without achievements. A forced load did not walk
    // down through the level screen, so the page of the selected level has to be worked out here.
    auto finish = whileAlive(*this, [this, forced] {
        if (forced) {
            auto discipline = model->selectedDiscipline();
            auto level = model->selectedLevel();
            // Looks for the selected level among the discipline's series by id and remembers its
            // index as the level screen's page. With series of levels 3, 4 and 5 and level 4
            // selected, page 1 is remembered. Empty entries are skipped but still count in the
            // index; with no match nothing is remembered.
            if (discipline && discipline->DisciplinaSeries && level)
                for (std::size_t i = 0; i < discipline->DisciplinaSeries->size(); ++i)
                    if ((*discipline->DisciplinaSeries)[i] &&
                        (*discipline->DisciplinaSeries)[i]->IdNivel() == level->IdNivel()) {
                        path_.rememberPage(AbstractMenu::MENU_LEVEL, static_cast<int>(i));
                        break;
                    }
        }
        // The contents screen is opened from the overlay's removal, and the indications are
        // requested separately: the opening does not depend on their answer.
        removeBusy(whileAlive(*this, [this] { toMenuContent(); }));
        requestIndications();
    });
    auto onAchievements = whileAlive(*this, [this, module, finish](const std::shared_ptr<ach::ModuleAchievementResponseVO>& answer) {
        if (!answer) throw MenuError("[MenuMediator._requestOpenModule.GetModuleAchievementEvent]" + kNull, ErrorCodes::REFERENCE);
        storeAchievements(*module, *answer, *model);
        // The bird may be missing, in which case no achievement is selected.
        model->selectedAchievement = answer->Bird();
        finish();
    });
    auto onContents = whileAlive(*this, [this, module, finish, onAchievements, fault](const std::shared_ptr<nav::NavigationResponseContentVO>& answer) {
        storeContents(*module, answer, "[MenuMediator._requestOpenModule.GetContentsEvent]");
        requestModuleAchievements(*module, onAchievements, fault, finish);
    });
    // First answer of the chain. It must be stored before the contents are requested, because the
    // contents screen and the evaluation start read these fields later: DeveAbrirAvaliacao decides
    // whether an open request is needed, and the progress feeds the chart.
    auto onFind = whileAlive(*this, [this, module, onContents, fault](const std::shared_ptr<eval::FindEvaluationResponseVO>& answer) {
        if (!answer) throw MenuError("[MenuMediator._requestOpenModule.FindEvaluationEvent]" + kNull, ErrorCodes::REFERENCE);
        module->idAvaliacao = answer->EvaluationId;
        module->DeveAbrirAvaliacao = answer->MustOpen;
        module->UserIndicationNodeId = answer->UserIndicationNodeId;
        // An evaluation without result data clears the launch data, so that of a module opened
        // earlier is not kept. onMenuContentEvaluationStartTriggered copies this value into
        // quilloData when the evaluation starts.
        model->currentEvalQuilloData = answer->ResultData ? answer->ResultData->Base64 : std::nullopt;
        model->currentEvaluationProgress = answer->ResultData;
        ev::navigation::GetContentsEvent request(model->loginData && model->loginData->isStudent(), module,
                                                 recordResponder<nav::NavigationResponseContentVO>(onContents, fault));
        dispatcher->dispatchEvent(request);
    });
    auto level = model->selectedLevel();
    // With no login the user id is 0, and with no selected level the level code is empty; the
    // request is sent all the same. This is the one request sent directly here, the others leave
    // from its callbacks.
    ev::evaluation::FindEvaluationEvent request(model->loginData ? model->loginData->IdUsuario() : 0,
                                                evaluationTypeOf(*module), level ? textOf(level->Codigo()) : std::string(),
                                                textOf(module->Codigo()), module->Id(),
                                                recordResponder<eval::FindEvaluationResponseVO>(onFind, fault));
    dispatcher->dispatchEvent(request);
}

void MenuMediator::showMenuModule() {
    auto* menu = view_.get();
    // Without a view there is nothing to show, so the call ends before any state changes.
    if (!menu) return;
    try {
        menu->setVisible(true);
        // From the discipline screen the list of the apps bar is built too, by a request of its
        // own that the module's load does not wait for.
        if (activeScreenId() == AbstractMenu::MENU_DISCIPLINE) {
            showBusy();
            checkIndexAndAppsProvider();
        }
        showBusy();
        // The remembered pages must be dropped before the load starts, since the end of a forced
        // load remembers the page of the selected level. In the other order that page would be
        // lost.
        path_.forgetPages();
        // Also where the bar holds no path yet (a resume, a link from the areas): the module's contents
        // get the path the walk down gives them, so its steps lead up again.
        breadcrumb_.set({0, 1});
        requestOpenModule(true);
    } catch (const VDLError& e) {
        // Puts this method's tag before the message but keeps the error's id, so a handler that
        // goes by the id sees the same error.
        throw MenuError("[MenuMediator.showMenuModule] " + e.message, e.id);
    }
}

// ---- Contents screen ----------------------------------------------------------------------------

void MenuMediator::checkContentListNewItemAnimation() {
    // Numbers the contents not yet viewed in list order, starting from 0, and skips the viewed
    // ones. For viewed, new, new the second card gets 0 and the third 1. The numbers must be set
    // before the list goes to the screen, which is why both callers run this ahead of
    // setDataProvider.
    auto module = model->selectedModule();
    if (!module || !module->Conteudos()) return;
    int counter = 0;
    for (const auto& content : *module->Conteudos())
        if (content && !content->Viewed) content->AnimationOrder = counter++;
}

namespace {
// Builds a new collection at each call. A module whose contents are null gives an empty list
// rather than a null one.
std::shared_ptr<platform::controls::ListCollection> contentsList(const nav::ModuloVO& module) {
    auto array = std::make_shared<platform::controls::Array>();
    if (module.Conteudos())
        for (const auto& c : *module.Conteudos()) array->push_back(c);
    return std::make_shared<platform::controls::ListCollection>(array);
}
}  // namespace

// Moves the menu to the contents screen and fills it from the selected module. It reads the
// selection afresh instead of taking a module, so a load must have stored the contents there
// first; null contents throw, while an empty list is accepted.
void MenuMediator::toMenuContent() {
    auto module = model->selectedModule();
    if (!module || !module->Conteudos())
        throw MenuError("[MenuMediator.toMenuContent] Lista com as 'model.selectedModule.Conteudos' está nula!",
                        ErrorCodes::PROPERTY_NOTSET);
    auto* menu = view_.get();
    if (!menu) return;
    menu->setCurrentState(Menu::STATE_CONTENT);
    if (auto level = model->selectedLevel()) model->wonAchievementIdLevel = level->Codigo();
    // When the contents screen is already the active one no screen change is requested, so the
    // menu is unlocked here directly.
    if (activeScreenId() != AbstractMenu::MENU_CONTENT) menu->navigator->showScreen(AbstractMenu::MENU_CONTENT);
    else unlock();
    // The active screen is fetched after the change has been requested; taken earlier it would be
    // the screen being left, and the module's data would go to that one.
    if (auto* screen = activeMenu()) {
        // The module's own level first: the trail's contents open by it.
        const int level = module->IdNivel() > 0 ? module->IdNivel()
                          : model->selectedLevel() ? model->selectedLevel()->IdNivel() : 0;
        // The level is set ahead of the cards. A module level of 4 wins over a selected level of
        // 3; a module level of 0 falls back to the selected level, and to 0 when none is selected.
        screen->setIdLevel(level);
        checkContentListNewItemAnimation();
        screen->setDataProvider(contentsList(*module));
        screen->setEvaluationCard(module->AvaliacaoConteudo);
        screen->setAchievementsData(module);
        screen->setChartProvider(model->currentEvaluationProgress);
    }
    // Worked out again from the module itself, because a module shown without a load has not
    // passed through storeAchievements and the flag could still speak of another module.
    model->animateContentMenuAchievementUnlocked = module->ConquistaDesbloqueada && !module->ConquistaVisualizada;
    if (tracker) tracker->trackView("Menu Conteúdo");
    breadcrumb_.append(5);
}

// Hands the three animation flags to the active screen together with the callback that unlocks the
// menu. The flags are cleared straight afterwards, whether or not there was a screen, so that the
// same win is not animated again at the next refresh.
void MenuMediator::playAchievementsAnimations() {
    if (auto* screen = activeMenu())
        screen->playAnimations(model->animateContentMenuNewHighScore, model->animateContentMenuTrophyUnlocked,
                               model->animateContentMenuAchievementUnlocked, whileAlive(*this, [this] { unlock(); }));
    model->animateContentMenuNewHighScore = false;
    model->animateContentMenuTrophyUnlocked = false;
    model->animateContentMenuAchievementUnlocked = false;
}

// Refills the contents screen in place, after a re-check, a reset or a content opening that
// updates the navigation. Unlike toMenuContent it changes no screen: it throws unless the contents
// screen is active and the selected module has contents.
void MenuMediator::refreshMenuContent() {
    auto module = model->selectedModule();
    auto* screen = activeMenu();
    if (activeScreenId() != AbstractMenu::MENU_CONTENT || !screen || !module || !module->Conteudos())
        throw VDLError("[MenuMediator.refreshMenuContent] Lista com as 'model.selectedModule.Conteudos' está nula!",
                       ErrorCodes::PROPERTY_NOTSET);
    // The order numbers are given here, from the Viewed marks as they stand now; the scroll step
    // further down may change those marks.
    checkContentListNewItemAnimation();
    screen->setDataProvider(contentsList(*module));
    screen->setEvaluationCard(module->AvaliacaoConteudo);
    screen->setAchievementsData(module);
    screen->setChartProvider(model->currentEvaluationProgress);
    playAchievementsAnimations();
    // Set after something was added or indicated: the list is rewound to its start and then
    // scrolled to the card that matters. A refresh without either flag leaves the position alone.
    if (model->animateContentList || model->animateContentListIndication) {
        model->animateContentList = false;
        screen->setScrollIndex(0);
        const auto& cards = *module->Conteudos();
        const std::size_t n = cards.size();
        // Scroll position that brings card number p, counted from 1, to the last place on the
        // screen. If four cards fit, p = 6 gives two card widths plus two gaps. The subtraction is
        // unsigned, so p must not be below maxCardsOnScreen; both uses check that first.
        auto at = [](std::size_t p) { return static_cast<double>(p - maxCardsOnScreen) * (buttonWidth + gap); };
        // Starts from the end of the list, or from 0 when the whole list fits on the screen.
        double position = n <= static_cast<std::size_t>(maxCardsOnScreen) ? 0 : at(n);
        const bool lastViewed = n > 0 && cards[n - 1] && cards[n - 1]->Viewed;
        for (std::size_t k = 0; k < n; ++k) {
            auto& card = cards[k];
            if (!card) continue;
            // When the last card is new, the new cards before it are marked as viewed, so it alone
            // stands out: new, new, new becomes viewed, viewed, new. When the last card was
            // already viewed, no card is marked here.
            if (!card->Viewed && k + 1 != n && !lastViewed) card->Viewed = true;
            // Must follow the line above, since an indicated card stays new even if it was just
            // marked as viewed. With several indicated cards the last one sets the position. If
            // four cards fit, an indicated sixth card scrolls by two steps, while an indicated
            // second card gives position 1.
            if (card->Indicated) {
                card->Viewed = false;
                position = k + 1 > static_cast<std::size_t>(maxCardsOnScreen) ? at(k + 1) : 1;
            }
        }
        // The scroll waits for the whole loop, because a later indicated card may still move the
        // target.
        screen->scrollToPos(position);
    } else if (screen->scrollDuration() == 0) {
        // addActiveEvent sets the duration to 0 when an evaluation is handed over; this puts the
        // screen's default back once the pupil has returned.
        screen->setScrollDuration(screen->defaultScrollDuration());
    }
    removeBusy();
}

// Reads the contents and achievements of the selected module again while its screen is showing. It
// sends no request for the evaluation: checkEvaluation, which calls it, has just stored that
// answer. The chain is otherwise that of requestOpenModule, but it ends in refreshMenuContent, so
// the screen is refilled and not opened anew.
void MenuMediator::refreshMenuModule() {
    auto module = model->selectedModule();
    if (!module) throw MenuError("[MenuMediator.refreshMenuModule]" + kNull, ErrorCodes::REFERENCE);
    showBusy();
    auto fault = whileAlive(*this, [this](const ServiceFault& f) { onContentFault(f); });
    auto finish = whileAlive(*this, [this] {
        // The refill runs from the overlay's removal; the indications are requested separately and
        // update on their own.
        removeBusy(whileAlive(*this, [this] { refreshMenuContent(); }));
        requestIndications();
    });
    auto onAchievements = whileAlive(*this, [this, module, finish](const std::shared_ptr<ach::ModuleAchievementResponseVO>& answer) {
        if (!answer) throw MenuError("[MenuMediator.refreshMenuModule.GetModuleAchievementEvent]" + kNull, ErrorCodes::REFERENCE);
        storeAchievements(*module, *answer, *model);
        finish();
    });
    auto onContents = whileAlive(*this, [this, module, finish, onAchievements, fault](const std::shared_ptr<nav::NavigationResponseContentVO>& answer) {
        storeContents(*module, answer, "[MenuMediator.refreshMenuModule.GetContentsEvent]");
        requestModuleAchievements(*module, onAchievements, fault, finish);
    });
    ev::navigation::GetContentsEvent request(model->loginData && model->loginData->isStudent(), module,
                                             recordResponder<nav::NavigationResponseContentVO>(onContents, fault));
    dispatcher->dispatchEvent(request);
}

// ---- Content opening ----------------------------------------------------------------------------

void MenuMediator::onMenuContentItemTriggered(std::shared_ptr<nav::ConteudoVO> content,
                                              std::optional<platform::display::Point> origin) {
    // Starts the opening of a content. The menu is locked first, so that a second tap cannot start
    // another opening, and stays locked until finishContentOpen, a refusal or an error releases
    // it. A reset item leaves by its own path and never reaches the opening below. Whatever is
    // thrown inside goes to the single handler at the end.
    try {
        lock();
        model->selectedContent(content);
        if (!content) throw MenuError("[MenuMediator.onMenuContentItemTriggered]" + kNull, ErrorCodes::REFERENCE);
        if (content->IdTipoConteudo() == nav::ConteudoVO::CONTENT_RESET) {
            auto module = model->selectedModule();
            // Only a module whose last evaluation was rated GOOD asks the pupil to confirm; for
            // other ratings the reset starts at once. A refused confirmation ends in
            // unblockAndUnlock, which releases the lock taken above.
            if (module && module->LastEvaluationProficiency == nav::NavigationNodeResponseVO::NODE_PROFICIENCY_GOOD) {
                // The confirmation is asked for this module: OK resets it, whatever is selected by then.
                ConfirmEvent confirm(ConfirmEvent::CONFIRM_MODULE_RESET_EVENT,
                                     whileAlive(*this, [this, module] { unblockAndResetModule(module); }), whileAlive(*this, [this] { unblockAndUnlock(); }));
                dispatcher->dispatchEvent(confirm);
            } else {
                // A missing module is let through to resetModule, whose error is caught by the
                // handler below.
                resetModule(module);
            }
            return;
        }
        // Kept in a member because the opening may go on later, when the Khan notice is closed.
        // The start that follows a reset has no tapped object and uses (0, 0).
        openingAnchor_ = origin.value_or(platform::display::Point{0, 0});
        if (activeScreenId() == AbstractMenu::MENU_CONTENT)
            if (auto* screen = activeMenu(); screen && screen->menuPaging() && screen->menu())
                screen->menuPaging()->HELPER_SCROLLPOS = screen->menu()->horizontalScrollPosition();
        // The configuration is JSON text. An unset or empty one means no special options, while a
        // text that does not parse stops the opening with a TYPE error.
        if (content->Configuration && !content->Configuration->empty()) {
            auto options = platform::json::parse<nav::ContentConfigurationVO>(*content->Configuration);
            if (!options)
                throw VDLError("[MenuMediator.onMenuContentItemTriggered] Configuração do conteúdo inválida",
                               ErrorCodes::TYPE);
            // The notice comes before the content, and the opening goes on from its closing.
            // Without a stage there is nowhere to show it, so the content opens directly.
            if (options->isKhan && stage()) {
                view::popups::openPopup(*stage(), std::make_unique<view::popups::KhanPopup>(whileAlive(*this, [this] { onKhanPopupClosed(); })),
                                        kNoticeAnimationSeconds);
                return;
            }
        }
        // With no notice to show, the step that normally follows its closing is called at once, so
        // both ways share one opening.
        onKhanPopupClosed();
        if (tracker)
            tracker->trackEvent(tracker::TrackEventVO("conteúdo", "abriu").withLabel(textOf(content->Codigo())).withValue(1));
    } catch (const std::exception& e) {
        // The message is copied because the exception no longer exists when the overlay's handler
        // runs. Inside that handler the unlock must precede the throw, otherwise the menu would
        // stay locked. The new error carries the OPEN_CONTENT code whatever the first one had.
        model->clearPendingLaunch();
        const VDLError* known = dynamic_cast<const VDLError*>(&e);
        const std::string message = known ? known->message : e.what();
        removeBusy(whileAlive(*this, [this, message] {
            unlock();
            throw VDLError(message, std::string(ErrorCodes::OPEN_CONTENT));
        }));
    }
}

// Asks for the selected content to be opened. The kind of event depends on whether the pupil is on
// the contents screen or elsewhere. The answer is not the content itself but an OpenContentEvent,
// an order that onContentOpen later dispatches.
void MenuMediator::onKhanPopupClosed() {
    showBusy();
    const std::string type = activeScreenId() == AbstractMenu::MENU_CONTENT ? ev::ContentEvent::CONTENT_OPEN_EVENT
                                                                            : ev::ContentEvent::CONTENT_OPEN_FROM_INTERNAL_APP_EVENT;
    ev::ContentEvent request(type, eventPoint(openingAnchor_), whileAlive(*this, [this] { onViewErrorCallbackHandler(); }),
                             recordResponder<ev::OpenContentEvent>(
                                 whileAlive(*this, [this](const std::shared_ptr<ev::OpenContentEvent>& order) { onContentOpen(order); }),
                                 whileAlive(*this, [this](const ServiceFault& f) { onContentOpenFault(f); })));
    dispatcher->dispatchEvent(request);
}

// Second step of the opening. If the order asks for updated navigation and the contents screen is
// showing, the contents are read again and the screen refilled before the content opens. In other
// cases the order is carried out straight away.
void MenuMediator::onContentOpen(const std::shared_ptr<ev::OpenContentEvent>& order) {
    auto module = model->selectedModule();
    if (order && order->updateNavigation && module && activeScreenId() == AbstractMenu::MENU_CONTENT) {
        auto onContents = whileAlive(*this, [this, module, order](const std::shared_ptr<nav::NavigationResponseContentVO>& answer) {
            storeContents(*module, answer, "[MenuMediator.onContentOpen]");
            // The refill comes before the order is dispatched, while the contents screen is still
            // active; refreshMenuContent throws on any other screen.
            refreshMenuContent();
            removeBusy(whileAlive(*this, [this, order] { finishContentOpen(order); }));
            requestIndications();
        });
        ev::navigation::GetContentsEvent request(model->loginData && model->loginData->isStudent(), module,
                                                 recordResponder<nav::NavigationResponseContentVO>(
                                                     onContents, whileAlive(*this, [this](const ServiceFault& f) { onContentFault(f); })));
        dispatcher->dispatchEvent(request);
        return;
    }
    removeBusy(whileAlive(*this, [this, order] { finishContentOpen(order); }));
}

// Last step of the opening: it releases the menu and dispatches the order. A null order does
// nothing.
void MenuMediator::finishContentOpen(const std::shared_ptr<ev::OpenContentEvent>& order) {
    if (!order) return;
    // Some orders want the overlay back while the content starts. The timeout is set before the
    // order goes out, so the overlay has its limit from the beginning.
    if (order->showBusy) {
        showBusy();
        addTimeout(whileAlive(*this, [this] { onLoadingTimerComplete(); }), kOutsideOpeningTimeoutSeconds);
    }
    unlock();
    dispatcher->dispatchEvent(*order);
}

void MenuMediator::onLoadingTimerComplete() {
    // Dropping the subscription makes a later activation go unheard. It also makes
    // outsideEvaluationEnded do nothing, as that method first asks whether the subscription is
    // active.
    reactivateSub_ = {};
    removeBusy(whileAlive(*this, [this] { unlock(); }));
}

// ---- Evaluation ---------------------------------------------------------------------------------

void MenuMediator::onMenuContentEvaluationStartTriggered(std::shared_ptr<MenuEvent> prepared) {
    try {
        // Starts the evaluation of the selected module. The launch values go into the model first,
        // then the prepared event is sent, either at once or after the server has opened the
        // evaluation.
        auto module = model->selectedModule();
        if (!module || !prepared)
            throw MenuError("[MenuMediator.onMenuContentEvaluationStartTriggered]" + kNull, ErrorCodes::REFERENCE);
        // Only the selected module's own evaluation item starts: a board still holding another
        // module's item must not open that one under this module.
        const auto card = recordIn<nav::ConteudoVO>(prepared->data);
        // Items are compared by identity. Since storeContents puts a new object in the module at
        // each read, an item from before the last read is refused as well. The null test is needed
        // because two nulls would count as equal.
        if (!card || card != module->AvaliacaoConteudo) return;
        // Level 3 and above gives 1, lower levels give 0. These two fields are set before the
        // event is sent, and the failure paths below therefore call clearPendingLaunch.
        model->vindelQuilloType = module->IdNivel() > 2 ? 1 : 0;
        model->quilloData = model->currentEvalQuilloData;
        // An open request is needed when the find answer said so, unless the module's item is a
        // reset item.
        const bool mustOpen = module->DeveAbrirAvaliacao &&
                              !(module->AvaliacaoConteudo && module->AvaliacaoConteudo->ContentType == nav::ConteudoVO::CONTENT_RESET);
        if (!mustOpen) {
            dispatcher->dispatchEvent(*prepared);
            return;
        }
        lock();
        showBusy();
        auto onOpen = whileAlive(*this, [this, module, prepared](const std::shared_ptr<eval::OpenResponseVO>& answer) {
            if (!answer)
                throw MenuError("[MenuMediator.onMenuContentEvaluationStartTriggered.OpenEvaluationEvent]" + kNull,
                                ErrorCodes::REFERENCE);
            // Cleared once the evaluation is open, so that a second start of the same module skips
            // the request and sends the event directly.
            module->DeveAbrirAvaliacao = false;
            module->idAvaliacao = answer->EvaluationId;
            dispatcher->dispatchEvent(*prepared);
        });
        auto level = model->selectedLevel();
        ev::evaluation::OpenEvaluationEvent request(
            model->loginData ? model->loginData->IdUsuario() : 0, evaluationTypeOf(*module),
            level ? textOf(level->Codigo()) : std::string(), textOf(module->Codigo()), module->UserIndicationNodeId,
            module->Id(), recordResponder<eval::OpenResponseVO>(onOpen, whileAlive(*this, [this](const ServiceFault& f) {
                model->clearPendingLaunch();
                onContentFault(f);
            })));
        dispatcher->dispatchEvent(request);
    } catch (const VDLError& e) {
        model->clearPendingLaunch();
        const std::string message = e.message;
        // Same order as in onMenuContentItemTriggered: the message is copied, and the unlock runs
        // before the throw.
        removeBusy(whileAlive(*this, [this, message] {
            unlock();
            throw VDLError(message, std::string(ErrorCodes::OPEN_CONTENT));
        }));
    }
}

// Begins the wait for the app to come back from an evaluation opened outside. It does nothing
// unless the contents screen is active and is also the current one, or while
// ADD_ACTIVATE_EVENT_BLOCKED is set, as it is during a re-check. The scroll duration of 0 lasts
// until refreshMenuContent restores the default.
void MenuMediator::addActiveEvent() {
    auto* screen = activeMenu();
    if (!screen || current_.get() != screen || activeScreenId() != AbstractMenu::MENU_CONTENT ||
        Constants::ADD_ACTIVATE_EVENT_BLOCKED)
        return;
    screen->setScrollDuration(0);
    showBusy();
    // Activation is heard on the engine when there is one and on the bus otherwise. Assigning the
    // member replaces an earlier subscription, so no more than one wait is heard at a time.
    platform::events::EventDispatcher* source = engine_ ? engine_ : dispatcher;
    reactivateSub_ = source->on(AppEvent::ACTIVATE, [this](platform::events::Event&) { onEngineReactivate(); });
}

void MenuMediator::outsideEvaluationEnded() {
    // Two signals can end the wait, the window's return and the end of the evaluation. The first
    // to arrive drops the subscription, and this test keeps the second from starting another
    // re-check.
    if (reactivateSub_.active()) onEngineReactivate();  // the window came back first otherwise
}

// The timeout and the subscription go first, so this runs once per wait. If the overlay is already
// down, something else has ended the wait and nothing more is done.
void MenuMediator::onEngineReactivate() {
    removeTimeout();
    reactivateSub_ = {};
    if (!busy()) return;
    removeBusy(whileAlive(*this, [this] {
        // The pupil may have left the contents screen in the meantime; then the menu is just
        // unlocked and nothing is re-checked.
        if (activeScreenId() == AbstractMenu::MENU_CONTENT) checkEvaluation();
        unlock();
    }));
}

// Reads the evaluation's state again after the pupil returns. The forced overlay and the block
// flag hold until there is an answer with result data. A failed request, or an answer without that
// data, leads to showRecheckAlert, whose retry calls this method again. With no selected module
// nothing is touched.
void MenuMediator::checkEvaluation() {
    auto module = model->selectedModule();
    if (!module) return;
    forceShowBusy();
    Constants::ADD_ACTIVATE_EVENT_BLOCKED = true;
    auto onFind = whileAlive(*this, [this, module](const std::shared_ptr<eval::FindEvaluationResponseVO>& answer) {
        if (!answer || !answer->ResultData) {
            showRecheckAlert();
            return;
        }
        // The block and the overlay are lifted here because refreshMenuModule, which follows, puts
        // up an overlay of its own.
        Constants::ADD_ACTIVATE_EVENT_BLOCKED = false;
        forceRemoveBusy();
        module->idAvaliacao = answer->EvaluationId;
        module->UserIndicationNodeId = answer->UserIndicationNodeId;
        // The launch data is stored now, but the progress only together with the refresh, so the
        // chart's data and the module's contents change in one step.
        model->currentEvalQuilloData = answer->ResultData->Base64;
        auto progress = answer->ResultData;
        auto later = whileAlive(*this, [this, progress] {
            model->currentEvaluationProgress = progress;
            refreshMenuModule();
        });
        if (auto* s = stage()) recheckDelay_ = s->juggler().delayCall(later, kRecheckRefreshDelaySeconds);
        else later();
    });
    auto level = model->selectedLevel();
    ev::evaluation::FindEvaluationEvent request(model->loginData ? model->loginData->IdUsuario() : 0,
                                                evaluationTypeOf(*module), level ? textOf(level->Codigo()) : std::string(),
                                                textOf(module->Codigo()), module->Id(),
                                                recordResponder<eval::FindEvaluationResponseVO>(
                                                    onFind, whileAlive(*this, [this](const ServiceFault&) { showRecheckAlert(); })));
    dispatcher->dispatchEvent(request);
}

void MenuMediator::showRecheckAlert() {
    // Keeps addActiveEvent from starting a new wait while the alert is up. The flag is cleared by
    // a successful retry or by leaveRecheck.
    Constants::ADD_ACTIVATE_EVENT_BLOCKED = true;
    auto* s = stage();
    if (!s) return;
    // The blocked overlay stays up while the pupil tries again; offline that may never succeed, so
    // the alert also leads back to the contents screen.
    auto alert = std::make_unique<view::popups::AlertPopup>(view::popups::AlertPopup::BTNTRYAGAIN_NAME);
    alert->title = text("popup_version_warning_title", "Aviso!");
    alert->message = text("popup_lostconnection_msg", kLostConnectionFallback);
    alert->callback = whileAlive(*this, [this] { checkEvaluation(); });
    alert->hasBackButton = true;
    alert->backCallback = whileAlive(*this, [this] { leaveRecheck(); });
    view::popups::openPopup(*s, std::move(alert), 0.3);
}

void MenuMediator::leaveRecheck() {
    // The evaluation's state stays unread: the next hand-over or the next visit reads it again.
    Constants::ADD_ACTIVATE_EVENT_BLOCKED = false;
    // Releases what checkEvaluation set: the block, the forced overlay and the menu's lock. The
    // module keeps the data it had before the re-check.
    forceRemoveBusy();
    unlock();
}

// Lets addActiveEvent subscribe again for the next evaluation.
void MenuMediator::onEvaluationClosed() { Constants::ADD_ACTIVATE_EVENT_BLOCKED = false; }

// Runs when the pupil confirms the reset. The flag is cleared first, since addActiveEvent would
// ignore the evaluation that starts at the end of the reset while it is set.
void MenuMediator::unblockAndResetModule(std::shared_ptr<nav::ModuloVO> module) {
    Constants::ADD_ACTIVATE_EVENT_BLOCKED = false;
    resetModule(std::move(module));
}

// Resets a module and starts its new evaluation. The requests run one after another: open the
// evaluation, reset the module, read its contents, find the evaluation, read the indications, and
// then open the evaluation item as if it had been tapped. The callbacks are written from last to
// first, since each captures the one after it. The module, user id and level code are captured at
// the start, so a changed selection does not redirect the find request.
void MenuMediator::resetModule(std::shared_ptr<nav::ModuloVO> module) {
    if (!module) throw MenuError("[MenuMediator.resetModule]" + kNull, ErrorCodes::REFERENCE);
    showBusy();
    auto fault = whileAlive(*this, [this](const ServiceFault& f) { onContentFault(f); });
    const int userId = model->loginData ? model->loginData->IdUsuario() : 0;
    auto level = model->selectedLevel();
    const std::string levelCode = level ? textOf(level->Codigo()) : std::string();
    // A shared slot between two callbacks. onIndications is built before the new item exists, so
    // it captures the slot; onContents fills it when the contents arrive, two answers earlier.
    auto evaluationCard = std::make_shared<std::shared_ptr<nav::ConteudoVO>>();

    auto onIndications = whileAlive(*this, [this, evaluationCard](const std::shared_ptr<nav::IndicationResponseVO>& answer) {
        model->notifications = answer;
        // If the contents answer brought no evaluation item the slot is still null, and this call
        // ends in that method's error handling, which unlocks the menu.
        onMenuContentItemTriggered(*evaluationCard, std::nullopt);
    });
    auto onFind = whileAlive(*this, [this, module, onIndications, fault](const std::shared_ptr<eval::FindEvaluationResponseVO>& answer) {
        // A missing answer is tolerated here: the progress and the indication's node id stay as
        // they were and the reset goes on.
        if (answer) {
            model->currentEvaluationProgress = answer->ResultData;
            module->UserIndicationNodeId = answer->UserIndicationNodeId;
        }
        // Must follow the storing of the progress, because the refill hands it to the chart.
        refreshMenuContent();
        ev::navigation::GetIndicationsEvent request(
            model->selectedDiscipline() ? textOf(model->selectedDiscipline()->Codigo()) : std::string(),
            recordResponder<nav::IndicationResponseVO>(onIndications, fault));
        dispatcher->dispatchEvent(request);
    });
    auto onContents = whileAlive(*this, [this, module, userId, levelCode, onFind, fault,
                       evaluationCard](const std::shared_ptr<nav::NavigationResponseContentVO>& answer) {
        if (answer) {
            storeContents(*module, answer, "[MenuMediator.resetModule.GetContentsEvent]");
            *evaluationCard = answer->Evaluation;
        }
        // Makes the refill rewind the list and scroll it to the indicated card.
        model->animateContentListIndication = true;
        ev::evaluation::FindEvaluationEvent request(userId, evaluationTypeOf(*module), levelCode, textOf(module->Codigo()),
                                                    module->Id(), recordResponder<eval::FindEvaluationResponseVO>(onFind, fault));
        dispatcher->dispatchEvent(request);
    });
    // The reset's answer says only that it was done (true from the cache, a plain object from the
    // server), so it is read for being there.
    auto onReset = whileAlive(*this, [this, module, onContents, fault](const business::service::ServiceResult& answer) {
        // An empty result is the one answer treated as missing; the content of the others is not
        // looked at.
        if (std::holds_alternative<std::monostate>(answer.result)) throw MenuError("[MenuMediator.resetModule.GetContentsEvent]" + kNull, ErrorCodes::REFERENCE);
        ev::navigation::GetContentsEvent request(model->loginData && model->loginData->isStudent(), module,
                                                 recordResponder<nav::NavigationResponseContentVO>(onContents, fault));
        dispatcher->dispatchEvent(request);
    });
    auto onOpen = whileAlive(*this, [this, module, userId, onReset, fault](const std::shared_ptr<eval::OpenResponseVO>& answer) {
        if (!answer) throw MenuError("[MenuMediator.resetModule.OpenEvaluationEvent]" + kNull, ErrorCodes::REFERENCE);
        // The evaluation was opened by this very chain, so the start that follows the reset need
        // not ask for it again.
        module->DeveAbrirAvaliacao = false;
        module->idAvaliacao = answer->EvaluationId;
        ev::ModuleResetEvent request(userId, model->loginData ? model->loginData->IdEscola() : 0, module->Id(),
                                     textOf(module->Codigo()), business::service::makeResponder(onReset, fault));
        dispatcher->dispatchEvent(request);
    });
    // First request of the chain; the others leave from the callbacks above.
    ev::evaluation::OpenEvaluationEvent request(userId, evaluationTypeOf(*module), levelCode, textOf(module->Codigo()),
                                                module->UserIndicationNodeId, module->Id(),
                                                recordResponder<eval::OpenResponseVO>(onOpen, fault));
    dispatcher->dispatchEvent(request);
}

// Fetches the module's questions for review and opens the review app with them. The overlay and
// the lock cover the request; the answer releases both and then puts the overlay up again while
// the app opens.
void MenuMediator::onMenuModuleReviewTriggered() {
    auto module = model->selectedModule();
    showBusy();
    lock();
    auto onAnswer = whileAlive(*this, [this](const std::shared_ptr<eval::QuestionsResponseVO>& answer) {
        removeBusy();
        unlock();
        showBusy();
        try {
            // An unset question becomes an empty string instead of being dropped, so the others
            // keep their positions. With no answer the list is empty, not null.
            auto questions = std::make_shared<std::vector<std::string>>();
            if (answer && answer->QuestionsGetter())
                for (const auto& q : *answer->QuestionsGetter()) questions->push_back(q.value_or(std::string()));
            // The app event carries no questions, so they must be in the model before it is
            // dispatched.
            model->reviewQuestions = questions;
            auto* screen = activeMenu();
            // The app opens from the centre of the review button, or from the point (0, 0) when
            // there is no active screen.
            openingAnchor_ = screen ? screen->reviewButtonCentre() : platform::display::Point{};
            ev::OpenAppEvent open(appById(*model, kReviewApp), eventPoint(openingAnchor_), whileAlive(*this, [this] { onViewErrorCallbackHandler(); }));
            dispatcher->dispatchEvent(open);
        } catch (const VDLError& e) {
            throw MenuError("[MenuMediator.onModuleReviewResult] " + e.message, e.id);
        }
    });
    auto onFault = whileAlive(*this, [this](const ServiceFault& f) {
        // The fault is copied into the handler, which may run after this callback has ended.
        // Unlocking comes first, as the throw ends the handler.
        removeBusy(whileAlive(*this, [this, f] {
            unlock();
            throw ServerError(f);
        }));
    });
    try {
        if (!module) throw MenuError("[MenuMediator.onMenuModuleReviewTriggered]" + kNull, ErrorCodes::REFERENCE);
        ev::ModuleReviewEvent request(model->loginData ? model->loginData->IdUsuario() : 0,
                                      model->loginData ? model->loginData->IdEscola() : 0, textOf(module->Codigo()),
                                      recordResponder<eval::QuestionsResponseVO>(onAnswer, onFault));
        dispatcher->dispatchEvent(request);
    } catch (const VDLError& e) {
        throw MenuError("[MenuMediator.onMenuModuleReviewTriggered] " + e.message, e.id);
    }
}

// ---- Notifications ------------------------------------------------------------------------------

void MenuMediator::currentUser(std::shared_ptr<nav::IndicationResponseVO> notifications) {
    // Sets the two notification buttons of the bar from the pupil's indications: one for system,
    // teacher, homework and remedial ones, the other for advanced ones and extra challenges.
    // Nothing is done until the view and its bar exist.
    auto* menu = view_.get();
    if (!menu || !menu->interaction) return;
    auto* bar = menu->interaction;
    auto hideRegular = [&] {
        menu->showNotification = false;
        if (bar->btnNotification && bar->btnNotification->visible()) bar->setBtnNotificationVisibility(false, nullptr);
    };
    // The advanced button is changed only while there is a current screen, both here and where it
    // is shown.
    auto hideAdvanced = [&] {
        menu->showNotification = false;
        if (bar->btnNotificationAdvanced && bar->btnNotificationAdvanced->visible() && current_)
            bar->setBtnNotificationAdvanceVisibility(false, nullptr);
    };
    // No answer, or an answer without a list, hides both buttons. An empty list ends the same way
    // through the two tests after the loop.
    if (!notifications || !notifications->IndicationsGetter()) {
        hideRegular();
        hideAdvanced();
        return;
    }
    bool regular = false, advanced = false;
    for (const auto& indication : *notifications->IndicationsGetter()) {
        if (!indication) continue;
        switch (indication->IndicationTypeId) {
            case nav::NavigationNodeResponseVO::NODE_INDICATION_SYSTEM:
            case nav::NavigationNodeResponseVO::NODE_INDICATION_TEACHER:
            case nav::NavigationNodeResponseVO::NODE_INDICATION_EVALUATION_HOMEWORK:
            case nav::NavigationNodeResponseVO::NODE_INDICATION_REMEDIAL:
                // Noted even when hasManager is false, so in that case a button is neither shown
                // nor hidden by the loop's result.
                regular = true;
                if (model->hasManager) {
                    menu->showNotification = true;
                    bar->setBtnNotificationVisibility(true, indication.get());
                }
                break;
            case nav::NavigationNodeResponseVO::NODE_INDICATION_ADVANCED:
            case nav::NavigationNodeResponseVO::NODE_INDICATION_EXTRA_CHALLENGE:
                advanced = true;
                if (model->hasManager) {
                    menu->showNotification = true;
                    // An advanced button that is already visible keeps the indication it was
                    // given, while the regular one is handed each matching indication in turn.
                    if (bar->btnNotificationAdvanced && !bar->btnNotificationAdvanced->visible() && current_)
                        bar->setBtnNotificationAdvanceVisibility(true, indication.get());
                }
                break;
            default: break;
        }
    }
    // Can be decided only after the whole list has been read, since the one indication that
    // matters may be the last.
    if (!regular) hideRegular();
    if (!advanced) hideAdvanced();
}

// Acts on the first indication of the stored list. It leads either to a module in the menu or to
// the quillo app; an empty list or an empty first entry does nothing.
void MenuMediator::onNotificationTriggered() {
    const auto& notifications = model->notifications;
    if (!notifications || !notifications->IndicationsGetter() || notifications->IndicationsGetter()->empty()) return;
    const auto indication = notifications->IndicationsGetter()->front();
    if (!indication) return;
    using N = nav::NavigationNodeResponseVO;
    const int type = indication->IndicationTypeId;
    // These indications point to a module by its node id. If that module is already selected
    // nothing happens, and the menu is not locked, since no opening would follow to unlock it.
    if (type == N::NODE_INDICATION_SYSTEM || indication->EvaluationTypeToOpen == 3) {
        auto module = model->selectedModule();
        if (!module || module->Id() != indication->NodeId) {
            lock();
            openMenuModule(indication->NodeId);
        }
        return;
    }
    // Maps the kind of indication to the type the quillo app is started with. A kind not listed
    // returns before the model is written, so launch data already there is kept.
    int quilloType = -1;
    switch (type) {
        case N::NODE_INDICATION_EVALUATION_HOMEWORK:
        case N::NODE_INDICATION_DIAGNOSTIC:
        case N::NODE_INDICATION_DIAGNOSTIC_MANDATORY: quilloType = 0; break;
        case N::NODE_INDICATION_PRACTICE: quilloType = 5; break;
        case N::NODE_INDICATION_ADVANCED: quilloType = 7; break;
        case N::NODE_INDICATION_EXTRA_CHALLENGE: quilloType = 8; break;
        case N::NODE_INDICATION_TEACHER:
        case N::NODE_INDICATION_REMEDIAL: quilloType = 1; break;
        default: return;
    }
    // Set before the opening for the same reason as in onMenuModuleItemTriggered.
    model->quilloData = indication->Base64;
    openVindelQuillo(quilloType);
}

// The type goes through the model because the event holds just the app and a point. Callers must
// have stored quilloData already.
void MenuMediator::openVindelQuillo(int quilloType) {
    model->vindelQuilloType = quilloType;
    ev::OpenAppEvent open(appById(*model, kQuilloApp), ev::Point{0, 0});
    dispatcher->dispatchEvent(open);
}

// ---- Apps bar -----------------------------------------------------------------------------------

void MenuMediator::checkIndexAndAppsProvider(std::function<void()> followUp) {
    // Asks whether the selected discipline has an index and builds the bar's list by the answer. A
    // fault or a missing answer counts as "no index", so the bar is built in any case, and
    // followUp runs after the build on both paths.
    auto discipline = model->selectedDiscipline();
    using business::service::vo::apps::index::CheckIndexResponseVO;
    auto onAnswer = whileAlive(*this, [this, followUp](const std::shared_ptr<CheckIndexResponseVO>& answer) {
        appsBar_.build(*model, answer && answer->exists);
        if (followUp) followUp();
    });
    auto onFault = whileAlive(*this, [this, followUp](const ServiceFault&) {
        appsBar_.build(*model, false);
        if (followUp) followUp();
    });
    ev::CheckIndexEvent request(discipline ? textOf(discipline->Codigo()) : std::string(),
                                recordResponder<CheckIndexResponseVO>(onAnswer, onFault));
    dispatcher->dispatchEvent(request);
}

void MenuMediator::verifyAppPanelDataProvider() {
    // Refreshes the list in place when the bar can do so, and falls back to the index request when
    // refresh() returns false.
    if (!appsBar_.refresh()) checkIndexAndAppsProvider();
}

void MenuMediator::onMenuAppItemTriggered(const platform::display::DisplayObject& renderer) {
    // The apps bar's buttons stand for their app descriptors.
    auto* button = dynamic_cast<const view::renderers::AppListItemRenderer*>(&renderer);
    // An object that is not an app button gives no app.
    std::shared_ptr<AbstractApp> app = button ? button->app() : nullptr;
    lock();
    // Works out the bottom centre of the button on the stage. Its position is relative to its
    // parent, so the parent converts it. A button at (20, 0), 80 wide and 60 high, in an unscaled
    // parent at (100, 500) gives (120, 500) and then (160, 560).
    platform::display::Point anchor{renderer.x(), renderer.y()};
    if (renderer.parent()) anchor = renderer.parent()->localToGlobal(anchor);
    anchor.x += renderer.width() / 2;
    anchor.y += renderer.height();
    // Must be read before the next line, which moves the app into the event and leaves this
    // pointer empty.
    const bool outside = std::dynamic_pointer_cast<ExternalApp>(app) != nullptr;
    ev::OpenAppEvent open(std::move(app), eventPoint(anchor), whileAlive(*this, [this] { onViewErrorCallbackHandler(); }));
    if (outside) {
        // The window coming back is the usual end of the wait; the program may instead never take
        // the window (desktop focus rules), fail to start or end, and the wait is bounded.
        const int wait = ++outsideAppWait_;
        // Up to three signals can end this wait: an activation, the time limit and the end of the
        // program. Each carries the number taken above, so endOutsideAppWait can tell a signal of
        // this wait from one of an earlier tap.
        platform::events::EventDispatcher* source = engine_ ? engine_ : dispatcher;
        outsideAppSub_ = source->on(AppEvent::ACTIVATE, [this, wait](platform::events::Event&) { endOutsideAppWait(wait); });
        const auto bound = container() ? container()->find<OutsideAppWait>() : nullptr;
        if (auto* s = stage())
            outsideAppBound_ = s->juggler().delayCall(whileAlive(*this, [this, wait] { endOutsideAppWait(wait); }),
                                                      bound ? bound->seconds : OutsideAppWait{}.seconds);
        // The process may outlive this mediator.
        open.endedHandler = whileAlive(*this, [this, wait] { endOutsideAppWait(wait); });
        // Dispatched after the three signals are in place, so an app that ends at once is not
        // missed. startFailed is read from the same event afterwards, which is why the event must
        // be a local that outlives the call.
        dispatcher->dispatchEvent(open);
        if (open.startFailed) endOutsideAppWait(wait);
        return;
    }
    dispatcher->dispatchEvent(open);
}

void MenuMediator::endOutsideAppWait(int wait) {
    // The number makes the end happen once. If the first tap takes 1, the window's return raises
    // the counter to 2; the time limit arriving later still carries 1 and is ignored. The next tap
    // takes 3.
    if (wait != outsideAppWait_) return;  // a later tap's wait, or this one already ended
    ++outsideAppWait_;
    removeTimeout();
    outsideAppSub_ = {};
    // The member is emptied before the delayed call is cancelled and taken off the juggler, so no
    // stale handle remains for the next wait.
    if (auto bound = std::exchange(outsideAppBound_, nullptr)) {
        bound->cancel();
        if (auto* s = stage()) s->juggler().remove(bound.get());
    }
    removeBusy(whileAlive(*this, [this] { unlock(); }));
}

void MenuMediator::onAchievementTriggered(const platform::display::DisplayObject& button) {
    lock();
    // The anchor is the button's own origin on the stage, without the shift to the bottom centre
    // used for the apps bar.
    platform::display::Point anchor{button.x(), button.y()};
    if (button.parent()) anchor = button.parent()->localToGlobal(anchor);
    // Set before the event is dispatched, since the event has no field for it.
    model->showAchievementPopup = true;
    ev::OpenAppEvent open(appById(*model, kAchievementsApp), eventPoint(anchor), whileAlive(*this, [this] { onViewErrorCallbackHandler(); }));
    dispatcher->dispatchEvent(open);
}

// ---- Proficiency charts -------------------------------------------------------------------------

void MenuMediator::onMenuModuleProficiencyChartRequest(ProficiencyChartCallout* callout, std::shared_ptr<nav::ModuloVO> module) {
    namespace bi = business::service::vo::bi;
    // Fills a callout with the charts of a module, from the model's cache when they were fetched
    // before and by a request otherwise. The cache is keyed by module id.
    if (!callout || !module)
        throw MenuError("[MenuMediator.onMenuModuleProficiencyChartRequest]" + kNull, ErrorCodes::REFERENCE);
    // Sorts the answer's items into class, school and national values by their axis name, in any
    // mix of cases: "Turma" matches "TURMA". Other names are ignored, a repeated name keeps its
    // last item, and a series not found stays at its default.
    auto use = [callout](const std::shared_ptr<bi::BICustomCubeResponseVO>& answer) {
        ProficiencyChartCallout::Values classValues, schoolValues, nationalValues;
        if (answer && answer->ItemsGetter())
            for (const auto& item : *answer->ItemsGetter()) {
                if (!item) continue;
                std::string name = item->XAxisName.value_or(std::string());
                // The cast to unsigned char is required, since toupper is undefined for the
                // negative values that bytes of accented letters can have.
                for (auto& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                if (name == "TURMA") classValues = item;
                else if (name == "ESCOLA") schoolValues = item;
                else if (name == "NACIONAL") nationalValues = item;
            }
        callout->setChartsData(classValues, schoolValues, nationalValues);
    };
    if (!model->proficiencyChartData) model->proficiencyChartData = std::make_shared<model::ProficiencyCharts>();
    const int id = module->Id();
    if (auto it = model->proficiencyChartData->find(id); it != model->proficiencyChartData->end()) {
        use(it->second);
        return;
    }
    // The callback holds the cache itself, not the mediator, so an answer is stored even if the
    // callout or this mediator is gone by then.
    auto cache = model->proficiencyChartData;
    auto store = [cache, id](const std::shared_ptr<bi::BICustomCubeResponseVO>& answer) { (*cache)[id] = answer; };
    std::function<void(const std::shared_ptr<bi::BICustomCubeResponseVO>&)> onAnswer;
    std::function<void(const ServiceFault&)> onFault;
    // A callout gone by the answer gets nothing; one that is no display object lives as long as its caller.
    if (auto* owner = dynamic_cast<const platform::events::Weakable*>(callout)) {
        // The guard covers the showing alone. Storing stays outside it, so closing the callout
        // early still saves the next request for this module.
        auto show = whileAlive(*owner, use);
        onAnswer = [store, show](const auto& answer) {
            store(answer);
            show(answer);
        };
        // A fault stores nothing, so the next callout for this module asks the server again.
        onFault = whileAlive(*owner, [callout](const ServiceFault&) { callout->showFailedMessage(); });
    } else {
        onAnswer = [store, use](const auto& answer) {
            store(answer);
            use(answer);
        };
        onFault = [callout](const ServiceFault&) { callout->showFailedMessage(); };
    }
    ev::bi::GetModuleProficiency request(id, recordResponder<bi::BICustomCubeResponseVO>(onAnswer, onFault));
    dispatcher->dispatchEvent(request);
}

}  // namespace vindel::mediator
