/*
 * Leads the pupil through the menu's screens, forwards, backwards and along a saved path. The
 * level and skill steps clear deeper selections, show the busy overlay and ask the service; the
 * answer fills the model, sets the breadcrumb and shows the screen. The transition handlers do the
 * rest: the start remembers the page being left, the end restores the page of the new screen,
 * follows its list and saves the path. Two flags in path() tie a step to the transition it causes,
 * one for back steps and one for a resume, so the order in which they are set, read and cleared
 * matters.
 */
#include "app/mediator/MenuWalk.h"

#include <cmath>

#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/navigation/HabilidadeModuloVO.h"
#include "app/business/service/vo/navigation/IndicationRecords.h"
#include "app/business/service/vo/navigation/NavigationResponseVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/error/ErrorCodes.h"
#include "app/error/VDLError.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/navigation/GetLevelsEvent.h"
#include "app/control/event/navigation/GetSkillsEvent.h"
#include "app/base/EventPayload.h"
#include "app/mediator/MenuApps.h"
#include "app/mediator/MenuBreadcrumb.h"
#include "app/mediator/MenuContents.h"
#include "app/mediator/MenuPaging.h"
#include "app/mediator/MenuPath.h"
#include "app/mediator/MenuStores.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/tracker/Tracker.h"
#include "app/view/menus/AbstractMenu.h"
#include "app/view/menus/Menu.h"
#include "app/view/menus/MenuSkill.h"
#include "platform/controls/ControlEvents.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/events/LifeGuard.h"

namespace vindel::mediator {

namespace nav = business::service::vo::navigation;
namespace ev = control::event::navigation;
namespace ControlEvents = platform::controls::ControlEvents;
using control::error::ErrorCodes;
using control::error::MenuError;
using control::event::AppEvent;
using business::service::recordResponder;
using model::Constants;
using platform::events::whileAlive;
using view::menus::AbstractMenu;
using view::menus::Menu;

namespace {
constexpr double kMenuReadyDelaySeconds = 0.1;
constexpr double kRefreshStateAfterSeconds = 0.25;
// Upper limit for a resume that goes through a deep link; after it recoverFallback() leads to the
// areas if no screen has come up.
constexpr double kResumeTimeoutSeconds = 15;

const std::string kNull = " VO de retorno está nulo";

template <class T>
std::shared_ptr<platform::controls::ListCollection> listOf(const std::vector<std::shared_ptr<T>>& items) {
    // Null records are passed on, not dropped, so a position in the list equals the position in
    // the source vector. The page numbers from levelPageOf() rest on that.
    auto array = std::make_shared<platform::controls::Array>();
    for (const auto& item : items) array->push_back(item);
    return std::make_shared<platform::controls::ListCollection>(array);
}

// The level screen's page of the level with this id among the discipline's levels; -1 when none.
int levelPageOf(const model::Model& model, int levelId) {
    auto discipline = model.selectedDiscipline();
    // A negative id finds nothing, which lets callers pass -1 when there is no login data. With
    // level ids 7, 8 and 9, id 8 gives page 1.
    if (!discipline || !discipline->DisciplinaSeries || levelId < 0) return -1;
    for (std::size_t i = 0; i < discipline->DisciplinaSeries->size(); ++i)
        if ((*discipline->DisciplinaSeries)[i] && (*discipline->DisciplinaSeries)[i]->IdNivel() == levelId)
            return static_cast<int>(i);
    return -1;
}
}  // namespace

AbstractMenu* MenuWalk::current() const { return current_.get(); }

// Leaves currentId_ as it is. The next transition start tests the screen pointer first, so the old
// id is not used for remembering a page.
void MenuWalk::forgetCurrent() { current_ = nullptr; }

// ---- Activation ---------------------------------------------------------------------------------

void MenuWalk::activate() {
    auto* menu = view();
    if (!menu) return;
    // Only the entering login's own saved path counts; nothing of an earlier login survives.
    path().forget();
    // Points into the stores' rows and is used no further than adopt(), before a step runs that
    // could lead to the row being erased.
    const settings::RecoverStateSetting* row = model()->loginUser ? stores().savedPathOf(*model()->loginUser) : nullptr;
    // A back flag left over would make the first transition skip the branch that announces
    // MENU_READY.
    path().setBack(false);
    // Comes before the first screen is shown, because the walk depends on hearing that screen's
    // transition.
    followNavigator();
    menu->setVisible(true);
    if (row) {
        // Set ahead of resume(), since both the transition start and recoverFallback() read it to
        // know a saved path is being walked.
        path().setResuming(true);
        path().adopt(*row);
        resume();
    } else {
        toMenuDiscipline();
    }
    menu->activate();
}

// ---- Steps --------------------------------------------------------------------------------------

void MenuWalk::toMenuDiscipline() {
    auto* menu = view();
    if (!menu) return;
    // The selected discipline is left alone here: the end of the transition still needs it to
    // release its levels.
    model()->selectedLevel(nullptr);
    model()->selectedAxis(nullptr);
    model()->selectedSkill(nullptr);
    model()->selectedModule(nullptr);
    model()->selectedContent(nullptr);
    if (!model()->loginData)
        throw MenuError("[MenuMediator.toMenuDiscipline] Lista com as 'model.loginData' está nula!", ErrorCodes::PROPERTY_NOTSET);
    // Otherwise the next discipline's level screen could open on a page that belonged to this one.
    path().forgetPage(AbstractMenu::MENU_LEVEL);
    menu->setCurrentState(Menu::STATE_DISCIPLINE);
    // Falls back from the user's name to the login, then to an empty text.
    menu->setUsername(model()->loginData->NomeUsuario().value_or(model()->loginUser.value_or(std::string())));
    // Sums the areas' scores and skips null entries: scores of 120, null and 80 show as 200.
    int score = 0;
    if (model()->loginDisciplines)
        for (const auto& d : *model()->loginDisciplines)
            if (d) score += d->NodeScore;
    menu->setScore(score);
    auto* shown = showMenuScreen(AbstractMenu::MENU_DISCIPLINE);
    if (shown) {
        // One item: the whole discipline collection, shown as one group of buttons.
        auto array = std::make_shared<platform::controls::Array>();
        array->push_back(model()->loginDisciplines);
        shown->setDataProvider(std::make_shared<platform::controls::ListCollection>(array));
    }
    if (tracker()) tracker()->trackView("Menu Disciplina");
}

void MenuWalk::onMenuDisciplineItemTriggered(std::shared_ptr<nav::DisciplinaVO> discipline) {
    if (!discipline)
        throw MenuError("[MenuMediator.onMenuDisciplineItemTriggered]" + kNull, ErrorCodes::REFERENCE);
    // No screen is shown in this step. The selection and the overlay are in place before
    // checkMandatoryDiagnostic() takes over.
    model()->selectedDiscipline(discipline);
    showBusy();
    apps().checkMandatoryDiagnostic(discipline);
}

void MenuWalk::toMenuLevel() {
    // Level and axis stay selected on purpose of the way back: the end of the transition looks up
    // the page of the selected level when none is remembered.
    model()->selectedSkill(nullptr);
    model()->selectedModule(nullptr);
    model()->selectedContent(nullptr);
    model()->wonAchievementIdLevel = std::string();
    showBusy();
    auto onAnswer = whileAlive(*this, [this](const std::shared_ptr<nav::NavigationResponseLevelVO>& answer) {
        if (!answer) throw MenuError("[MenuMediator.toMenuLevel]" + kNull, ErrorCodes::REFERENCE);
        // Read when the answer arrives, not when the request was made, as the selection may have
        // changed in between.
        auto discipline = model()->selectedDiscipline();
        if (!answer->NavigationsGetter() || !discipline)
            throw MenuError("[MenuMediator.toMenuLevel] Lista com as 'model.selectedDiscipline.DisciplinaSeries' está nula!",
                            ErrorCodes::PROPERTY_NOTSET);
        model()->validTasks = answer->TaskCount;
        // Must be stored before the screen is shown: the transition starts inside showMenuScreen()
        // and searches these levels for the pupil's page.
        discipline->DisciplinaSeries = answer->NavigationsGetter();
        // Also has to precede showMenuScreen(), which clears the back flag. A back step shortens
        // the existing breadcrumb, a forward one sets it afresh.
        if (path().isBack()) breadcrumb().cut(1);
        else breadcrumb().set({0});
        // The skill screen's page belongs to the level left behind; another level should start
        // without it.
        path().forgetPage(AbstractMenu::MENU_SKILL);
        auto* menu = view();
        if (!menu) return;
        menu->setCurrentState(Menu::STATE_LEVEL);
        auto* shown = showMenuScreen(AbstractMenu::MENU_LEVEL);
        if (shown) shown->setDataProvider(listOf(*discipline->DisciplinaSeries));
        // The index of the pupil's own level becomes the page to select when the level screen has
        // no remembered page. The first match wins.
        const int own = model()->loginData ? model()->loginData->IdNivel() : -1;
        for (std::size_t i = 0; i < discipline->DisciplinaSeries->size(); ++i)
            if ((*discipline->DisciplinaSeries)[i] && (*discipline->DisciplinaSeries)[i]->IdNivel() == own) {
                model()->indexLevelTree = static_cast<int>(i);
                break;
            }
        removeBusy();
        apps().requestIndications();
        if (tracker()) tracker()->trackView("Menu Nível");
    });
    ev::GetLevelsEvent request(model()->loginData && model()->loginData->isStudent(), model()->selectedDiscipline(), false,
                               recordResponder<nav::NavigationResponseLevelVO>(onAnswer, whileAlive(*this, [this](const auto& f) { onContentFault(f); })));
    bus()->dispatchEvent(request);
}

void MenuWalk::onMenuLevelItemTriggered(std::shared_ptr<nav::DisciplinaSerieEixoVO> axis,
                                            std::shared_ptr<nav::DisciplinaSerieVO> level) {
    if (!axis || !level) throw MenuError("[MenuMediator.onMenuLevelItemTriggered]" + kNull, ErrorCodes::REFERENCE);
    model()->selectedLevel(level);
    // Level and axis are both in the model before toMenuSkill(), whose request is made from the
    // selected axis.
    model()->selectedAxis(axis);
    toMenuSkill();
}

int MenuWalk::modulesPerRow(double width) {
    // One rule with the skill screen's rows: its list width holds the layout's right padding too.
    return view::menus::MenuSkill::itemsPerLine(width + view::menus::MenuSkill::LAYOUT_PADDING_RIGHT);
}

void MenuWalk::toMenuSkill() {
    // The selected skill is not cleared here. The saved path still ends at the level, because the
    // end of the transition remakes it with depth 2 only.
    model()->selectedModule(nullptr);
    model()->selectedContent(nullptr);
    model()->menuContentViewerOpened = false;
    model()->wonAchievementIdLevel = std::string();
    showBusy();
    auto onAnswer = whileAlive(*this, [this](const std::shared_ptr<nav::NavigationResponseSkillVO>& answer) {
        if (!answer) throw MenuError("[MenuMediator.toMenuSkill]" + kNull, ErrorCodes::REFERENCE);
        // As with the levels, the selection is read at the time of the answer and may be missing
        // by then.
        auto axis = model()->selectedAxis();
        if (!answer->NavigationsGetter() || !axis)
            throw MenuError("[MenuMediator.toMenuSkill] Lista com as 'model.selectedAxis.Habilidades' está nula!",
                            ErrorCodes::PROPERTY_NOTSET);
        axis->Habilidades = answer->NavigationsGetter();
        model()->validTasks = answer->TaskCount;
        // Read before showMenuScreen() clears the flag. The skill screen stands two steps deep,
        // hence cut(2) on the way back and steps 0 and 1 on the way forward.
        if (path().isBack()) breadcrumb().cut(2);
        else breadcrumb().set({0, 1});
        path().forgetPage(AbstractMenu::MENU_MODULE);
        auto* menu = view();
        if (!menu) return;
        menu->setCurrentState(Menu::STATE_SKILL);
        auto* shown = showMenuScreen(AbstractMenu::MENU_SKILL);
        // The screen's own rule cuts the rows, on the width its rows will measure themselves.
        lastSkillGroups_ = view::menus::MenuSkill::cutRows(*axis->Habilidades, shown ? shown->moduleRowWidth() : 0);
        // Links each module to the skill heading its group before the rows reach the screen, so a
        // module picked there can name its skill.
        for (const auto& group : lastSkillGroups_)
            for (const auto& module : group->header->Children)
                if (module) module->parentSkill = group->header;
        if (shown) shown->setFormatedProvider(view::menus::MenuSkill::formatGroups(lastSkillGroups_));
        // Here the indications wait for the overlay's end, while the level step asks for them
        // right after calling removeBusy(). The guard covers the time in between.
        removeBusy(whileAlive(*this, [this] { apps().requestIndications(); }));
        if (tracker()) tracker()->trackView("Menu Habilidade");
    });
    ev::GetSkillsEvent request(model()->loginData && model()->loginData->isStudent(), model()->selectedAxis(),
                               recordResponder<nav::NavigationResponseSkillVO>(onAnswer, whileAlive(*this, [this](const auto& f) { onContentFault(f); })));
    bus()->dispatchEvent(request);
}

void MenuWalk::onMenuSkillItemTriggered(std::shared_ptr<nav::HabilidadeVO> skill, bool back) {
    // On the way back the skill is not looked at and may be null; the null check below holds for
    // forward steps only.
    if (back) {
        onBackToMenuModule();
        return;
    }
    if (!skill) throw MenuError("[MenuMediator.onMenuSkillItemTriggered]" + kNull, ErrorCodes::REFERENCE);
    model()->selectedSkill(skill);
    toMenuModule();
}

// ---- Back paths ---------------------------------------------------------------------------------

// The back flag lives from a back path to the screen change it leads to. A path that runs no step,
// a step that shows the screen already there and a step whose request fails change no screen: the
// flag goes with them, so the next forward change is not taken for a back one.

void MenuWalk::onBackTriggered() {
    // Until a first transition has completed there is no screen to go back from.
    if (!current_) return;
    path().setBack(true);
    // The areas keep only the first step: a deeper path (a module's title among it) is no longer where the pupil is.
    breadcrumb().cut(1);
    toMenuDiscipline();
}

void MenuWalk::onBackToMenuLevel() {
    // Tested before the flag is set, so a tap on the crumb of the current screen leaves no back
    // flag behind.
    if (activeScreenId() == AbstractMenu::MENU_LEVEL) return;
    path().setBack(true);
    toMenuLevel();
}

void MenuWalk::onBackToMenuSkill() {
    if (activeScreenId() == AbstractMenu::MENU_SKILL) return;
    path().setBack(true);
    toMenuSkill();
}

void MenuWalk::onBackToMenuModule() {
    if (activeScreenId() == AbstractMenu::MENU_MODULE) return;
    path().setBack(true);
    toMenuSkill();
}

// Null means no view, or a screen that is not an AbstractMenu, so callers test the result before
// giving it data. Whatever the transition start reads, such as the levels or isBack(), has to be
// settled before this call.
AbstractMenu* MenuWalk::showMenuScreen(const std::string& id) {
    auto* menu = view();
    if (!menu) return nullptr;
    // A change of screen starts its transition inside this call, and the start takes the flag.
    auto* shown = dynamic_cast<AbstractMenu*>(menu->navigator->showScreen(id));
    path().setBack(false);
    return shown;
}

// ---- Transitions --------------------------------------------------------------------------------

void MenuWalk::onMenuTransitionStart() {
    auto* menu = view();
    // Returns before lock(), so a start without an active screen locks nothing.
    if (!menu || !menu->navigator->activeScreen()) return;
    lock();
    // At this point the navigator already names the new screen, while current_ and currentId_
    // still describe the one being left; they change only when the transition completes.
    auto* old = current_.get();
    if (!path().isBack()) {
        // Copied because the flag is cleared a few lines down, yet the choice of the level page
        // below still depends on it.
        const bool resuming = path().resuming();
        // The menu counts as ready at the areas or at the first screen of a resume, whichever
        // screen that is.
        if (menu->navigator->activeScreenID() == AbstractMenu::MENU_DISCIPLINE || path().resuming()) {
            if (path().resuming()) removeTimeout();  // the resume's safety net
            path().setResuming(false);
            removeBusy();
            if (menu->interaction) menu->interaction->showQuitButton();
            auto* bus = this->bus();
            // Captures the bus and not this, so the delayed call does not touch the walk.
            auto ready = [bus] {
                if (bus) bus->dispatchEvent(AppEvent(AppEvent::MENU_READY));
            };
            if (auto* s = stage()) menuReady_ = s->juggler().delayCall(ready, kMenuReadyDelaySeconds);
            else ready();
        }
        const std::string& next = menu->navigator->activeScreenID();
        if (next == AbstractMenu::MENU_LEVEL) {
            // The level screen opens on the pupil's own level, also when a resume leads there.
            const int found = levelPageOf(*model(), model()->loginData ? model()->loginData->IdNivel() : -1);
            if (found >= 0) path().rememberPage(AbstractMenu::MENU_LEVEL, found);
        } else if ((resuming || !old) && !path().hasPage(AbstractMenu::MENU_LEVEL) && model()->selectedLevel()) {
            // A resume or a deep link lands past the level screen without passing it: its crumb
            // goes back to the level the pupil is in.
            const int found = levelPageOf(*model(), model()->selectedLevel()->IdNivel());
            if (found >= 0) path().rememberPage(AbstractMenu::MENU_LEVEL, found);
        }
        // The indicator still shows the old screen's page, since paging().show() runs only at the
        // end of the transition. Leaving a screen on page 2 stores 2 under its id, and a later
        // step back reopens it there.
        if (old && menu->interaction && menu->interaction->pageIndicator && !currentId_.empty())
            path().rememberPage(currentId_, static_cast<int>(menu->interaction->pageIndicator->selectedIndex()));
    } else {
        // A back step stores no page for the deeper screen it leaves. The flag is used up here.
        path().setBack(false);
    }
    // From here on the old list's scroll events no longer move the indicator.
    paging().stop();
    menu->refreshStateBefore();
}

void MenuWalk::onMenuTransitionComplete() {
    auto* menu = view();
    if (!menu) return;
    // Comes before the check that can throw, so a failed transition does not leave the menu
    // locked.
    unlock();
    paging().stop();
    auto* active = dynamic_cast<AbstractMenu*>(menu->navigator->activeScreen());
    if (!active)
        throw MenuError("[MenuMediator.onMenuTransitionComplete] Menu inválido, não foi possível concluir a transição.",
                        ErrorCodes::REFERENCE);
    // Screen and id change together; the next transition start takes them as the screen being
    // left.
    current_ = active;
    currentId_ = menu->navigator->activeScreenID();
    active->activate();

    if (currentId_ == AbstractMenu::MENU_LEVEL && !path().hasPage(currentId_)) {
        // No page remembered (a rebuilt path forgets them): the level the pupil is in, else her own.
        int found = model()->selectedLevel() ? levelPageOf(*model(), model()->selectedLevel()->IdNivel()) : -1;
        // Second choice when no level is selected or the selected one is not among the
        // discipline's levels.
        if (found < 0) found = levelPageOf(*model(), model()->loginData ? model()->loginData->IdNivel() : -1);
        if (found >= 0) path().rememberPage(currentId_, found);
    }
    // Tells the level branch below whether it still has to choose a page itself.
    bool restored = false;
    if (auto page = path().pageOf(currentId_)) {
        // Done before paging().show(), which reads the list's page and carries it to the
        // indicator.
        active->setScrollIndex(*page);
        restored = true;
    }
    paging().show(*active);

    if (currentId_ == AbstractMenu::MENU_CONTENT) {
        Constants::ADD_ACTIVATE_EVENT_BLOCKED = false;
        // The content screen does not keep a remembered page: it returns to the start and then
        // scrolls to the position worked out from its cards. Without a module or contents the card
        // list is simply empty.
        active->setScrollIndex(0);
        std::vector<std::shared_ptr<nav::ConteudoVO>> cards;
        if (auto module = model()->selectedModule(); module && module->Conteudos())
            cards = *module->Conteudos();
        active->scrollToPos(MenuContents::contentScrollPosition(cards));
        contents().playAchievementsAnimations();
        // The path is saved here, at the end of the transition, so it describes a screen that was
        // really reached. The depth follows the screen: 4 for contents, 3 for modules, 2 for
        // skills and 1 for levels.
        remakeNavigations(4);
    } else if (currentId_ == AbstractMenu::MENU_DISCIPLINE) {
        // Releases the levels on return to the areas; toMenuLevel() asks for them again when a
        // discipline is entered.
        if (auto discipline = model()->selectedDiscipline()) discipline->DisciplinaSeries = nullptr;
        cleanRecoverData();
    } else if (currentId_ == AbstractMenu::MENU_LEVEL) {
        // Works only after paging().show(): the indicator's CHANGE reaches the handler subscribed
        // there, and that handler scrolls the list.
        if (!restored) paging().selectPage(model()->indexLevelTree);
        apps().verifyAppPanelDataProvider();
        remakeNavigations(1);
    } else if (currentId_ == AbstractMenu::MENU_SKILL) {
        model()->proficiencyChartData = std::make_shared<model::ProficiencyCharts>();
        apps().verifyAppPanelDataProvider();
        remakeNavigations(2);
    } else if (currentId_ == AbstractMenu::MENU_MODULE) {
        apps().verifyAppPanelDataProvider();
        remakeNavigations(3);
    }
    auto after = whileAlive(*this, [this] {
        // The view is asked for again, as it may be gone when the delay ends.
        if (auto* m = view()) m->refreshStateAfter();
    });
    if (auto* s = stage()) refreshAfter_ = s->juggler().delayCall(after, kRefreshStateAfterSeconds);
    else after();
}

// ---- Recover mode -------------------------------------------------------------------------------

void MenuWalk::remakeNavigations(int depth) { path().remake(depth, *model(), stores().recoverSettings()); }

void MenuWalk::resume() {
    // Comes first because the branches below take their selections from the model.
    path().rebuildSelections(*model());
    showBusy();
    // The branches run from the deepest record to the shallowest. Axis and level count only as a
    // pair, because the skill step needs the axis and the level page needs the level.
    const bool hasModule = path().module() != nullptr;
    const bool hasSkill = path().skill() != nullptr;
    const bool hasAxisAndLevel = path().axis() && path().level();
    if (hasModule) {
        // A fault of the deep link ends in the areas (onContentFault); should it never end, so does this.
        addTimeout(whileAlive(*this, [this] { recoverFallback(); }), kResumeTimeoutSeconds);
        auto module = model()->selectedModule();
        openModule(module->Codigo().value_or(std::string()), whileAlive(*this, [this] {
            if (auto* m = view()) m->deactivate();
        }));
    } else if (hasSkill && hasAxisAndLevel) {
        // A row never ends on a skill; should one, the skill screen of its axis is the nearest place.
        breadcrumb().set({0, 1}, true);
        toMenuSkill();
    } else if (hasAxisAndLevel) {
        breadcrumb().set({0, 1}, true);
        // These selections hold just their Navigation after the rebuild, which is enough to make
        // the requests.
        auto discipline = model()->selectedDiscipline();
        auto axis = model()->selectedAxis();
        auto level = model()->selectedLevel();
        // The levels are fetched first so that the transition start can find the page of the level
        // the pupil is in, although the level screen itself is passed over.
        if (discipline && !discipline->DisciplinaSeries) {
            // Axis and level are captured as shared pointers, so they stay alive and unchanged by
            // later selections until the answer arrives.
            auto onAnswer = whileAlive(*this, [this, axis, level](const std::shared_ptr<nav::NavigationResponseLevelVO>& answer) {
                if (answer)
                    if (auto d = model()->selectedDiscipline()) d->DisciplinaSeries = answer->NavigationsGetter();
                // Runs even when the answer is null: the skill screen can open without the list of
                // levels, which serves only to find the level's page.
                onMenuLevelItemTriggered(axis, level);
            });
            ev::GetLevelsEvent request(model()->loginData && model()->loginData->isStudent(), discipline, true,
                                       recordResponder<nav::NavigationResponseLevelVO>(onAnswer, whileAlive(*this, [this](const auto& f) { onContentFault(f); })));
            bus()->dispatchEvent(request);
        } else {
            onMenuLevelItemTriggered(axis, level);
        }
    } else if (auto discipline = model()->selectedDiscipline()) {
        breadcrumb().set({0}, true);
        // Takes the same way as a tap on the area, the check for a mandatory diagnostic included.
        onMenuDisciplineItemTriggered(discipline);
    } else {
        // The row held nothing to walk to, so the resume ends here and the areas open as on an
        // ordinary entry.
        path().setResuming(false);
        removeBusy();
        toMenuDiscipline();
    }
}

void MenuWalk::recoverFallback() {
    auto* menu = view();
    // Does nothing when the resume has already ended or a screen has come up in the meantime.
    if (!path().resuming() || !menu || menu->navigator->activeScreen()) return;
    removeBusy(whileAlive(*this, [this] {
        unlock();
        // The resume flag is still set here; the start of the transition to the areas clears it.
        toMenuDiscipline();
    }));
}

void MenuWalk::verifyRecoverMode() {
    if (!path().resuming()) return;
    removeBusy();
    // A timeout still pending does no harm to the walk, since recoverFallback() returns as soon as
    // this flag is down.
    path().setResuming(false);
}

void MenuWalk::recoverNavigationBar() {
    path().setMustRecoverBar(false);
    // The selections come before the breadcrumb, which is rebuilt from them.
    path().rebuildSelections(*model());
    // Pages remembered earlier belong to the path before the deep link. The level screen works its
    // page out again when it is next shown.
    path().forgetPages();
    breadcrumb().rebuild(activeScreenId());
}

}  // namespace vindel::mediator
