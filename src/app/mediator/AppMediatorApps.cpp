// The host's data handlers of the achievements, task, index and practices apps.

#include <algorithm>

#include "app/apps/academy/AppAcademy.h"
#include "app/apps/achievement/AppAchievement.h"
#include "app/apps/index/AppIndex.h"
#include "app/apps/index/AppIndexEvent.h"
#include "app/apps/index/NavigationButtons.h"
#include "app/apps/task/AppTask.h"
#include "app/apps/task/TaskEvents.h"
#include "app/business/service/ServiceFault.h"
#include "app/business/service/ServiceResponder.h"
#include "app/business/service/vo/apps/academy/PracticeRecords.h"
#include "app/business/service/vo/apps/achievements/AchievementRecords.h"
#include "app/business/service/vo/apps/achievements/AchievementVO.h"
#include "app/business/service/vo/apps/index/IndexRecords.h"
#include "app/business/service/vo/apps/task/TaskRecords.h"
#include "app/business/service/vo/navigation/DisciplinaSerieVO.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/control/error/ErrorCodes.h"
#include "app/control/error/ServerError.h"
#include "app/control/error/VDLError.h"
#include "app/control/event/AchievementInfoEvent.h"
#include "app/control/event/GetAchievementsEvent.h"
#include "app/control/event/IndexEvent.h"
#include "app/control/event/OpenAppEvent.h"
#include "app/control/event/apps/GetTaskEvent.h"
#include "app/control/event/evaluation/Open64EvaluationEvent.h"
#include "app/control/event/navigation/GetIndexNavigationEvent.h"
#include "app/control/event/navigation/GetPracticesEvent.h"
#include "app/business/service/vo/evaluation/EvaluationResponses.h"
#include "app/business/service/vo/navigation/NavigationNodeResponseChildrenVO.h"
#include "app/business/service/vo/navigation/NavigationResponseVO.h"
#include "app/business/service/vo/navigation/NodeVO.h"
#include "app/business/viewer/vo/ViewerVO.h"
#include "app/control/event/user/GetModuleAchievementEvent.h"
#include "app/mediator/AppMediator.h"
#include "app/mediator/EventPayload.h"
#include "app/model/Model.h"
#include "app/view/App.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/events/LifeGuard.h"

namespace vindel::mediator {

using business::service::ServiceFault;
using business::service::vo::textOf;
using control::error::VDLError;
using platform::controls::ListCollection;
namespace ach = business::service::vo::apps::achievements;
namespace idx = business::service::vo::apps::index;
namespace task = business::service::vo::apps::task;
namespace academy = business::service::vo::apps::academy;

namespace {

// Wraps a vector of records for the list controls. The array is new but the records are shared, so
// later changes to a record reach the list while changes to the vector do not. A null vector gives
// an empty collection, and null entries are kept: a vector of three with one null gives length 3.
template <class T>
std::shared_ptr<ListCollection> collectionOver(const std::vector<std::shared_ptr<T>>* items) {
    auto array = std::make_shared<platform::controls::Array>();
    if (items)
        for (const auto& item : *items) array->push_back(item);
    return std::make_shared<ListCollection>(array);
}

constexpr const char* kNullAnswer = "VO de retorno está nulo";

// The last crumb of the index's bar; an item of another kind throws (the caller's error path).
apps::index::IndexCrumbPtr lastCrumb(const ListCollection& crumbs) {
    // crumbs must not be empty, or the index would fall below zero; the callers check the length
    // first. recordIn gives null for an item of another type, and the throw turns that into
    // something a catch of std::exception can report.
    auto last = recordIn<apps::index::IndexCrumb>(crumbs.getItemAt(crumbs.length() - 1));
    if (!last) throw std::bad_any_cast();
    return last;
}

}  // namespace

// ---- Achievements ---------------------------------------------------------------------------------

void AppMediator::onAppAchievementRequestData(platform::events::Event&) {
    // The lock and the overlay set here are undone only by the answer or the fault, so each path
    // through those two has to release them.
    lock();
    showBusy();
    std::vector<std::string> levels;
    if (const auto& discipline = model ? model->selectedDiscipline() : nullptr; discipline && discipline->DisciplinaSeries)
        for (const auto& level : *discipline->DisciplinaSeries)
            if (level) levels.push_back(textOf(level->Codigo()));
    control::event::GetAchievementsEvent request(
        std::move(levels), guarded<ach::ListAchievementResponseVO>(
                               [this](const std::shared_ptr<ach::ListAchievementResponseVO>& result) {
                                   onAppAchievementRequestResult(result);
                               },
                               [this](const ServiceFault& f) {
                                   // No list: the bird's popup asked for is not opened by a later list.
                                   model->showAchievementPopup = false;
                                   onDefaultRequestFault(f);
                               }));
    send(request);
}

// Fills the app with the list and then decides who ends the lock. With a popup pending and a list
// to show, the overlay goes but the host stays locked until onAppAchievementListAnimationFinished
// opens the popup. With a popup pending and nothing to show, the popup opens from here. With none
// pending, the host simply unlocks. If the achievements app is no longer on top, only this second
// part runs.
void AppMediator::onAppAchievementRequestResult(const std::shared_ptr<ach::ListAchievementResponseVO>& result) {
    auto* app = dynamic_cast<apps::achievement::AppAchievement*>(topApp());
    bool slidesIn = false;  // the list slides in, and the end of that opens a pending popup
    if (app) {
        // Throwing from the answer handler ends in the request's fault handler, which clears the
        // pending popup, removes the overlay and unlocks.
        if (!result) throw VDLError("Objeto 'ListarConquistasRespostaVO' está nulo!", 10);
        // A won level stored in the model takes precedence; failing that, the level of the
        // logged-in user is looked up. With IdNivel 7 in loginData and levels 6 and 7 in the
        // discipline, levelCode becomes the Codigo of the second. Without a match it stays empty.
        std::string levelCode = model->wonAchievementIdLevel.value_or(std::string());
        if (levelCode.empty()) {
            const auto& discipline = model->selectedDiscipline();
            const int grade = model->loginData ? model->loginData->IdNivel() : 0;
            if (discipline && discipline->DisciplinaSeries)
                for (const auto& level : *discipline->DisciplinaSeries)
                    if (level && level->IdNivel() == grade) {
                        levelCode = textOf(level->Codigo());
                        break;
                    }
        }
        app->levelCode = levelCode;
        app->setDataProvider(collectionOver(&result->AchievementsLevels));
        slidesIn = !result->AchievementsLevels.empty();
    }
    if (model->showAchievementPopup && !slidesIn) {
        // No list to slide in: the pending popup opens now, or the host unlocks without it.
        model->showAchievementPopup = false;
        // A copy of the pointer travels with the callback, so a later change of the model's
        // selection does not alter what is opened.
        auto achievement = model->selectedAchievement;
        removeBusy([this, achievement] {
            if (achievement) onAppAchievementInformationTriggered(achievement);
            else unlock();
        });
        return;
    }
    if (model->showAchievementPopup) removeBusy();
    else removeBusy([this] { unlock(); });
}

void AppMediator::onAppAchievementListAnimationFinished(platform::events::Event&) {
    if (!model->showAchievementPopup) return;
    // Cleared before opening, so a second end of animation cannot open the popup again.
    model->showAchievementPopup = false;
    auto achievement = model->selectedAchievement;
    onAppAchievementInformationTriggered(achievement);
}

void AppMediator::onAppAchievementInformationTriggered(const std::shared_ptr<ach::AchievementVO>& achievement) {
    lock();
    // Read when the request is made, so a change of the model before the answer has no effect.
    // Navigation needs both an empty won level here and an unblocked module in the answer: a
    // stored level of "L1" rules it out whatever ModuleBlocked says.
    const bool navigation = model->wonAchievementIdLevel.value_or(std::string()).empty();
    showBusy();
    control::event::user::GetModuleAchievementEvent request(
        achievement ? textOf(achievement->ObjectCode) : std::string(),
        guarded<ach::ModuleAchievementResponseVO>(
            [this, navigation](const std::shared_ptr<ach::ModuleAchievementResponseVO>& answer) {
                          platform::events::EventDispatcher* bus = dispatcher;
                          removeBusy([this, bus, answer, navigation] {
                              // The host is unlocked before either outcome, so neither the alert
                              // nor the popup opens over a locked frame.
                              unlock();
                              if (!answer) {
                                  raiseLater([] {
                                      throw VDLError(std::string("[AppMediator.onAppAchievementInformationTriggered] ") +
                                                         kNullAnswer, 30);
                                  });
                                  return;
                              }
                              control::event::AchievementInfoEvent info(answer, navigation && !answer->ModuleBlocked);
                              if (bus) bus->dispatchEvent(info);
                          });
            },
            [this](const ServiceFault& f) { onDefaultRequestFault(f); }));
    send(request);
}

void AppMediator::onAppAchievementShowModule(const std::shared_ptr<ach::AchievementVO>& achievement) {
    if (hasAppPopups()) return;
    if (!achievement || textOf(achievement->ObjectCode).empty()) return;
    // The frame is captured weakly because the callback below runs when the menu chooses to call
    // it, and the frame may be gone by then.
    platform::events::WeakRef<view::App> frame = view_;
    try {
        openMenuModule(textOf(achievement->ObjectCode), [frame] {
            if (auto* f = frame.get()) f->deactivate();
        });
    } catch (const std::exception& e) {
        // Text and close handler are made ready now because the exception object is gone when the
        // thrower runs; dismissing the alert closes the app.
        raiseAfterBusy([message = std::string(e.what()), close = whileAlive(*this, [this] { onPopupClose(); })] {
            throw VDLError("[AppMediator.onAppAchievementShowModule] " + message, "OpenModuleDirect", close);
        });
    }
}

// ---- Tasks ----------------------------------------------------------------------------------------

void AppMediator::onAppTaskRequest(platform::events::Event& event) {
    lock();
    showBusy();
    apps::task::TaskSearchData search;
    if (auto* d = payloadAs<apps::task::TaskSearchData>(event.data)) search = *d;
    control::event::apps::GetTaskEvent request(
        search.history, search.startDate, search.deliveryDate,
        guarded<task::ListTasksResponseVO>([this](const std::shared_ptr<task::ListTasksResponseVO>& vo) { onAppTaskResult(vo); },
                                           [this](const ServiceFault& f) { onDefaultRequestFault(f); }));
    send(request);
}

void AppMediator::onAppTaskResult(const std::shared_ptr<task::ListTasksResponseVO>& vo) {
    auto* app = dynamic_cast<apps::task::AppTask*>(mainApp());
    // With the task app gone the answer is dropped, yet the overlay and the lock are still
    // released at the end.
    if (app) {
        if (!vo) {
            removeBusy([this] {
                unlock();
                raiseLater([] { throw control::error::TaskError(std::string("[AppMediator.onAppTaskResult] ") + kNullAnswer, "TaskResult"); });
            });
            return;
        }
        const auto& tasks = vo->NavigationsGetter();
        app->setDataProvider(collectionOver(tasks.get()));
        // A missing server time (NaN) or 0 falls back to the device's clock.
        const double serverNow = vo->DateTimeNow;
        const double now = (serverNow == serverNow && serverNow != 0) ? serverNow : nowMs();
        app->setDataTimeNow(now);
        int unviewed = 0;
        // Counts tasks that are neither seen nor expired, against the same now the app was given.
        // With now at 1000, an unseen task ending at 1100 adds 1; an unseen one ending at 900, a
        // seen one and a null entry each add 0.
        if (tasks)
            for (const auto& t : *tasks) unviewed += t && !t->Viewed && t->EndDate > now;
        model->unviewedTasks = unviewed;
    }
    removeBusy([this] { unlock(); });
}

void AppMediator::onAppTaskVisualized(platform::events::Event& event) {
    // Comes before the record test, so the event stops here even when its data cannot be used.
    event.stopImmediatePropagation();
    auto module = recordIn<task::GroupedTaskVO>(event.data);
    if (!module) return;
    try {
        if (module->Code) model->navigationModuleCode = module->Code;
        // Two launch routes. LevelModule 2 sends the text to the server through openViewerApp;
        // LevelModule 3 puts the text in the model for app 17, with vindelQuilloType 4 if
        // HomeworkTypeId is 2 and 1 otherwise. The model must be filled before openExternalApp,
        // which may send the open event at once.
        if (module->LevelModule < 3) {
            openViewerApp(textOf(module->Base64), 32);
            return;
        }
        model->quilloData = textOf(module->Base64);
        model->vindelQuilloType = module->HomeworkTypeId == 2 ? 4 : 1;
        openExternalApp(17);
    } catch (const std::exception& e) {
        // Launch data written before the failure would otherwise be left for the next launch to
        // pick up.
        model->clearPendingLaunch();
        // Reported to analytics only; the task app stays open.
        raiseAfterBusy([message = std::string(e.what())] {
            throw control::error::NotificationError("[AppMediator.onAppTaskVisualized] " + message, "TaskVisualized", {},
                                                    false);
        });
    }
}

namespace {
// A launch whose app the catalogue lacks, told as the content opener tells it; raised on a later
// turn, so that no handler of the tap turns it into another error.
std::function<void()> missingApp(const char* operation, int id) {
    // The text is built now and owned by the returned function, so operation need not live until
    // the throw. For openPractice and 17 it reads "[AppMediator.openPractice] app 17 ausente do
    // catálogo".
    return [text = std::string("[AppMediator.") + operation + "] app " + std::to_string(id) + " ausente do catálogo"] {
        throw VDLError(text, std::string(control::error::ErrorCodes::OPEN_CONTENT));
    };
}
}  // namespace

void AppMediator::openExternalApp(int id) {
    if (!model->apps || !model->apps->count(id)) {
        // Nothing to launch: its launch data may not wait for another launch.
        model->clearPendingLaunch();
        model->currentViewerEvalVO.reset();
        raiseLater(missingApp("openExternalApp", id));
        return;
    }
    control::event::OpenAppEvent open(model->apps->at(id), {0, 0});
    send(open);
}

// Opens the evaluation behind a launch text in the external viewer app (app 14), with the launch
// record the viewer reads from Model.currentViewerEvalVO.
void AppMediator::openViewerApp(const std::string& b64, int indicationType) {
    showBusy();
    control::event::evaluation::Open64EvaluationEvent request(
        b64, guarded<business::service::vo::evaluation::Open64ResponseVO>(
                 [this, indicationType](const std::shared_ptr<business::service::vo::evaluation::Open64ResponseVO>& answer) {
                               if (!answer) {
                                   raiseAfterBusy([] {
                                       throw VDLError(std::string("[AppMediator.openViewerApp] ") + kNullAnswer,
                                                      std::string(control::error::ErrorCodes::OPEN_CONTENT));
                                   });
                                   return;
                               }
                               auto record = std::make_shared<business::viewer::vo::ViewerEvaluationVO>();
                               record->ContentTypeId = 29;
                               record->EvaluationId = answer->EvaluationId;
                               record->EvaluationTypeId = 3;
                               record->LevelIdentifier = std::string();
                               record->ModuleIdentifier = std::string();
                               record->indicationType = indicationType;
                               record->UserIndicationNodeId = answer->UserIndicationNodeId;
                               // Has to be in the model before openExternalApp runs; if app 14 is
                               // missing from the catalogue, that method takes the record out
                               // again.
                               model->currentViewerEvalVO = record;
                               removeBusy([this] { openExternalApp(14); });
                 },
                 [this](const ServiceFault& f) {
                               // Only the fault's message is carried over, in an error without a
                               // close handler, so unlike onDefaultRequestFault this one does not
                               // ask for the app to be closed.
                               raiseAfterBusy([message = f.message] { throw std::runtime_error(message); });
                 }));
    send(request);
}

// ---- Index ----------------------------------------------------------------------------------------

void AppMediator::addCrumb(const std::string& label, std::function<void()> triggered) {
    // Does nothing when the index is not the top app or has no crumb list yet; callers get no sign
    // of it.
    auto* app = dynamic_cast<apps::index::AppIndex*>(topApp());
    if (!app || !app->navProvider()) return;
    app->navProvider()->addItem(std::make_shared<apps::index::IndexCrumb>(apps::index::IndexCrumb{label, std::move(triggered)}));
}

void AppMediator::raiseOnActiveScreen(const std::string& type) {
    auto* app = dynamic_cast<apps::index::AppIndex*>(topApp());
    if (!app || !app->screenNavigator()) return;
    // The event goes to the screen showing at this moment, so data for the next screen has to be
    // set before this call.
    if (auto* screen = app->screenNavigator()->activeScreen()) screen->dispatchEventWith(type, true);
}

// Differs from the Vindel variant only in the number 2 passed to the request in place of 1; both
// answers arrive in onIndexResult through indexResponder.
void AppMediator::onAppIndexSchoolRequestLevel(platform::events::Event&) {
    lock();
    showBusy();
    const auto& discipline = model->selectedDiscipline();
    control::event::IndexEvent request(discipline ? textOf(discipline->Codigo()) : std::string(), 2, indexResponder());
    send(request);
}

void AppMediator::onAppIndexVindelRequestLevel(platform::events::Event&) {
    lock();
    showBusy();
    const auto& discipline = model->selectedDiscipline();
    control::event::IndexEvent request(discipline ? textOf(discipline->Codigo()) : std::string(), 1, indexResponder());
    send(request);
}

business::service::ServiceResponderPtr AppMediator::indexResponder() {
    return guarded<idx::ClientIndexResponseVO>([this](const std::shared_ptr<idx::ClientIndexResponseVO>& answer) { onIndexResult(answer); },
                                                [this](const ServiceFault& f) { onIndexFault(f); });
}

void AppMediator::onIndexResult(const std::shared_ptr<idx::ClientIndexResponseVO>& answer) {
    auto* app = dynamic_cast<apps::index::AppIndex*>(mainApp());
    // Both lists are required, even if the index app has gone; a missing one is reported instead
    // of shown as empty.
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
    // A reference into the answer, so the clean-up changes the answer itself. It must precede
    // collectionOver, which copies the entries: A, null and a level without items leave just A.
    auto& levels = *answer->LevelsGetter();
    levels.erase(std::remove_if(levels.begin(), levels.end(),
                                [](const auto& level) { return !level || !level->IndexItensGetter(); }),
                 levels.end());
    if (app) {
        app->setDataProvider(collectionOver(&levels));
        app->setDataProviderAllModules(collectionOver(answer->ModulesGetter().get()));
    }
    removeBusy([this] { unlock(); });
}

void AppMediator::onIndexFault(const ServiceFault& fault) {
    removeBusy([this, fault] {
        raiseLater([fault, close = whileAlive(*this, [this] { onPopupClose(); })] {
            throw control::error::ServerError(fault, close);
        });
    });
    // Called outside the overlay's callback, so the frame is unlocked without waiting for the
    // overlay; the error still comes after, on a later turn.
    unlock();
}

void AppMediator::onAppIndexToScreenSearchModules(platform::events::Event&) {
    auto* app = dynamic_cast<apps::index::AppIndex*>(topApp());
    if (!app) return;
    try {
        // Set before addCrumb because it governs the insertion that follows.
        if (app->navBar()) app->navBar()->fadeLastOnInsert = true;
        addCrumb(text("btn_navbar_search"), {});
        raiseOnActiveScreen(apps::index::AppIndexEvent::NAVIGATE_TO_SEARCH_MODULE);
    } catch (const std::exception& e) {
        unlock();
        raiseLater([message = std::string(e.what())] {
            throw control::error::IndexError("[AppMediator.onAppIndexToScreenSearchModules] " + message, "IndexToScreenModules");
        });
    }
}

void AppMediator::onAppIndexRequestOpenModule(platform::events::Event& event) {
    // The index app sends the row's record itself.
    auto item = recordIn<idx::ClientIndexItemResponseVO>(event.data);
    platform::events::WeakRef<view::App> frame = view_;
    try {
        openMenuModule(item ? textOf(item->ModuleNodeCode) : std::string(), [frame] {
            if (auto* f = frame.get()) f->deactivate();
        });
    } catch (const std::exception& e) {
        // Unlike its neighbours, this error is thrown at once into the dispatch of the event; no
        // lock or overlay was taken here that would need releasing first.
        throw control::error::IndexError(std::string("[AppMediator.onAppIndexRequestOpenModule] ") + e.what(),
                                         "IndexFailedToOpenModule");
    }
}

// Counterpart of the lock taken when a step forward or back begins. The successful paths of both
// navigateToScreen methods and of appIndexNavigateBack leave the host locked and count on this
// handler to release it.
void AppMediator::onAppIndexNavigateAnimationEnd(platform::events::Event&) { unlock(); }

// operation is carried as a bare pointer into a later turn of the loop, so it must be a string
// literal or otherwise outlive that turn.
void AppMediator::raiseIndexInvalidAppType(const char* operation) {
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
    // The result is a reference into the answer, so the caller has to hold the answer while it
    // loops; both request handlers do so through their parameter v.
    if (!answer || !answer->NavigationsGetter())
        throw VDLError(std::string("[AppMediator.") + operation + "] " + kNullAnswer, 30);
    return *answer->NavigationsGetter();
}

// Gives a borrowed pointer, null when the node, its Navigation or the ChildNode is missing. It is
// valid as long as the node is kept.
template <class Node>
business::service::vo::navigation::NodeVO* childNodeOf(const Node& node) {
    return node && node->Navigation ? node->Navigation->ChildNode.get() : nullptr;
}

}  // namespace

// For the Vindel index the axes and their skills are fetched and written into the level's own
// record; the School index is expected to have them in the record already and goes straight on.
// Anything else, a missing record included, is reported as an invalid app type.
void AppMediator::onAppIndexToScreenAxisSkills(platform::events::Event& event) {
    lock();
    showBusy();
    auto level = recordIn<idx::LevelIndexResponseVO>(event.data);
    auto* app = mainApp();
    if (level && dynamic_cast<apps::index::AppIndexVindel*>(app)) {
        control::event::navigation::GetIndexNavigationEvent request(
            -1, level->Level, textOf(level->LevelCode), 3, 4,
            guarded<NavigationAnswer>([this, level](const std::shared_ptr<NavigationAnswer>& v) {
                              // Engaged from the start, so an answer without nodes gives an empty
                              // list and not an absent one.
                              idx::LevelIndexResponseVO::Items axes(std::in_place);
                              for (const auto& node : nodesOf(v, "onAppIndexToScreenAxisSkills")) {
                                  auto axis = std::make_shared<idx::ClientIndexItemResponseVO>();
                                  // An entry without a child node is still added, just without a
                                  // name, so the list keeps one row per node.
                                  if (auto* n = childNodeOf(node)) axis->ItemName = n->Name;
                                  idx::ClientIndexItemResponseVO::Items skills(std::in_place);
                                  if (node)
                                      for (const auto& child : node->Children) {
                                          auto skill = std::make_shared<idx::ClientIndexItemResponseVO>();
                                          if (auto* c = childNodeOf(child)) {
                                              // navigateToScreenModules depends on this separator:
                                              // a skill named H1 with description Read becomes "H1
                                              // - Read" here and is cut back to "H1" for the
                                              // crumb.
                                              skill->ItemName = textOf(c->Name) + " - " + textOf(c->Description);
                                              // ItemId is what onAppIndexToScreenModules later
                                              // sends to fetch the modules of this skill.
                                              skill->ItemId = c->NodeId;
                                          }
                                          skills->push_back(skill);
                                      }
                                  axis->setChildren(std::move(skills));
                                  axes->push_back(axis);
                              }
                              // The record is the one that came with the event, so the fetched
                              // items stay on it; navigateToScreenAxisSkills reads them back from
                              // there.
                              level->setIndexItens(std::move(axes));
                              navigateToScreenAxisSkills(level);
                          },
                          [this](const ServiceFault& f) { onDefaultRequestFault(f); }));
        send(request);
        return;
    }
    if (!level || !dynamic_cast<apps::index::AppIndexSchool*>(app)) {
        raiseIndexInvalidAppType("onAppIndexToScreenAxisSkills");
        return;
    }
    navigateToScreenAxisSkills(level);
}

// Moves the index one screen forward once the overlay is gone. The order counts: data for the new
// screen, then the present crumb's label, then the new crumb, and the event to the active screen
// last. On success the host stays locked until onAppIndexNavigateAnimationEnd; on failure the
// catch unlocks, as no animation will end.
void AppMediator::navigateToScreenAxisSkills(std::shared_ptr<idx::LevelIndexResponseVO> level) {
    removeBusy([this, level] {
        try {
            auto* app = dynamic_cast<apps::index::AppIndex*>(topApp());
            if (!app || !app->navProvider() || app->navProvider()->length() == 0) throw std::runtime_error("índice ausente");
            app->setDataProviderSkills(collectionOver(level->IndexItensGetter().get()));
            if (app->navBar()) app->navBar()->fadeLastOnInsert = true;
            auto last = lastCrumb(*app->navProvider());
            // The crumb being left takes the name of what was chosen, here the level's name, and
            // the general skills label goes on the new last crumb. appIndexNavigateBack puts the
            // general label back.
            last->label = textOf(level->LevelName);
            addCrumb(text("btn_navbar_skills"), [this] { onAppIndexBackToScreenAxisSkills(); });
            raiseOnActiveScreen(apps::index::AppIndexEvent::NAVIGATE_TO_AXISSKILLS);
        } catch (const std::exception& e) {
            unlock();
            raiseLater([message = std::string(e.what())] {
                throw control::error::IndexError("[AppMediator.navigateToScreenAxisSkills] " + message, "IndexAxisNotFound");
            });
        }
    });
}

void AppMediator::onAppIndexToScreenModules(platform::events::Event& event) {
    lock();
    showBusy();
    auto item = recordIn<idx::ClientIndexItemResponseVO>(event.data);
    auto* app = mainApp();
    if (item && dynamic_cast<apps::index::AppIndexVindel*>(app)) {
        control::event::navigation::GetIndexNavigationEvent request(
            item->ItemId, -1, std::string(), -1, -1,
            guarded<NavigationAnswer>([this, item](const std::shared_ptr<NavigationAnswer>& v) {
                              idx::ClientIndexItemResponseVO::Items modules(std::in_place);
                              for (const auto& node : nodesOf(v, "onAppIndexToScreenModules")) {
                                  auto module = std::make_shared<idx::ClientIndexItemResponseVO>();
                                  if (auto* n = childNodeOf(node)) {
                                      module->ItemName = n->Name;
                                      module->ModuleNodeCode = n->Code;
                                      module->ItemId = n->NodeId;
                                  }
                                  // Taken from the node and not from its child node, so a row can
                                  // have a level name even when its other fields are empty.
                                  if (node) module->LevelName = node->LevelName;
                                  modules->push_back(module);
                              }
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

void AppMediator::navigateToScreenModules(std::shared_ptr<idx::ClientIndexItemResponseVO> item) {
    removeBusy([this, item] {
        try {
            auto* app = dynamic_cast<apps::index::AppIndex*>(topApp());
            if (!app || !app->navProvider() || app->navProvider()->length() == 0) throw std::runtime_error("índice ausente");
            auto modules = collectionOver(item->ChildrenGetter().get());
            app->setDataProviderModules(modules);
            app->tempDataProviderModules = modules;
            if (app->navBar()) app->navBar()->fadeLastOnInsert = true;
            const std::string name = textOf(item->ItemName);
            auto last = lastCrumb(*app->navProvider());
            // Keeps the part before the first separator: "H1 - Read" gives "H1". With no separator
            // find returns npos and substr keeps the whole name.
            last->label = name.substr(0, name.find(" - "));
            addCrumb(text("btn_navbar_modules"), [this] { onAppIndexBackToScreenModules(); });
            raiseOnActiveScreen(apps::index::AppIndexEvent::NAVIGATE_TO_MODULE);
        } catch (const std::exception& e) {
            unlock();
            raiseLater([message = std::string(e.what())] {
                throw control::error::IndexError("[AppMediator.navigateToScreenModules] " + message, "IndexToScreenModules");
            });
        }
    });
}

// The number is the count of crumbs to be left: 1 for levels, 2 for skills, 3 for modules. It also
// picks the label that appIndexNavigateBack restores, so the three values and its table belong
// together.
void AppMediator::onAppIndexBackToScreenLevels() {
    appIndexBackNavigationIndex = 1;
    appIndexBackNavigationEvent = apps::index::AppIndexEvent::NAVIGATE_TO_LEVELS;
    appIndexStartNavigationBack();
}

void AppMediator::onAppIndexBackToScreenAxisSkills() {
    appIndexBackNavigationIndex = 2;
    appIndexBackNavigationEvent = apps::index::AppIndexEvent::NAVIGATE_BACK_TO_AXISSKILLS;
    appIndexStartNavigationBack();
}

void AppMediator::onAppIndexBackToScreenModules() {
    appIndexBackNavigationIndex = 3;
    appIndexBackNavigationEvent = apps::index::AppIndexEvent::NAVIGATE_BACK_TO_MODULE;
    appIndexStartNavigationBack();
}

void AppMediator::appIndexStartNavigationBack() {
    auto* app = dynamic_cast<apps::index::AppIndex*>(topApp());
    if (!app || !app->navProvider() || !app->navBar()) return;
    // Nothing to do when the crumb count already matches the target, and while crumbs are fading
    // no second chain of fades may start.
    if (static_cast<int>(app->navProvider()->length()) == appIndexBackNavigationIndex || appIndexisNavigationBarAnimating)
        return;
    lock();
    app->clearSearch();
    appIndexisNavigationBarAnimating = true;
    app->navBar()->fadeOutLastItem([this] { appIndexNavigateBack(); });
}

// Runs once per faded crumb and comes back through the next fade. With three crumbs and target 1,
// the first run removes one, finds 2 > 1 and fades again; the second leaves 1, restores the levels
// label and raises the stored event.
void AppMediator::appIndexNavigateBack() {
    auto* app = dynamic_cast<apps::index::AppIndex*>(topApp());
    if (!app || !app->navProvider() || app->navProvider()->length() == 0) {
        appIndexisNavigationBarAnimating = false;
        return;
    }
    auto& crumbs = *app->navProvider();
    crumbs.removeItemAt(crumbs.length() - 1);
    if (static_cast<int>(crumbs.length()) > appIndexBackNavigationIndex && app->navBar()) {
        app->navBar()->fadeOutLastItem([this] { appIndexNavigateBack(); });
        return;
    }
    static const char* const labels[] = {"btn_navbar_levels", "btn_navbar_skills", "btn_navbar_modules"};
    // The range test protects the lookup in the three-entry table, and the length test protects
    // lastCrumb.
    if (crumbs.length() > 0 && appIndexBackNavigationIndex >= 1 && appIndexBackNavigationIndex <= 3) {
        auto last = lastCrumb(crumbs);
        last->label = text(labels[appIndexBackNavigationIndex - 1]);
    }
    // Cleared before the event, so a handler that asks for another step back is not refused.
    appIndexisNavigationBarAnimating = false;
    raiseOnActiveScreen(appIndexBackNavigationEvent);
}

// ---- Practices ------------------------------------------------------------------------------------

void AppMediator::onAppAcademyRequestPractices(platform::events::Event&) {
    lock();
    showBusy();
    try {
        control::event::navigation::GetPracticesEvent request(
            guarded<academy::PracticeResponseVO>(
                [this](const std::shared_ptr<academy::PracticeResponseVO>& result) { onAppAcademyRequestPracticesResult(result); },
                [this](const ServiceFault& f) { onDefaultRequestFault(f); }));
        send(request);
    } catch (const std::exception& e) {
        raisePracticesError("onAppAcademyRequestPractices", e.what());
    }
}

// The alert closes the app; the host unlocks with it.
void AppMediator::raisePracticesError(const char* operation, const std::string& message) {
    // The operation name goes into the string right here, so unlike raiseIndexInvalidAppType
    // nothing borrowed is kept for the later turn.
    raiseAfterBusy([text = std::string("[AppMediator.") + operation + "] " + message,
                    close = whileAlive(*this, [this] { onPopupClose(); })] {
        throw control::error::AchievementError(text, "AchievementData", close);
    });
}

void AppMediator::onAppAcademyRequestPracticesResult(const std::shared_ptr<academy::PracticeResponseVO>& result) {
    auto* app = dynamic_cast<apps::academy::AppAcademy*>(mainApp());
    // Tested before the app is looked at, so a missing answer is reported even after the app has
    // gone; onAppTaskResult stays silent in that case.
    if (!result) {
        removeBusy([this] {
            unlock();
            raiseLater([] {
                throw control::error::IndexError(std::string("[AppMediator.onAppAcademyRequestPracticesResult] ") + kNullAnswer,
                                                 "IndexNullLevelList");
            });
        });
        return;
    }
    if (app) {
        app->todayIndex = result->TodayIndex;
        app->setDataProvider(collectionOver(result->PracticesGetter().get()));
    }
    removeBusy([this] { unlock(); });
}

void AppMediator::onAppAcademyOpenPractice(platform::events::Event& event) {
    // openPractice has to take this overlay down on each of its paths; if it throws,
    // raisePracticesError does.
    showBusy();
    try {
        openPractice(recordIn<academy::PracticeVO>(event.data));
    } catch (const std::exception& e) {
        raisePracticesError("onAppAcademyOpenPractice", e.what());
    }
}

void AppMediator::openPractice(std::shared_ptr<academy::PracticeVO> practice) {
    // A missing practice counts as type 0. The branches below read the practice without a test, so
    // they rely on 0 not being one of the three type constants.
    const int type = practice ? practice->idEvaluationType : 0;
    if (type == academy::PracticeVO::PRACTIVE_EVALUATION_TYPE_3_TO_9_YEARS ||
        type == academy::PracticeVO::PRACTIVE_EVALUATION_TYPE_3_TO_9_YEARS_ERROR_HANDLING) {
        // Launch data goes into the model before the overlay callback opens app 17, which may run
        // as soon as removeBusy is called.
        model->quilloData = textOf(practice->Base64);
        model->vindelQuilloType = 1;
        model->isVindelQuilloPractice = true;
        std::shared_ptr<model::Model> m = model;
        platform::events::EventDispatcher* bus = dispatcher;
        removeBusy([m, bus] {
            if (m->apps && m->apps->count(17) && bus) {
                control::event::OpenAppEvent open(m->apps->at(17), {0, 0});
                bus->dispatchEvent(open);
            } else {
                m->clearPendingLaunch();
                raiseLater(missingApp("openPractice", 17));
            }
        });
        return;
    }
    if (type == academy::PracticeVO::PRACTIVE_EVALUATION_TYPE_1_AND_2_YEARS) {
        // openViewerApp shows the overlay again and removes it with its own answer, so no removal
        // is needed here.
        openViewerApp(textOf(practice->Base64), 34);
        return;
    }
    removeBusy();  // any other type opens nothing
}

}  // namespace vindel::mediator
