/*
 * Drives the index app through its screens, from levels to axes and skills to modules, with a
 * module search beside them. The crumb bar and the screen move together: a step forward renames
 * the last crumb, appends a new one and raises a navigation event on the active screen, while a
 * step back fades crumbs out one by one down to a target depth and then raises its event. A school
 * index already carries the data of the next screen, whereas the other kind asks the server at
 * each step and writes the answer into the selected record. Steps that lock the host stay locked
 * on success until the app reports the end of its navigation animation; failures unlock by
 * themselves.
 */
#include "app/mediator/AppHostIndex.h"

#include <algorithm>

#include "app/apps/index/AppIndex.h"
#include "app/apps/index/AppIndexEvent.h"
#include "app/apps/index/NavigationButtons.h"
#include "app/error/ServiceFault.h"
#include "app/business/service/vo/apps/index/IndexRecords.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/navigation/NavigationNodeResponseChildrenVO.h"
#include "app/business/service/vo/navigation/NavigationResponseVO.h"
#include "app/business/service/vo/navigation/NodeVO.h"
#include "app/error/ErrorCodes.h"
#include "app/error/ServerError.h"
#include "app/error/VDLError.h"
#include "app/control/event/IndexEvent.h"
#include "app/control/event/navigation/GetIndexNavigationEvent.h"
#include "app/mediator/AppHostSupport.h"
#include "app/base/EventPayload.h"
#include "app/model/Model.h"
#include "app/view/App.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/ioc/EventMap.h"

namespace vindel::mediator {

using apps::index::AppIndex;
using apps::index::AppIndexEvent;
using business::service::ServiceFault;
using business::service::vo::textOf;
using control::error::VDLError;
using platform::controls::ListCollection;
namespace idx = business::service::vo::apps::index;

namespace {

constexpr const char* kNoIndex = "índice ausente";
constexpr const char* kNotACrumb = "o último item da barra não é um passo do índice";

// The last crumb of the index's bar; null when the item there is of another kind.
apps::index::IndexCrumbPtr lastCrumb(const ListCollection& crumbs) {
    // The bar must not be empty, since the position is length() - 1; callers check the length
    // first.
    return recordIn<apps::index::IndexCrumb>(crumbs.getItemAt(crumbs.length() - 1));
}

}  // namespace

bool AppHostIndex::initialize(brevio::core::BrevioControl* app) {
    auto* index = dynamic_cast<AppIndex*>(app);
    if (!index) return false;
    auto& map = listeners();
    map.addMap(*index, AppIndexEvent::REQUEST_INDEX_SCHOOL_EVENT, this, &AppHostIndex::onAppIndexSchoolRequestLevel);
    map.addMap(*index, AppIndexEvent::REQUEST_INDEX_VINDEL_EVENT, this, &AppHostIndex::onAppIndexVindelRequestLevel);
    map.addMap(*index, AppIndexEvent::SELECT_LEVEL_EVENT, this, &AppHostIndex::onAppIndexToScreenAxisSkills);
    map.addMap(*index, AppIndexEvent::SELECT_SKILL_EVENT, this, &AppHostIndex::onAppIndexToScreenModules);
    map.addMap(*index, AppIndexEvent::SEARCH_MODULE_EVENT, this, &AppHostIndex::onAppIndexToScreenSearchModules);
    map.addMap(*index, AppIndexEvent::SELECT_MODULE_EVENT, this, &AppHostIndex::onAppIndexRequestOpenModule);
    map.addMap(*index, AppIndexEvent::NAVIGATE_ANIMATION_END, this, &AppHostIndex::onAppIndexNavigateAnimationEnd);
    // Starts each index app with no back step running. A flag left over from an app closed in
    // mid-fade would make appIndexStartNavigationBack() refuse every step back.
    appIndexisNavigationBarAnimating = false;
    // The first crumb, whose callback returns to depth 1. addCrumb() looks the app up through
    // topApp(), so the index must already be on top here, or no crumb is added.
    addCrumb(text("btn_navbar_search"), [this] { onAppIndexBackToScreenLevels(); });
    return true;
}

void AppHostIndex::addCrumb(const std::string& label, std::function<void()> triggered) {
    auto* app = dynamic_cast<apps::index::AppIndex*>(topApp());
    // Without an index app on top, or without its bar, the crumb is silently dropped.
    if (!app || !app->navProvider()) return;
    // The bar belongs to the app, which may outlive this role.
    if (triggered) triggered = platform::events::whileAlive(*this, std::move(triggered));
    app->navProvider()->addItem(std::make_shared<apps::index::IndexCrumb>(apps::index::IndexCrumb{label, std::move(triggered)}));
}

void AppHostIndex::raiseOnActiveScreen(const std::string& type) {
    auto* app = dynamic_cast<apps::index::AppIndex*>(topApp());
    if (!app || !app->screenNavigator()) return;
    // The event goes to the screen showing now, so a step must raise it after its data and crumbs
    // are in place.
    if (auto* screen = app->screenNavigator()->activeScreen()) screen->dispatchEventWith(type, true);
}

void AppHostIndex::onAppIndexSchoolRequestLevel(platform::events::Event&) {
    lock();
    showBusy();
    const auto& discipline = model()->selectedDiscipline();
    // Differs from the request of onAppIndexVindelRequestLevel() only in the number passed.
    // Without a selected discipline the code is empty and the request still goes out.
    control::event::IndexEvent request(discipline ? textOf(discipline->Codigo()) : std::string(), 2, indexResponder());
    send(request);
}

void AppHostIndex::onAppIndexVindelRequestLevel(platform::events::Event&) {
    lock();
    showBusy();
    const auto& discipline = model()->selectedDiscipline();
    control::event::IndexEvent request(discipline ? textOf(discipline->Codigo()) : std::string(), 1, indexResponder());
    send(request);
}

// Shared by both level requests, so their answers and faults end the same way.
business::service::ServiceResponderPtr AppHostIndex::indexResponder() {
    return guarded<idx::ClientIndexResponseVO>([this](const std::shared_ptr<idx::ClientIndexResponseVO>& answer) { onIndexResult(answer); },
                                                [this](const ServiceFault& f) { onIndexFault(f); });
}

void AppHostIndex::onIndexResult(const std::shared_ptr<idx::ClientIndexResponseVO>& answer) {
    // The levels belong to the main app, which need not be the top one when the answer arrives.
    auto* app = dynamic_cast<apps::index::AppIndex*>(mainApp());
    // Both lists are required: if either is missing, the app keeps the data it had, and the error
    // is raised only after the overlay has gone and the host is unlocked.
    if (!answer || !answer->LevelsGetter() || !answer->ModulesGetter()) {
        removeBusy([this] {
            unlock();
            raiseLater([] {
                throw control::error::IndexError("[AppMediator.onAppIndexRequestLevel] lista de níveis ou de módulos ausente",
                                                 "IndexNullLevelList");
            });
        });
        return;
    }
    auto& levels = *answer->LevelsGetter();
    // Filters the answer's own vector, and must do so before the collection is built over it. Of a
    // level with items, a null and a level without an item list, only the first remains; a level
    // without that list would have nothing to show on the next screen.
    levels.erase(std::remove_if(levels.begin(), levels.end(),
                                [](const auto& level) { return !level || !level->IndexItensGetter(); }),
                 levels.end());
    if (app) {
        app->setDataProvider(collectionOver(&levels));
        app->setDataProviderAllModules(collectionOver(answer->ModulesGetter().get()));
    }
    // Runs even when the index app has gone, so the lock taken by the request is released either
    // way.
    removeBusy([this] { unlock(); });
}

void AppHostIndex::onIndexFault(const ServiceFault& fault) {
    // The fault is captured by value, because the reference may no longer be valid when the
    // overlay's handler and the later loop turn run.
    removeBusy([this, fault] {
        raiseLater([fault, close = closeOnAlert()] {
            throw control::error::ServerError(fault, close);
        });
    });
    // Does not wait for the overlay, unlike the unlock after a result.
    unlock();
}

void AppHostIndex::onAppIndexToScreenSearchModules(platform::events::Event&) {
    auto* app = dynamic_cast<apps::index::AppIndex*>(topApp());
    if (!app) return;
    try {
        // Set before the crumb is added, so that it is already in force at the insertion.
        if (app->navBar()) app->navBar()->fadeLastOnInsert = true;
        // This crumb has no callback, as it stands for the screen being opened. The one before it
        // keeps its label and its way back: from the levels screen the bar goes from one crumb to
        // two.
        addCrumb(text("btn_navbar_search"), {});
        raiseOnActiveScreen(apps::index::AppIndexEvent::NAVIGATE_TO_SEARCH_MODULE);
    } catch (const std::exception& e) {
        // This step takes no lock of its own, but a failure still leaves the host unlocked.
        unlock();
        raiseLater([message = std::string(e.what())] {
            throw control::error::IndexError("[AppMediator.onAppIndexToScreenSearchModules] " + message, "IndexToScreenModules");
        });
    }
}

void AppHostIndex::onAppIndexRequestOpenModule(platform::events::Event& event) {
    // The index app sends the row's record itself.
    auto item = recordIn<idx::ClientIndexItemResponseVO>(event.data);
    platform::events::WeakRef<view::App> frame = host_.frame();
    try {
        // A row without a record passes an empty module code on to openModule().
        host_.openModule(item ? textOf(item->ModuleNodeCode) : std::string(), [frame] {
            if (auto* f = frame.get()) f->deactivate();
        });
    } catch (const std::exception& e) {
        // Thrown at once, not on a later loop turn as in the other steps, so it reaches whoever
        // dispatched the event.
        throw control::error::IndexError(std::string("[AppMediator.onAppIndexRequestOpenModule] ") + e.what(),
                                         "IndexFailedToOpenModule");
    }
}

// The normal end of a step in either direction: the methods that lock and then navigate rely on
// this event to release the host.
void AppHostIndex::onAppIndexNavigateAnimationEnd(platform::events::Event&) { unlock(); }

// `operation` is kept as a bare pointer until a later loop turn, so it must be a string literal or
// something else that lives that long; both callers pass literals.
void AppHostIndex::raiseIndexInvalidAppType(const char* operation) {
    removeBusy([this, operation] {
        unlock();
        raiseLater([operation] {
            throw control::error::IndexError(std::string("[AppMediator.") + operation + "]", "IndexInvalidAppType");
        });
    });
}

namespace {

using NavigationAnswer = business::service::vo::navigation::NavigationResponseChildrenVO;

// The nodes of an index navigation answer; an empty answer is an error of the answer handler,
// which the request command hands to the request's fault.
const std::vector<std::shared_ptr<business::service::vo::navigation::NavigationNodeResponseChildrenVO>>& nodesOf(
    const std::shared_ptr<NavigationAnswer>& answer, const char* operation) {
    if (!answer || !answer->NavigationsGetter())
        throw VDLError(std::string("[AppMediator.") + operation + "] " + kNullAnswer, 30);
    // The reference points into the answer, so the caller has to keep the answer alive while it
    // walks the nodes.
    return *answer->NavigationsGetter();
}

// A template so that it serves both the answer's nodes and their children. The pointer is not
// owning, and it is null when any link of the chain is missing.
template <class Node>
business::service::vo::navigation::NodeVO* childNodeOf(const Node& node) {
    return node && node->Navigation ? node->Navigation->ChildNode.get() : nullptr;
}

}  // namespace

void AppHostIndex::onAppIndexToScreenAxisSkills(platform::events::Event& event) {
    lock();
    showBusy();
    auto level = recordIn<idx::LevelIndexResponseVO>(event.data);
    auto* app = mainApp();
    // The app's kind decides where the axes come from: this kind asks the server on each
    // selection, while a school index goes straight to the screen with the items its level already
    // holds.
    if (level && dynamic_cast<apps::index::AppIndexVindel*>(app)) {
        control::event::navigation::GetIndexNavigationEvent request(
            -1, level->Level, textOf(level->LevelCode), 3, 4,
            guarded<NavigationAnswer>([this, level](const std::shared_ptr<NavigationAnswer>& v) {
                              // Rebuilds the two-tier answer as index items: the outer nodes
                              // become axes and their children become the skills under them. A
                              // node without data still gives an unnamed entry, so the list keeps
                              // the answer's length and order.
                              idx::LevelIndexResponseVO::Items axes(std::in_place);
                              for (const auto& node : nodesOf(v, "onAppIndexToScreenAxisSkills")) {
                                  auto axis = std::make_shared<idx::ClientIndexItemResponseVO>();
                                  if (auto* n = childNodeOf(node)) axis->ItemName = n->Name;
                                  idx::ClientIndexItemResponseVO::Items skills(std::in_place);
                                  if (node)
                                      for (const auto& child : node->Children) {
                                          auto skill = std::make_shared<idx::ClientIndexItemResponseVO>();
                                          if (auto* c = childNodeOf(child)) {
                                              // navigateToScreenModules() cuts the crumb's label
                                              // at this " - ", so the separator must stay the same
                                              // in both places.
                                              skill->ItemName = textOf(c->Name) + " - " + textOf(c->Description);
                                              // The id that onAppIndexToScreenModules() sends when
                                              // this skill is selected.
                                              skill->ItemId = c->NodeId;
                                          }
                                          skills->push_back(skill);
                                      }
                                  axis->setChildren(std::move(skills));
                                  axes->push_back(axis);
                              }
                              // The selected record is filled before navigating, because
                              // navigateToScreenAxisSkills() reads the axes from it. The captured
                              // pointer keeps the record alive until the answer comes.
                              level->setIndexItens(std::move(axes));
                              navigateToScreenAxisSkills(level);
                          },
                          [this](const ServiceFault& f) { onDefaultRequestFault(f); }));
        send(request);
        return;
    }
    // Reached with no level record or with an app of neither kind; the helper also releases the
    // lock and the overlay taken above.
    if (!level || !dynamic_cast<apps::index::AppIndexSchool*>(app)) {
        raiseIndexInvalidAppType("onAppIndexToScreenAxisSkills");
        return;
    }
    navigateToScreenAxisSkills(level);
}

void AppHostIndex::navigateToScreenAxisSkills(std::shared_ptr<idx::LevelIndexResponseVO> level) {
    // Everything waits until the overlay is gone. On success nothing here unlocks: the host stays
    // locked until the navigation animation ends.
    removeBusy([this, level] {
        // The host unlocks, and the alert tells that the level's axes cannot be shown.
        auto fail = [this](const std::string& cause) {
            unlock();
            raiseLater([message = "[AppMediator.navigateToScreenAxisSkills] " + cause] {
                throw control::error::IndexError(message, "IndexAxisNotFound");
            });
        };
        try {
            auto* app = dynamic_cast<apps::index::AppIndex*>(topApp());
            // The app may have been closed or covered while the request ran, so it is looked up
            // again.
            if (!app || !app->navProvider() || app->navProvider()->length() == 0) return fail(kNoIndex);
            app->setDataProviderSkills(collectionOver(level->IndexItensGetter().get()));
            if (app->navBar()) app->navBar()->fadeLastOnInsert = true;
            // Taken before addCrumb(), after which the new crumb would be the last one.
            auto last = lastCrumb(*app->navProvider());
            if (!last) return fail(kNotACrumb);
            // The crumb turns from a screen title into the choice made: a bar of one becomes, for
            // a level "7", "7" followed by the skills crumb. It keeps its callback, so it still
            // leads back to the levels.
            last->label = textOf(level->LevelName);
            addCrumb(text("btn_navbar_skills"), [this] { onAppIndexBackToScreenAxisSkills(); });
            raiseOnActiveScreen(apps::index::AppIndexEvent::NAVIGATE_TO_AXISSKILLS);
        } catch (const std::exception& e) {
            fail(e.what());
        }
    });
}

void AppHostIndex::onAppIndexToScreenModules(platform::events::Event& event) {
    lock();
    showBusy();
    auto item = recordIn<idx::ClientIndexItemResponseVO>(event.data);
    auto* app = mainApp();
    // As with the axes, this kind of index fetches the modules by the skill's id, while a school
    // index uses the children the item already has.
    if (item && dynamic_cast<apps::index::AppIndexVindel*>(app)) {
        control::event::navigation::GetIndexNavigationEvent request(
            item->ItemId, -1, std::string(), -1, -1,
            guarded<NavigationAnswer>([this, item](const std::shared_ptr<NavigationAnswer>& v) {
                              idx::ClientIndexItemResponseVO::Items modules(std::in_place);
                              for (const auto& node : nodesOf(v, "onAppIndexToScreenModules")) {
                                  auto module = std::make_shared<idx::ClientIndexItemResponseVO>();
                                  if (auto* n = childNodeOf(node)) {
                                      module->ItemName = n->Name;
                                      // The code that onAppIndexRequestOpenModule() later passes
                                      // to the deep link.
                                      module->ModuleNodeCode = n->Code;
                                      module->ItemId = n->NodeId;
                                  }
                                  // The level's name sits on the outer node, so it is filled in
                                  // even when the child node is missing.
                                  if (node) module->LevelName = node->LevelName;
                                  modules->push_back(module);
                              }
                              // Must precede the navigation, which builds the module list from
                              // these children.
                              item->setChildren(std::move(modules));
                              navigateToScreenModules(item);
                          },
                          [this](const ServiceFault& f) { onDefaultRequestFault(f); }));
        send(request);
        return;
    }
    if (!item || !dynamic_cast<apps::index::AppIndexSchool*>(app)) {
        raiseIndexInvalidAppType("onAppIndexToScreenModules");
        return;
    }
    navigateToScreenModules(item);
}

// Mirrors navigateToScreenAxisSkills() one level deeper: the data goes in first, then the last
// crumb is renamed, the new one appended and the screen told to change. The host stays locked on
// success.
void AppHostIndex::navigateToScreenModules(std::shared_ptr<idx::ClientIndexItemResponseVO> item) {
    removeBusy([this, item] {
        // The host unlocks, and the alert tells that the skill's modules cannot be shown.
        auto fail = [this](const std::string& cause) {
            unlock();
            raiseLater([message = "[AppMediator.navigateToScreenModules] " + cause] {
                throw control::error::IndexError(message, "IndexToScreenModules");
            });
        };
        try {
            auto* app = dynamic_cast<apps::index::AppIndex*>(topApp());
            if (!app || !app->navProvider() || app->navProvider()->length() == 0) return fail(kNoIndex);
            auto modules = collectionOver(item->ChildrenGetter().get());
            app->setDataProviderModules(modules);
            app->tempDataProviderModules = modules;
            if (app->navBar()) app->navBar()->fadeLastOnInsert = true;
            const std::string name = textOf(item->ItemName);
            auto last = lastCrumb(*app->navProvider());
            if (!last) return fail(kNotACrumb);
            // Keeps the part before the first " - ": "H1 - Read charts" becomes "H1". A name
            // without the separator is kept whole, as find() then returns npos.
            last->label = name.substr(0, name.find(" - "));
            // Normally the third crumb, which matches the depth 3 its callback returns to.
            addCrumb(text("btn_navbar_modules"), [this] { onAppIndexBackToScreenModules(); });
            raiseOnActiveScreen(apps::index::AppIndexEvent::NAVIGATE_TO_MODULE);
        } catch (const std::exception& e) {
            fail(e.what());
        }
    });
}

void AppHostIndex::onAppIndexBackToScreenLevels() {
    // The number of crumbs to be left when the step back ends; it also selects the label of the
    // last one. The event is kept beside it because it is raised only after the fades.
    appIndexBackNavigationIndex = 1;
    appIndexBackNavigationEvent = apps::index::AppIndexEvent::NAVIGATE_TO_LEVELS;
    appIndexStartNavigationBack();
}

void AppHostIndex::onAppIndexBackToScreenAxisSkills() {
    appIndexBackNavigationIndex = 2;
    appIndexBackNavigationEvent = apps::index::AppIndexEvent::NAVIGATE_BACK_TO_AXISSKILLS;
    appIndexStartNavigationBack();
}

void AppHostIndex::onAppIndexBackToScreenModules() {
    appIndexBackNavigationIndex = 3;
    appIndexBackNavigationEvent = apps::index::AppIndexEvent::NAVIGATE_BACK_TO_MODULE;
    appIndexStartNavigationBack();
}

void AppHostIndex::appIndexStartNavigationBack() {
    auto* app = dynamic_cast<apps::index::AppIndex*>(topApp());
    if (!app || !app->navProvider() || !app->navBar()) return;
    // Refuses a step to the depth already shown, such as a tap on the last crumb, and one started
    // while another is running. Both tests come before lock(), since a refused step has no
    // animation whose end would unlock.
    if (static_cast<int>(app->navProvider()->length()) == appIndexBackNavigationIndex || appIndexisNavigationBarAnimating)
        return;
    lock();
    app->clearSearch();
    // Set before the fade starts, because the fade's callback is what clears it.
    appIndexisNavigationBarAnimating = true;
    app->navBar()->fadeOutLastItem(platform::events::whileAlive(*this, [this] { appIndexNavigateBack(); }));
}

// Runs after each fade and repeats until the target depth is reached. From three crumbs to depth
// 1, the first call leaves two and starts another fade; the second leaves one, renames it and
// raises the event.
void AppHostIndex::appIndexNavigateBack() {
    auto* app = dynamic_cast<apps::index::AppIndex*>(topApp());
    if (!app || !app->navProvider() || app->navProvider()->length() == 0) {
        appIndexisNavigationBarAnimating = false;
        return;
    }
    auto& crumbs = *app->navProvider();
    // The crumb leaves the bar only now that it has faded out.
    crumbs.removeItemAt(crumbs.length() - 1);
    if (static_cast<int>(crumbs.length()) > appIndexBackNavigationIndex && app->navBar()) {
        app->navBar()->fadeOutLastItem(platform::events::whileAlive(*this, [this] { appIndexNavigateBack(); }));
        return;
    }
    // Indexed by target depth minus one, so the order must follow the depths 1, 2 and 3.
    static const char* const labels[] = {"btn_navbar_levels", "btn_navbar_skills", "btn_navbar_modules"};
    appIndexisNavigationBarAnimating = false;
    // The range test keeps the index into the three labels between 0 and 2.
    if (crumbs.length() > 0 && appIndexBackNavigationIndex >= 1 && appIndexBackNavigationIndex <= 3) {
        auto last = lastCrumb(crumbs);
        if (!last) {
            // No screen takes the step back, so none ends it: the host unlocks with the alert.
            unlock();
            raiseLater([] {
                throw VDLError(std::string("[AppMediator.appIndexNavigateBack] ") + kNotACrumb,
                               control::error::ErrorCodes::REFERENCE);
            });
            return;
        }
        // Undoes the renaming of the forward step: back at depth 2, a crumb that read "H1" shows
        // the skills title again.
        last->label = text(labels[appIndexBackNavigationIndex - 1]);
    }
    // The host is still locked here; the end of the screen's animation releases it.
    raiseOnActiveScreen(appIndexBackNavigationEvent);
}

}  // namespace vindel::mediator
