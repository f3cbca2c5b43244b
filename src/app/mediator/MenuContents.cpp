/*
 * Carries the menu from a tapped module to its contents screen and on to the opening of one card.
 * Loading is a chain of bus requests (evaluation, contents, achievements) whose callbacks write
 * into the selected module and the model and then go on to the next step; a refused request ends
 * in the fault callback. The screen is filled from those stored records once the busy overlay has
 * gone. Opening a card selects it in the model, asks for an opening order and dispatches that
 * order. Answers are wrapped in whileAlive, so a late one does not reach a destroyed object.
 */
#include "app/mediator/MenuContents.h"

#include "app/business/service/vo/apps/achievements/AchievementRecords.h"
#include "app/business/service/vo/evaluation/EvaluationResponses.h"
#include "app/business/service/vo/navigation/ContentConfigurationVO.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/navigation/NavigationResponseVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/error/ErrorCodes.h"
#include "app/error/VDLError.h"
#include "app/control/event/ConfirmEvent.h"
#include "app/control/event/ContentEvent.h"
#include "app/control/event/OpenContentEvent.h"
#include "app/control/event/evaluation/FindEvaluationEvent.h"
#include "app/control/event/navigation/GetContentsEvent.h"
#include "app/control/event/user/GetModuleAchievementEvent.h"
#include "app/mediator/MenuApps.h"
#include "app/mediator/MenuBreadcrumb.h"
#include "app/mediator/MenuEvaluation.h"
#include "app/mediator/MenuPath.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/tracker/Tracker.h"
#include "app/view/menus/AbstractMenu.h"
#include "app/view/menus/Menu.h"
#include "app/view/popups/KhanPopup.h"
#include "app/view/popups/PopupBox.h"
#include "platform/events/LifeGuard.h"
#include "platform/json/Mapper.h"
#include "platform/display/Stage.h"

namespace vindel::mediator {

namespace nav = business::service::vo::navigation;
namespace eval = business::service::vo::evaluation;
namespace ach = business::service::vo::apps::achievements;
using platform::events::whileAlive;
namespace ev = control::event;
using business::service::ServiceFault;
using control::error::ErrorCodes;
using control::error::MenuError;
using control::error::VDLError;
using control::event::ConfirmEvent;
using business::service::recordResponder;
using model::Constants;
using view::menus::AbstractMenu;
using view::menus::Menu;

namespace {
// How long the busy overlay stays up after an opening order that asks for it, unless the engine's
// reactivation ends the wait first.
constexpr double kOutsideOpeningTimeoutSeconds = 5;
constexpr double kNoticeAnimationSeconds = 0.3;
// The NodeTypeId of a child node that has achievements to ask for; requestModuleAchievements
// compares against it.
constexpr int kModuleNodeType = 2;

// Tail of the error messages. It starts with a space because it is joined straight to the
// bracketed name of the failing step.
const std::string kNull = " VO de retorno está nulo";

// An absent text becomes an empty string, so requests and tracker labels can be built without
// testing for it.
std::string textOf(const business::service::vo::Text& t) { return t.value_or(std::string()); }

ev::Point eventPoint(platform::display::Point p) { return {p.x, p.y}; }
}  // namespace

// ---- Module tap and load ------------------------------------------------------------------------

void MenuContents::onMenuModuleItemTriggered(std::shared_ptr<nav::ModuloVO> module) {
    if (!module) throw MenuError("[MenuMediator.onMenuModuleItemTriggered]" + kNull, ErrorCodes::REFERENCE);
    // A module counts as homework when a teacher or remedial indication comes with a homework id
    // above 0 and a level of 3 or more. With level 2 the same indication is ignored and the module
    // opens as an ordinary one.
    const bool homework = module->IndicatedNode &&
                          (module->IndicationType == nav::NavigationNodeResponseVO::NODE_INDICATION_TEACHER ||
                           module->IndicationType == nav::NavigationNodeResponseVO::NODE_INDICATION_REMEDIAL) &&
                          module->HomeworkId > 0 && module->IdNivel() >= 3;
    // Homework leaves before the selection is changed: the launch data goes into the model first,
    // then the app is opened, and the previously selected module stays selected.
    if (homework) {
        model()->quilloData = MenuApps::homeworkLaunchData(*module);
        apps().openVindelQuillo(1);
        return;
    }
    // The selection must be in place before either branch, since requestOpenModule and
    // toMenuContent take the module from the model and not as an argument. The parent is held
    // weakly, so a skill that is gone selects null.
    model()->selectedSkill(module->parentSkill.lock());
    model()->selectedModule(module);
    // A module whose contents are still fresh by the loop's clock goes straight to the screen with
    // the records it holds; a stale one runs the whole request chain behind the busy overlay.
    if (module->needRefresh(nowMs())) {
        showBusy();
        requestOpenModule(false);
    } else {
        toMenuContent();
    }
}

// A module node's achievements follow its contents; any other node is done.
void MenuContents::requestModuleAchievements(const nav::ModuloVO& module,
                                             std::function<void(const std::shared_ptr<ach::ModuleAchievementResponseVO>&)> onAchievements,
                                             std::function<void(const business::service::ServiceFault&)> fault,
                                             std::function<void()> finish) {
    // A module without navigation or without a child node gives null here and is treated like a
    // node of another type: no request is sent and finish runs at once.
    const auto* node = module.Navigation && module.Navigation->ChildNode ? module.Navigation->ChildNode.get() : nullptr;
    if (node && node->NodeTypeId == kModuleNodeType) {
        // When this request is sent, finish is not called from here. The achievements callback has
        // to call it, or the busy overlay would stay up.
        ev::user::GetModuleAchievementEvent request(textOf(module.Codigo()), recordResponder<ach::ModuleAchievementResponseVO>(std::move(onAchievements), std::move(fault)));
        bus()->dispatchEvent(request);
    } else {
        finish();
    }
}

// Shared by the opening, the reload, the content order and the module reset, so that the contents
// and the evaluation fields that came with them are replaced together.
void MenuContents::storeContents(nav::ModuloVO& module, const std::shared_ptr<nav::NavigationResponseContentVO>& answer,
                                 const char* step, std::int64_t nowMs) {
    // Thrown before the first write: an empty answer leaves the module with its earlier contents
    // and evaluation card.
    if (!answer) throw MenuError(std::string(step) + kNull, ErrorCodes::REFERENCE);
    // The fetch time goes in with the list. Pass the same clock that needRefresh is asked with, or
    // the module's age would be measured against another time base.
    module.setConteudos(answer->NavigationsGetter(), nowMs);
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
    // Both flags are cleared before the two blocks below, because a module without a trophy or
    // bird skips its block and would otherwise play the animation left over from the module
    // before.
    model.animateContentMenuTrophyUnlocked = false;
    model.animateContentMenuAchievementUnlocked = false;
    if (trophy) {
        module.idTrofeu = trophy->AchievementId;
        module.TrofeuRecente = trophy->IsViewed;
        // Two states count as an unlocked trophy. The bird below is tested the other way round:
        // whatever is not LOCKED is unlocked, so a new state value would affect the two
        // differently.
        module.TrofeuLiberado = trophy->AchievementStateTypeId == ach::AchievementVO::UNLOCKED ||
                                trophy->AchievementStateTypeId == ach::AchievementVO::UNLOCKEDMAX;
        // The animation is due for an unlocked trophy that has not been viewed: unlocked and
        // unviewed gives true, unlocked and viewed gives false, locked gives false.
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

// The callbacks are built from the last step back to the first, because each one captures a copy
// of those it hands over to. In running order they are onFind, onContents, onAchievements, finish.
// `forced` marks the landing from showMenuModule, which has to rebuild the page memory a walk
// through the menu would have left.
void MenuContents::requestOpenModule(bool forced) {
    // The module is captured here and kept by the callbacks, so the answers are stored in the
    // module they were asked for even if the selection changes meanwhile.
    auto module = model()->selectedModule();
    if (!module) throw MenuError("[MenuMediator._requestOpenModule]" + kNull, ErrorCodes::REFERENCE);
    auto fault = whileAlive(*this, [this, forced](const ServiceFault& f) {
        // A link refused on its way in leaves the pupil on the screen she came from (an app's
        // frame may have closed over it): that screen gets its apps bar back.
        if (forced) apps().verifyAppPanelDataProvider();
        onContentFault(f);
    });
    auto finish = whileAlive(*this, [this, forced] {
        if (forced) {
            // On a forced landing the level screen was not paged by hand, so its page is worked
            // out: the index of the series entry whose level id equals the selected level's. A
            // match on the third entry remembers page 2. With no match nothing is remembered.
            auto discipline = model()->selectedDiscipline();
            auto level = model()->selectedLevel();
            if (discipline && discipline->DisciplinaSeries && level)
                for (std::size_t i = 0; i < discipline->DisciplinaSeries->size(); ++i)
                    if ((*discipline->DisciplinaSeries)[i] &&
                        (*discipline->DisciplinaSeries)[i]->IdNivel() == level->IdNivel()) {
                        path().rememberPage(AbstractMenu::MENU_LEVEL, static_cast<int>(i));
                        break;
                    }
        }
        // The screen change waits for the overlay's removal, as its callback; the indications are
        // requested right away and do not hold it up.
        removeBusy(whileAlive(*this, [this] { toMenuContent(); }));
        apps().requestIndications();
    });
    auto onAchievements = whileAlive(*this, [this, module, finish](const std::shared_ptr<ach::ModuleAchievementResponseVO>& answer) {
        if (!answer) throw MenuError("[MenuMediator._requestOpenModule.GetModuleAchievementEvent]" + kNull, ErrorCodes::REFERENCE);
        storeAchievements(*module, *answer, *model());
        // The bird may be null here. It is stored all the same, so that the bird of an earlier
        // module does not stay selected.
        model()->selectedAchievement = answer->Bird();
        finish();
    });
    auto onContents = whileAlive(*this, [this, module, finish, onAchievements, fault](const std::shared_ptr<nav::NavigationResponseContentVO>& answer) {
        storeContents(*module, answer, "[MenuMediator._requestOpenModule.GetContentsEvent]", nowMs());
        // finish is passed twice over, directly and inside onAchievements: the first serves nodes
        // without achievements, the second the module nodes. One of the two paths is taken, so it
        // runs once.
        requestModuleAchievements(*module, onAchievements, fault, finish);
    });
    auto onFind = whileAlive(*this, [this, module, onContents, fault](const std::shared_ptr<eval::FindEvaluationResponseVO>& answer) {
        if (!answer) throw MenuError("[MenuMediator._requestOpenModule.FindEvaluationEvent]" + kNull, ErrorCodes::REFERENCE);
        // The evaluation's ids are stored before the contents are asked for, so the evaluation can
        // be started from the module as soon as its card is shown.
        module->idAvaliacao = answer->EvaluationId;
        module->DeveAbrirAvaliacao = answer->MustOpen;
        module->UserIndicationNodeId = answer->UserIndicationNodeId;
        // Without result data the launch data is emptied and the progress below becomes null,
        // which keeps another module's results out of this one's evaluation and chart.
        model()->currentEvalQuilloData = answer->ResultData ? answer->ResultData->Base64 : std::nullopt;
        model()->currentEvaluationProgress = answer->ResultData;
        // Without login data the request is sent as for a non-student.
        ev::navigation::GetContentsEvent request(model()->loginData && model()->loginData->isStudent(), module,
                                                 recordResponder<nav::NavigationResponseContentVO>(onContents, fault));
        bus()->dispatchEvent(request);
    });
    auto level = model()->selectedLevel();
    // Missing login data gives user id 0 and a missing level an empty code; the request is still
    // sent, and refusing it is left to the answering side.
    ev::evaluation::FindEvaluationEvent request(model()->loginData ? model()->loginData->IdUsuario() : 0,
                                                MenuEvaluation::typeOf(*module), level ? textOf(level->Codigo()) : std::string(),
                                                textOf(module->Codigo()), module->Id(),
                                                recordResponder<eval::FindEvaluationResponseVO>(onFind, fault));
    bus()->dispatchEvent(request);
}

void MenuContents::showMenuModule() {
    auto* menu = view();
    if (!menu) return;
    // The catch adds this step's name and keeps the error id. It covers what is thrown while the
    // requests are being started; errors thrown later in the answer callbacks do not pass through
    // here.
    try {
        menu->setVisible(true);
        if (activeScreenId() == AbstractMenu::MENU_DISCIPLINE) {
            showBusy();
            apps().checkIndexAndAppsProvider();
        }
        showBusy();
        // The remembered pages are dropped before the requests start. Done afterwards, this could
        // erase the level page that the forced finish has just remembered.
        path().forgetPages();
        // Also where the bar holds no path yet (a resume, a link from the areas): the module's contents
        // get the path the walk down gives them, so its steps lead up again.
        breadcrumb().set({0, 1});
        requestOpenModule(true);
    } catch (const VDLError& e) {
        throw MenuError("[MenuMediator.showMenuModule] " + e.message, e.id);
    }
}

// ---- Contents screen ----------------------------------------------------------------------------

void MenuContents::checkContentListNewItemAnimation() {
    auto module = model()->selectedModule();
    if (!module || !module->Conteudos()) return;
    // Numbers the unviewed cards from 0 in list order: for viewed, new, viewed, new the two new
    // cards get 0 and 1. Viewed cards keep the order value they already had.
    int counter = 0;
    for (const auto& content : *module->Conteudos())
        if (content && !content->Viewed) content->AnimationOrder = counter++;
}

namespace {
// Builds a new collection on each call from the module's present cards, sharing the card records
// themselves. A module without contents gives an empty list instead of null.
std::shared_ptr<platform::controls::ListCollection> contentsList(const nav::ModuloVO& module) {
    auto array = std::make_shared<platform::controls::Array>();
    if (module.Conteudos())
        for (const auto& c : *module.Conteudos()) array->push_back(c);
    return std::make_shared<platform::controls::ListCollection>(array);
}
}  // namespace

// Expects a selected module whose contents were already stored, either by the request chain or by
// an earlier visit that is still fresh.
void MenuContents::toMenuContent() {
    auto module = model()->selectedModule();
    if (!module || !module->Conteudos())
        throw MenuError("[MenuMediator.toMenuContent] Lista com as 'model.selectedModule.Conteudos' está nula!",
                        ErrorCodes::PROPERTY_NOTSET);
    auto* menu = view();
    if (!menu) return;
    menu->setCurrentState(Menu::STATE_CONTENT);
    if (auto level = model()->selectedLevel()) model()->wonAchievementIdLevel = level->Codigo();
    // showScreen is called only when another screen is active. If the contents screen is already
    // up there is no change of screen to wait for, so the input is released here.
    if (activeScreenId() != AbstractMenu::MENU_CONTENT) menu->navigator->showScreen(AbstractMenu::MENU_CONTENT);
    else unlock();
    // Asked for after showScreen, so that the data goes to the contents screen and not to the one
    // being left.
    if (auto* screen = activeMenu()) {
        // The module's own level first: the trail's contents open by it.
        const int level = module->IdNivel() > 0 ? module->IdNivel()
                          : model()->selectedLevel() ? model()->selectedLevel()->IdNivel() : 0;
        // An example of the fallback: a module with level 4 gives 4 whatever level is selected;
        // with level 0 the selected level's id is used, and 0 if there is none.
        screen->setIdLevel(level);
        // Must come before the data provider is set, because the cards carry their animation order
        // with them into the list.
        checkContentListNewItemAnimation();
        screen->setDataProvider(contentsList(*module));
        screen->setEvaluationCard(module->AvaliacaoConteudo);
        screen->setAchievementsData(module);
        screen->setChartProvider(model()->currentEvaluationProgress);
    }
    // Worked out again from the module, since a fresh module arrives here without an achievements
    // answer and storeAchievements has not run for it.
    model()->animateContentMenuAchievementUnlocked = module->ConquistaDesbloqueada && !module->ConquistaVisualizada;
    if (tracker()) tracker()->trackView("Menu Conteúdo");
    breadcrumb().append(5);
}

void MenuContents::playAchievementsAnimations() {
    if (auto* screen = activeMenu())
        screen->playAnimations(model()->animateContentMenuNewHighScore, model()->animateContentMenuTrophyUnlocked,
                               model()->animateContentMenuAchievementUnlocked, whileAlive(*this, [this] { unlock(); }));
    // The flags are handed over above and cleared at once, so a second call does not repeat an
    // animation. They are cleared even when there is no active screen to play it.
    model()->animateContentMenuNewHighScore = false;
    model()->animateContentMenuTrophyUnlocked = false;
    model()->animateContentMenuAchievementUnlocked = false;
}

// Refills the contents screen in place. Unlike toMenuContent it does not change the screen: it
// throws if another one is active or the contents are missing, so callers must still be on the
// contents screen.
void MenuContents::refreshMenuContent() {
    auto module = model()->selectedModule();
    auto* screen = activeMenu();
    if (activeScreenId() != AbstractMenu::MENU_CONTENT || !screen || !module || !module->Conteudos())
        throw VDLError("[MenuMediator.refreshMenuContent] Lista com as 'model.selectedModule.Conteudos' está nula!",
                       ErrorCodes::PROPERTY_NOTSET);
    checkContentListNewItemAnimation();
    screen->setDataProvider(contentsList(*module));
    screen->setEvaluationCard(module->AvaliacaoConteudo);
    screen->setAchievementsData(module);
    screen->setChartProvider(model()->currentEvaluationProgress);
    playAchievementsAnimations();
    if (model()->animateContentList || model()->animateContentListIndication) {
        model()->animateContentList = false;
        screen->setScrollIndex(0);
        const auto& cards = *module->Conteudos();
        const std::size_t n = cards.size();
        // Left edge of the last five cards ending at card p, at 202.8 per card (192.8 wide plus a
        // gap of 10): p = 7 gives 2 * 202.8 = 405.6. The subtraction is unsigned, so p must not be
        // below maxCardsOnScreen; both uses test that first.
        auto at = [](std::size_t p) { return static_cast<double>(p - maxCardsOnScreen) * (buttonWidth + gap); };
        double position = n <= static_cast<std::size_t>(maxCardsOnScreen) ? 0 : at(n);
        // Read before the loop, as the loop itself changes Viewed and a later reading could give
        // another result.
        const bool lastViewed = n > 0 && cards[n - 1] && cards[n - 1]->Viewed;
        for (std::size_t k = 0; k < n; ++k) {
            auto& card = cards[k];
            if (!card) continue;
            // If the last card is new, the ones before it are marked as viewed, leaving the newest
            // as the one unseen: six unviewed cards end with five viewed and the sixth not. If the
            // last card was viewed already, nothing is marked.
            if (!card->Viewed && k + 1 != n && !lastViewed) card->Viewed = true;
            // Comes after the marking above, so an indicated card ends up unviewed in either case.
            // With several indicated cards the last decides the position.
            if (card->Indicated) {
                card->Viewed = false;
                position = k + 1 > static_cast<std::size_t>(maxCardsOnScreen) ? at(k + 1) : 1;
            }
        }
        screen->scrollToPos(position);
    } else if (screen->scrollDuration() == 0) {
        // addActiveEvent sets the duration to 0 while the evaluation is open outside; the first
        // plain refresh afterwards gives the screen its normal scrolling back.
        screen->setScrollDuration(screen->defaultScrollDuration());
    }
    removeBusy();
}

// Reloads contents and achievements without asking for the evaluation. The chart therefore shows
// whatever currentEvaluationProgress holds, and a caller with newer progress must store it first,
// as checkEvaluation does.
void MenuContents::refreshMenuModule() {
    auto module = model()->selectedModule();
    if (!module) throw MenuError("[MenuMediator.refreshMenuModule]" + kNull, ErrorCodes::REFERENCE);
    showBusy();
    auto fault = whileAlive(*this, [this](const ServiceFault& f) { onContentFault(f); });
    auto finish = whileAlive(*this, [this] {
        // refreshMenuContent runs after the overlay has gone, and throws if the contents screen
        // was left in the meantime.
        removeBusy(whileAlive(*this, [this] { refreshMenuContent(); }));
        apps().requestIndications();
    });
    auto onAchievements = whileAlive(*this, [this, module, finish](const std::shared_ptr<ach::ModuleAchievementResponseVO>& answer) {
        if (!answer) throw MenuError("[MenuMediator.refreshMenuModule.GetModuleAchievementEvent]" + kNull, ErrorCodes::REFERENCE);
        storeAchievements(*module, *answer, *model());
        finish();
    });
    auto onContents = whileAlive(*this, [this, module, finish, onAchievements, fault](const std::shared_ptr<nav::NavigationResponseContentVO>& answer) {
        storeContents(*module, answer, "[MenuMediator.refreshMenuModule.GetContentsEvent]", nowMs());
        requestModuleAchievements(*module, onAchievements, fault, finish);
    });
    ev::navigation::GetContentsEvent request(model()->loginData && model()->loginData->isStudent(), module,
                                             recordResponder<nav::NavigationResponseContentVO>(onContents, fault));
    bus()->dispatchEvent(request);
}

// The same position rule as in refreshMenuContent, without changing a card's Viewed. Eight cards
// with none indicated give 3 * 202.8 = 608.4; with the seventh indicated, 405.6; with the second
// indicated, 1. Five cards or fewer with none indicated give 0.
double MenuContents::contentScrollPosition(const std::vector<std::shared_ptr<nav::ConteudoVO>>& cards) {
    auto positionAt = [](std::size_t p) { return static_cast<double>(p - maxCardsOnScreen) * (buttonWidth + gap); };
    const std::size_t n = cards.size();
    double position = n <= static_cast<std::size_t>(maxCardsOnScreen) ? 0 : positionAt(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (!cards[i] || !cards[i]->Indicated) continue;
        const std::size_t p = i + 1;
        position = p > static_cast<std::size_t>(maxCardsOnScreen) ? positionAt(p) : 1;
    }
    return position;
}

// ---- Content opening ----------------------------------------------------------------------------

void MenuContents::onMenuContentItemTriggered(std::shared_ptr<nav::ConteudoVO> content,
                                              std::optional<platform::display::Point> origin) {
    try {
        // Locked before anything else, so a second tap cannot start another opening. The paths out
        // of here have to release it: the end of the opening, the cancelled confirmation or the
        // catch below.
        lock();
        model()->selectedContent(content);
        if (!content) throw MenuError("[MenuMediator.onMenuContentItemTriggered]" + kNull, ErrorCodes::REFERENCE);
        // A reset card opens nothing itself; it starts the module's evaluation anew. Only a GOOD
        // last proficiency is worth a confirmation, other results are reset without asking.
        if (content->IdTipoConteudo() == nav::ConteudoVO::CONTENT_RESET) {
            auto module = model()->selectedModule();
            if (module && module->LastEvaluationProficiency == nav::NavigationNodeResponseVO::NODE_PROFICIENCY_GOOD) {
                // The confirmation is asked for this module: OK resets it, whatever is selected by then.
                ConfirmEvent confirm(ConfirmEvent::CONFIRM_MODULE_RESET_EVENT,
                                     whileAlive(*this, [this, module] { evaluation().unblockAndResetModule(module); }), whileAlive(*this, [this] { unblockAndUnlock(); }));
                bus()->dispatchEvent(confirm);
            } else {
                // A null module also comes this way; resetModule throws for it and the catch below
                // handles the error.
                evaluation().resetModule(module);
            }
            return;
        }
        // Kept in a member because the opening may have to wait for the Khan notice to be closed,
        // long after this call has returned.
        openingAnchor_ = origin.value_or(platform::display::Point{0, 0});
        if (activeScreenId() == AbstractMenu::MENU_CONTENT)
            if (auto* screen = activeMenu(); screen && screen->menuPaging() && screen->menu())
                screen->menuPaging()->HELPER_SCROLLPOS = screen->menu()->horizontalScrollPosition();
        // Absent and empty configurations are both normal and skip the parsing. One that is
        // present but cannot be parsed stops the opening.
        if (content->Configuration && !content->Configuration->empty()) {
            auto options = platform::json::parse<nav::ContentConfigurationVO>(*content->Configuration);
            if (!options)
                throw VDLError("[MenuMediator.onMenuContentItemTriggered] Configuração do conteúdo inválida",
                               ErrorCodes::TYPE);
            // Without a stage there is nowhere to show the notice, so the content opens directly.
            if (options->isKhan && stage()) {
                view::popups::openPopup(*stage(), std::make_unique<view::popups::KhanPopup>(loop(), whileAlive(*this, [this] { onKhanPopupClosed(); })),
                                        kNoticeAnimationSeconds);
                return;
            }
        }
        onKhanPopupClosed();
        if (tracker())
            tracker()->trackEvent(tracker::TrackEventVO("conteúdo", "abriu").withLabel(textOf(content->Codigo())).withValue(1));
    } catch (const std::exception& e) {
        // The launch data is dropped first, so that a failed opening does not leave it for the
        // next one.
        model()->clearPendingLaunch();
        const VDLError* known = dynamic_cast<const VDLError*>(&e);
        const std::string message = known ? known->message : e.what();
        // The message is copied because the exception is gone when the overlay's callback runs.
        // The input is unlocked before the throw, since nothing after the throw would run; the
        // error leaves with the OPEN_CONTENT id whatever its first id was.
        removeBusy(whileAlive(*this, [this, message] {
            unlock();
            throw VDLError(message, std::string(ErrorCodes::OPEN_CONTENT));
        }));
    }
}

// Both ways into the opening meet here: the closing of the notice and the direct call for content
// without one. The request carries no content, so the selection must be in the model by now.
void MenuContents::onKhanPopupClosed() {
    showBusy();
    const std::string type = activeScreenId() == AbstractMenu::MENU_CONTENT ? ev::ContentEvent::CONTENT_OPEN_EVENT
                                                                            : ev::ContentEvent::CONTENT_OPEN_FROM_INTERNAL_APP_EVENT;
    ev::ContentEvent request(type, eventPoint(openingAnchor_), whileAlive(*this, [this] { onViewErrorCallbackHandler(); }),
                             recordResponder<ev::OpenContentEvent>(
                                 whileAlive(*this, [this](const std::shared_ptr<ev::OpenContentEvent>& order) { onContentOpen(order); }),
                                 whileAlive(*this, [this](const ServiceFault& f) { onContentOpenFault(f); })));
    bus()->dispatchEvent(request);
}

// An order that changes the navigation first reloads the contents, so that the screen behind the
// opened content is up to date. From another screen, or without a selected module, the order is
// carried out straight away.
void MenuContents::onContentOpen(const std::shared_ptr<ev::OpenContentEvent>& order) {
    auto module = model()->selectedModule();
    if (order && order->updateNavigation && module && activeScreenId() == AbstractMenu::MENU_CONTENT) {
        auto onContents = whileAlive(*this, [this, module, order](const std::shared_ptr<nav::NavigationResponseContentVO>& answer) {
            storeContents(*module, answer, "[MenuMediator.onContentOpen]", nowMs());
            // Needs the contents stored just above. The order itself is kept by the callback and
            // is dispatched after this refresh.
            refreshMenuContent();
            removeBusy(whileAlive(*this, [this, order] { finishContentOpen(order); }));
            apps().requestIndications();
        });
        ev::navigation::GetContentsEvent request(model()->loginData && model()->loginData->isStudent(), module,
                                                 recordResponder<nav::NavigationResponseContentVO>(
                                                     onContents, whileAlive(*this, [this](const ServiceFault& f) { onContentFault(f); })));
        bus()->dispatchEvent(request);
        return;
    }
    removeBusy(whileAlive(*this, [this, order] { finishContentOpen(order); }));
}

void MenuContents::finishContentOpen(const std::shared_ptr<ev::OpenContentEvent>& order) {
    if (!order) return;
    // The overlay stays up over the opening, with a timer as the way out in case no reactivation
    // follows.
    if (order->showBusy) {
        showBusy();
        addTimeout(whileAlive(*this, [this] { onLoadingTimerComplete(); }), kOutsideOpeningTimeoutSeconds);
    }
    // Unlocked before the dispatch, so handlers of the order find the input free and may lock it
    // again themselves.
    unlock();
    bus()->dispatchEvent(*order);
}

void MenuContents::onLoadingTimerComplete() {
    // The pending reactivation is forgotten before the overlay goes, so that the end of the wait
    // is handled once, here.
    evaluation().forgetReactivation();
    removeBusy(whileAlive(*this, [this] { unlock(); }));
}

}  // namespace vindel::mediator
