#include "app/mediator/AbstractMediator.h"

#include <cassert>
#include <optional>
#include <vector>
#include <typeinfo>

#include "app/business/service/ServiceResponder.h"
#include "app/business/service/vo/navigation/AncestryRecords.h"
#include "app/business/service/vo/navigation/DisciplinaSerieEixoVO.h"
#include "app/business/service/vo/navigation/DisciplinaSerieVO.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/navigation/HabilidadeVO.h"
#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/business/service/vo/navigation/NavigationResponseVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/error/ServerError.h"
#include "app/error/VDLError.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/navigation/GetLevelsEvent.h"
#include "app/control/event/navigation/GetModuleAncestryEvent.h"
#include "app/base/Trace.h"
#include "app/model/Model.h"
#include "app/settings/RecoverSettings.h"
#include "app/tracker/Tracker.h"
#include "app/view/panels/BusyPanel.h"
#include "platform/controls/FocusManager.h"
#include "platform/controls/PopUpManager.h"
#include "platform/controls/StageService.h"
#include "platform/display/Stage.h"
#include "platform/ioc/Container.h"

namespace vindel::mediator {

namespace nav = business::service::vo::navigation;
using platform::display::Stage;
using view::panels::BusyPanel;

namespace {

// The overlay of one stage, shared by every mediator. While it is off the popup layer the holder
// owns it; on the layer, the layer does and the holder keeps a weak reference.
struct SharedBusy {
    explicit SharedBusy(Stage&) : parked(std::make_unique<BusyPanel>()), panel(parked.get()) {}
    std::unique_ptr<BusyPanel> parked;
    platform::events::WeakRef<BusyPanel> panel;
};

SharedBusy& sharedBusy(Stage& stage) {
    auto& shared = platform::controls::stageService<SharedBusy>(stage);
    if (!shared.panel && !shared.parked) {  // disposed by someone else: start over
        shared.parked = std::make_unique<BusyPanel>();
        shared.panel = shared.parked.get();
    }
    return shared;
}

// Takes the overlay off the popup layer (when it is there) and back into the holder.
void park(Stage& stage) {
    auto& shared = sharedBusy(stage);
    BusyPanel* p = shared.panel.get();
    auto& popups = platform::controls::PopUpManager::forStage(stage);
    if (!p || !popups.isPopUp(p)) return;
    std::unique_ptr<platform::display::DisplayObject> back = popups.removePopUp(*p);
    shared.parked.reset(static_cast<BusyPanel*>(back.release()));
}

nav::NodeVO& childNodeOf(nav::NavigationNodeResponseVO& node) {
    if (!node.Navigation) node.Navigation = std::make_shared<nav::NavigationVO>();
    if (!node.Navigation->ChildNode) node.Navigation->ChildNode = std::make_shared<nav::NodeVO>();
    return *node.Navigation->ChildNode;
}

constexpr const char* kDeepLinkPrefix = "[AppMediator.openMenuModule] ";

// The five selections as a deep link found them. The link rewrites them in place before it knows
// that the module can be reached; when it cannot, they are put back, so the screen the pupil stays
// on still has its own selections.
class SelectionsBefore {
public:
    explicit SelectionsBefore(model::Model& m)
        : discipline_(m.selectedDiscipline()), axis_(m.selectedAxis()), skill_(m.selectedSkill()),
          level_(m.selectedLevel()), module_(m.selectedModule()) {
        for (nav::NavigationNodeResponseVO* node : nodes()) blocks_.push_back(Block::of(node));
    }

    void restore(model::Model& m) const {
        for (const Block& b : blocks_) b.restore();
        // Set again even where the record is the same: the breadcrumb entries read the names.
        m.selectedDiscipline(discipline_);
        m.selectedAxis(axis_);
        m.selectedSkill(skill_);
        m.selectedLevel(level_);
        m.selectedModule(module_);
    }

private:
    struct Block {
        nav::NavigationNodeResponseVO* node = nullptr;  // kept alive by the pointers above
        std::shared_ptr<nav::NavigationVO> navigation;
        std::optional<nav::NavigationVO> navigationCopy;
        std::shared_ptr<nav::NodeVO> child;
        std::optional<nav::NodeVO> childCopy;

        static Block of(nav::NavigationNodeResponseVO* node) {
            Block b{node};
            if (!node || !node->Navigation) return b;
            b.navigation = node->Navigation;
            b.navigationCopy = *node->Navigation;
            b.child = node->Navigation->ChildNode;
            if (b.child) b.childCopy = *b.child;
            return b;
        }
        void restore() const {
            if (!node) return;
            node->Navigation = navigation;
            if (!navigation) return;
            *navigation = *navigationCopy;
            navigation->ChildNode = child;
            if (child) *child = *childCopy;
        }
    };

    std::vector<nav::NavigationNodeResponseVO*> nodes() const {
        return {discipline_.get(), axis_.get(), skill_.get(), level_.get(), module_.get()};
    }

    std::shared_ptr<nav::DisciplinaVO> discipline_;
    std::shared_ptr<nav::DisciplinaSerieEixoVO> axis_;
    std::shared_ptr<nav::HabilidadeVO> skill_;
    std::shared_ptr<nav::DisciplinaSerieVO> level_;
    std::shared_ptr<nav::ModuloVO> module_;
    std::vector<Block> blocks_;
};

}  // namespace

AbstractMediator::AbstractMediator() = default;

AbstractMediator::~AbstractMediator() { removeTimeout(); }

void AbstractMediator::inject(platform::ioc::Container& c) {
    container_ = &c;
    dispatcher = &c.dispatcher();
    model = c.get<model::Model>();
    tracker = c.find<tracker::Tracker>();
    if (auto stage = c.find<Stage>()) setStage(stage.get());
}

void AbstractMediator::setStage(Stage* stage) { stage_ = stage; }

std::shared_ptr<MenuLink> AbstractMediator::menuLink() const {
    return container_ ? container_->find<MenuLink>() : nullptr;
}

BusyPanel& AbstractMediator::sharedBusyPanel(Stage& stage) {
    return *sharedBusy(stage).panel.get();
}

BusyPanel* AbstractMediator::panel() const {
    Stage* s = stage_.get();
    return s ? &sharedBusyPanel(*s) : nullptr;
}

void AbstractMediator::trace(const char* operation) const {
    BusyPanel* p = panel();
    control::util::trace("AbstractMediator." + std::string(operation), "active:", p && p->active() ? "true" : "false",
                         "blocked:", p && p->blocked() ? "true" : "false");
}

// ---- Busy overlay -------------------------------------------------------------------------------

bool AbstractMediator::busy() const {
    BusyPanel* p = panel();
    return p && p->active();
}

void AbstractMediator::onLoadingPanelDeativated(platform::events::Event&) {
    if (Stage* s = stage_.get()) park(*s);
}

void AbstractMediator::showBusy() {
    trace("showBusy");
    Stage* s = stage_.get();
    if (!s) return;
    auto& shared = sharedBusy(*s);
    BusyPanel* p = shared.panel.get();
    if (p->active() || p->blocked()) return;
    removeFocus();
    // Still on the layer while an earlier "out" plays: it is simply activated again.
    if (shared.parked)
        platform::controls::PopUpManager::forStage(*s).addPopUp(std::move(shared.parked), platform::controls::Modal::No, platform::controls::Centered::No);
    p->activate();
}

void AbstractMediator::removeBusy(std::function<void()> handler) {
    trace("removeBusy");
    BusyPanel* p = panel();
    if (!p || !p->active() || p->blocked()) {
        if (handler) handler();
        return;
    }
    platform::events::WeakRef<Stage> stage = stage_;
    p->deactivate([stage, handler = std::move(handler)] {
        if (Stage* s = stage.get()) {
            // A show during the "out" animation keeps the overlay where it is.
            BusyPanel* current = sharedBusy(*s).panel.get();
            if (current && !current->active()) park(*s);
        }
        if (handler) handler();
    });
}

void AbstractMediator::forceShowBusy() {
    showBusy();
    if (BusyPanel* p = panel()) p->block();
    trace("forceShowBusy");
}

void AbstractMediator::forceRemoveBusy() {
    if (BusyPanel* p = panel()) p->unblock();
    trace("forceRemoveBusy");
    removeBusy();
}

// ---- Time-out -----------------------------------------------------------------------------------

void AbstractMediator::addTimeout(std::function<void()> timeoutHandler, double timeoutSeconds) {
    removeTimeout();
    Stage* s = stage_.get();
    if (!s) return;
    timeout_ = s->juggler().delayCall(
        [this, timeoutHandler = std::move(timeoutHandler)] {
            std::function<void()> handler = timeoutHandler;  // removeTimeout() destroys this closure
            removeTimeout();
            if (handler) handler();
        },
        timeoutSeconds);
}

void AbstractMediator::removeTimeout() {
    if (!timeout_) return;
    std::shared_ptr<platform::display::DelayedCall> pending = std::move(timeout_);
    pending->cancel();
    if (Stage* s = stage_.get()) s->juggler().remove(pending.get());
}

bool AbstractMediator::hasPendingTimeout() const { return timeout_ && !timeout_->isComplete(); }

// ---- Input --------------------------------------------------------------------------------------

void AbstractMediator::lock() { removeFocus(); }

void AbstractMediator::removeFocus() {
    // The desktop cursor is the system arrow throughout; only the keyboard focus needs taking.
    if (Stage* s = stage_.get()) platform::controls::FocusManager::forStage(*s).setFocus(nullptr);
}

// ---- Deep link ----------------------------------------------------------------------------------

void AbstractMediator::openMenuModule(const std::variant<std::string, int>& moduleKey, std::function<void()> deactivateView) {
    showBusy();
    const bool byCode = std::holds_alternative<std::string>(moduleKey);
    const std::string type = byCode ? control::event::navigation::GetModuleAncestryEvent::TYPE_BY_CODE
                                    : control::event::navigation::GetModuleAncestryEvent::TYPE_BY_ID;

    assert(dispatcher && model && "a mediator is injected before it links");
    platform::events::EventDispatcher* bus = dispatcher;
    std::shared_ptr<model::Model> m = model;
    auto before = std::make_shared<std::optional<SelectionsBefore>>();
    // Mediators live as long as the app: the fault side may keep this.
    auto onFault = [this, m, before](const business::service::ServiceFault& fault) {
        if (*before) (*before)->restore(*m);
        before->reset();
        onMenuModuleFault(fault);
    };

    // The menu, as the container holds it: its store keeps the path, its breadcrumb is rebuilt.
    auto onLevels = [m, bus, deactivateView, menu = std::weak_ptr<MenuLink>(menuLink())](
                        std::shared_ptr<nav::DisciplinaVO> discipline, std::shared_ptr<nav::DisciplinaSerieEixoVO> axis,
                        std::shared_ptr<nav::HabilidadeVO> skill, std::shared_ptr<nav::DisciplinaSerieVO> level,
                        std::shared_ptr<nav::ModuloVO> module,
                        const std::shared_ptr<nav::NavigationResponseLevelVO>& answer) {
        if (!answer) throw control::error::VDLError("[AppMediator.openMenuModule] VO de retorno está nulo", 30);
        discipline->DisciplinaSeries = answer->NavigationsGetter();
        m->selectedAxis(axis);
        m->selectedSkill(skill);
        m->selectedLevel(level);
        m->selectedModule(module);
        // Saved once the module is known to be reachable: a refused link leaves the saved path alone.
        auto link = menu.lock();
        if (settings::RecoverSettings* store = link ? link->recoverSettings() : nullptr) {
            store->saveState(m->loginUser.value_or(std::string()), discipline->Navigation, axis->Navigation,
                             level->Navigation, skill->Navigation, module->Navigation);
        }
        if (link) link->setMustRecoverNavigationBar(true);
        m->wonAchievementIdLevel = level->Codigo().value_or(std::string());
        control::event::MenuEvent show(control::event::MenuEvent::SHOW_MODULE, false, module);
        bus->dispatchEvent(show);
        if (deactivateView) deactivateView();
    };

    auto onAncestry = [m, bus, onLevels, onFault, before](const std::shared_ptr<nav::ParentNodeByNodeCodeResponseVO>& answer) {
        try {
            if (!answer) throw control::error::VDLError("VO de retorno está nulo", 30);
            before->emplace(*m);
            // New records for the linked path: writing it into the selected ones would rename the
            // records of the screens the pupil came from (an axis of the shown skill screen would
            // take the linked module's axis name), and a refused link would leave them so.
            auto module = std::make_shared<nav::ModuloVO>();
            auto skill = std::make_shared<nav::HabilidadeVO>();
            auto axis = std::make_shared<nav::DisciplinaSerieEixoVO>();
            auto level = std::make_shared<nav::DisciplinaSerieVO>();
            auto discipline = std::make_shared<nav::DisciplinaVO>();

            nav::NodeVO& mn = childNodeOf(*module);
            mn.NodeId = answer->ModuleNodeId;
            mn.NodeTypeId = answer->ModuleNodeTypeId;
            mn.Code = answer->ModuleNodeCode;
            mn.Name = answer->ModuleNodeName;
            module->Navigation->Level = answer->LevelNodeId;

            nav::NodeVO& sn = childNodeOf(*skill);
            sn.NodeId = answer->SkillNodeId;
            sn.Name = answer->SkillNodeName;
            sn.Description = answer->SkillNodeDescription;

            nav::NodeVO& an = childNodeOf(*axis);
            axis->Navigation->Level = answer->LevelNodeId;
            an.NodeId = answer->AxisNodeId;
            an.Name = answer->AxisNodeName;

            nav::NodeVO& ln = childNodeOf(*level);
            level->Navigation->Level = answer->LevelNodeId;
            ln.Code = answer->LevelNodeCode;
            ln.Description = answer->LevelName;

            nav::NodeVO& dn = childNodeOf(*discipline);
            dn.Code = answer->DisciplineNodeCode;
            dn.Name = answer->DisciplineName;
            dn.NodeId = -1;

            m->selectedDiscipline(discipline);

            const bool indicated = m->loginData ? m->loginData->isStudent() : m->isStudent;
            auto responder = business::service::recordResponder<nav::NavigationResponseLevelVO>(
                [onLevels, discipline, axis, skill, level, module](const std::shared_ptr<nav::NavigationResponseLevelVO>& levels) {
                    onLevels(discipline, axis, skill, level, module, levels);
                },
                onFault);
            control::event::navigation::GetLevelsEvent request(indicated, discipline, true, responder);
            bus->dispatchEvent(request);
        } catch (const control::error::VDLError& e) {
            // A levels answer that came inside its request already raised its own, prefixed error.
            if (e.message.rfind(kDeepLinkPrefix, 0) == 0) throw;
            throw control::error::VDLError(kDeepLinkPrefix + e.message, e.errorID);
        } catch (const std::exception& e) {
            throw control::error::VDLError(kDeepLinkPrefix + std::string(e.what()), 0);
        }
    };

    // The request carries either key type-erased; its command reads it back by kind.
    control::event::navigation::GetModuleAncestryEvent request(
        type, moduleKey,
        business::service::recordResponder<nav::ParentNodeByNodeCodeResponseVO>(onAncestry, onFault));
    bus->dispatchEvent(request);
}

void AbstractMediator::onMenuModuleFault(const business::service::ServiceFault& fault) {
    removeBusy([this, fault] {
        unlock();
        throw control::error::ServerError(fault);
    });
}

}  // namespace vindel::mediator
