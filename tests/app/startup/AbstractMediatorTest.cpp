/*
 * Tests what the mediators share: the busy overlay, the time-out, the keyboard lock and opening a
 * module from a deep link. MediatorRig puts two probe mediators on one stage and one container, so
 * a test can act through one and look through the other. DeepLinkRig adds listeners on the
 * container's bus that keep each request's responder, which lets the test choose when and with
 * what a request is answered. Animations and time-outs progress as the tests call h.advanceMs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewHarness.h"
#include "app/business/service/vo/navigation/AncestryRecords.h"
#include "app/business/service/vo/navigation/DisciplinaSerieVO.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/business/service/vo/navigation/NavigationResponseVO.h"
#include "app/error/VDLError.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/navigation/GetLevelsEvent.h"
#include "app/control/event/navigation/GetModuleAncestryEvent.h"
#include "app/mediator/AbstractMediator.h"
#include "app/model/Model.h"
#include "app/view/panels/BusyPanel.h"
#include "app/view/AppFrameMaker.h"
#include "platform/controls/FocusManager.h"
#include "platform/controls/TextEditor.h"
#include "platform/ioc/Container.h"

using namespace vindel;
namespace nav = business::service::vo::navigation;
using control::event::navigation::GetLevelsEvent;
using control::event::navigation::GetModuleAncestryEvent;
using view::panels::BusyPanel;

namespace {

// Wraps an object in a shared_ptr whose deleter does nothing, so the container can hold it without
// ever destroying it. The object must outlive every copy of the pointer.
template <class T>
std::shared_ptr<T> unowned(T& object) {
    return std::shared_ptr<T>(&object, [](T*) {});
}

// The base's protected operations, opened for the tests.
class ProbeMediator : public mediator::AbstractMediator {
public:
    using AbstractMediator::addTimeout;
    using AbstractMediator::busy;
    using AbstractMediator::forceRemoveBusy;
    using AbstractMediator::forceShowBusy;
    using AbstractMediator::hasPendingTimeout;
    using AbstractMediator::lock;
    using AbstractMediator::openMenuModule;
    using AbstractMediator::removeBusy;
    using AbstractMediator::removeTimeout;
    using AbstractMediator::showBusy;
};

// Reports that there is nothing to recover and no contents on show, and records the one call the
// deep link tests check.
class FakeMenuLink : public control::command::MenuLink {
public:
    settings::RecoverSettings* recoverSettings() override { return nullptr; }
    void setMustRecoverNavigationBar(bool value) override { mustRecover = value; }
    bool showsContents() const override { return false; }
    bool inRecoverMode() const override { return false; }
    void unblockAndUnlock() override {}
    bool mustRecover = false;
};

// Two mediators on one themed stage and one container, as the login and the menu mediators are.
struct MediatorRig {
    // The beans and command views are registered before the container starts, and the mediators
    // are injected last, when everything they may look up is in place.
    MediatorRig() {
        container.addBean(model);
        container.addBean(unowned(h.stage));
        vindel::view::addCommandViews(container);
        container.start();
        login.inject(container);
        menu.inject(container);
    }
    // A destructor's body runs before the members are destroyed, so the container shuts down while
    // the stage, the model and both mediators still exist.
    ~MediatorRig() {
        container.shutdown();
    }
    // The overlay is looked up by stage and not by mediator, which is why both mediators see the
    // same one.
    BusyPanel& overlay() { return mediator::AbstractMediator::sharedBusyPanel(h.stage); }
    bool onLayer() { return h.popups().isPopUp(&overlay()); }

    // Declared first and so destroyed last: the container holds the harness's stage through a
    // pointer that does not own it.
    viewtest::ViewHarness h;
    std::shared_ptr<model::Model> model = std::make_shared<model::Model>();
    platform::ioc::Container container;
    ProbeMediator login, menu;
};

constexpr std::int64_t kOutMs = 3000;  // longer than the overlay's "out" animation

}  // namespace

TEST(BusyOverlay, IsSharedByTheMediatorsAndShownOnceAndAHandlerRunsAfterTheOutAnimation) {
    MediatorRig rig;
    rig.login.showBusy();
    rig.menu.showBusy();
    EXPECT_TRUE(rig.login.busy());
    EXPECT_TRUE(rig.menu.busy());
    // Two shows add one pop-up, and shows are not counted: the single removal below ends the busy
    // state for both mediators.
    EXPECT_EQ(rig.h.popups().popUpCount(), 1u);
    rig.h.advanceMs(500);
    ASSERT_TRUE(rig.h.snapshot("busy-overlay"));

    int handled = 0;
    rig.menu.removeBusy([&] { ++handled; });  // the menu removes what the login showed
    // busy() turns false as soon as the removal is asked for, while the panel stays on the layer
    // and the handler waits until the animation has ended.
    EXPECT_FALSE(rig.login.busy());
    EXPECT_EQ(handled, 0);
    EXPECT_TRUE(rig.onLayer()) << "the out animation plays on the layer";
    rig.h.advanceMs(kOutMs);
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(rig.onLayer());

    // With no animation to wait for, the handler runs inside the call, so no time is advanced
    // before the check.
    rig.login.removeBusy([&] { ++handled; });  // already hidden: at once
    EXPECT_EQ(handled, 2);
}

TEST(BusyOverlay, AStaleRemovalNeverHidesANewerShow) {
    MediatorRig rig;
    rig.login.showBusy();
    int handled = 0;
    rig.login.removeBusy([&] { ++handled; });
    rig.h.advanceMs(50);
    rig.menu.showBusy();  // during the out animation
    rig.h.advanceMs(kOutMs);
    // The first removal's handler still runs, since its caller waits for it, but the end of that
    // animation must no longer take the panel off the layer.
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(rig.menu.busy());
    EXPECT_TRUE(rig.onLayer()) << "the earlier removal took the newer overlay away";
    EXPECT_EQ(rig.h.popups().popUpCount(), 1u);

    rig.menu.removeBusy();
    rig.h.advanceMs(kOutMs);
    EXPECT_FALSE(rig.onLayer());
    rig.login.showBusy();  // and it can be shown again afterwards
    EXPECT_TRUE(rig.onLayer());
}

TEST(BusyOverlay, WhileBlockedShowAndRemoveChangeNothingButHandlersStillRun) {
    MediatorRig rig;
    // A forced show also blocks the overlay, so an ordinary removal, even from the other mediator,
    // leaves it up. Its handler runs at once, as code waiting for the removal would otherwise
    // never continue.
    rig.menu.forceShowBusy();
    EXPECT_TRUE(rig.overlay().blocked());
    int handled = 0;
    rig.login.removeBusy([&] { ++handled; });
    EXPECT_EQ(handled, 1);
    rig.h.advanceMs(kOutMs);
    EXPECT_TRUE(rig.login.busy());
    EXPECT_TRUE(rig.onLayer());

    // The block is lifted immediately, but the panel leaves the layer only after its animation.
    rig.menu.forceRemoveBusy();
    EXPECT_FALSE(rig.overlay().blocked());
    rig.h.advanceMs(kOutMs);
    EXPECT_FALSE(rig.onLayer());
}

TEST(MediatorTimeout, FiresOnceAfterItsDelayAndANewOneOrTheAnswerCancelsIt) {
    MediatorRig rig;
    std::vector<std::string> fired;
    // addTimeout takes seconds, advanceMs milliseconds. The first is due at 1000 ms; the second,
    // armed at 500, is due at 1500. So nothing has fired at 1400, and only "second" has at 1600.
    rig.menu.addTimeout([&] { fired.push_back("first"); }, 1.0);
    rig.h.advanceMs(500);
    rig.menu.addTimeout([&] { fired.push_back("second"); }, 1.0);  // replaces the first
    rig.h.advanceMs(900);
    EXPECT_TRUE(fired.empty()) << "the replaced time-out fired, or the new one counted from the old start";
    rig.h.advanceMs(200);
    EXPECT_EQ(fired, std::vector<std::string>{"second"});
    EXPECT_FALSE(rig.menu.hasPendingTimeout());
    rig.h.advanceMs(3000);
    EXPECT_EQ(fired.size(), 1u);

    rig.menu.addTimeout([&] { fired.push_back("answered"); }, 1.0);
    rig.login.addTimeout([&] { fired.push_back("login"); }, 1.0);  // each mediator has its own
    rig.h.advanceMs(300);
    // Cancels the menu's time-out 300 ms in; the login's, armed at the same moment, still fires
    // after its full second.
    rig.menu.removeTimeout();  // the answer came first
    rig.h.advanceMs(2000);
    EXPECT_EQ(fired, (std::vector<std::string>{"second", "login"}));

    rig.menu.addTimeout({}, 0.5);  // without a handler it only clears itself
    rig.h.advanceMs(600);
    EXPECT_FALSE(rig.menu.hasPendingTimeout());
}

TEST(MediatorTimeout, AHandlerMayArmTheNextTimeout) {
    MediatorRig rig;
    int fired = 0;
    // The handler arms itself again while it is running, so clearing the time-out that just fired
    // must not take the new one with it. The calls come about 500, 1000 and 1500 ms in; the third
    // arms nothing, so the count stays at 3.
    std::function<void()> again = [&] {
        if (++fired < 3) rig.menu.addTimeout(again, 0.5);
    };
    rig.menu.addTimeout(again, 0.5);
    rig.h.advanceMs(2000);
    EXPECT_EQ(fired, 3);
}

TEST(MediatorLock, TakesTheKeyboardFocusAway) {
    MediatorRig rig;
    auto& focus = platform::controls::FocusManager::forStage(rig.h.stage);
    auto& field = rig.h.stage.addChild(std::make_unique<platform::controls::TextEditor>());
    // Without a focused field beforehand, the null check after lock would pass even if lock did
    // nothing.
    focus.setFocus(&field);
    rig.login.lock();
    EXPECT_EQ(focus.focus(), nullptr);
}

// ---- Deep link ----------------------------------------------------------------------------------

namespace {

// Takes the place of the code that answers the deep link's requests. `requests` keeps their order,
// the two responders let a test answer later, and shownModule receives the record sent with
// SHOW_MODULE.
struct DeepLinkRig : MediatorRig {
    DeepLinkRig() {
        container.addBean(std::shared_ptr<control::command::MenuLink>(&link, [](control::command::MenuLink*) {}));
        auto& bus = container.dispatcher();
        // Both kinds of ancestry request share one listener, so the recorded type is what tells a
        // search by code from one by id.
        for (const auto& type : {GetModuleAncestryEvent::TYPE_BY_CODE, GetModuleAncestryEvent::TYPE_BY_ID})
            subs.push_back(bus.on(type, [this](platform::events::Event& e) {
                auto& request = static_cast<GetModuleAncestryEvent&>(e);
                requests.push_back(request.type());
                ancestryResponder = request.responder;
            }));
        subs.push_back(bus.on(GetLevelsEvent::ID, [this](platform::events::Event& e) {
            auto& request = static_cast<GetLevelsEvent&>(e);
            requests.push_back(request.type());
            levelsResponder = request.responder;
            // Answers while the request is still being dispatched, so the result handler runs
            // before the dispatching code gets control back.
            if (answerLevelsAtOnce) request.responder->callResult(levelsAnswer);
        }));
        subs.push_back(bus.on(control::event::MenuEvent::SHOW_MODULE, [this](platform::events::Event& e) {
            shownModule = std::any_cast<std::shared_ptr<nav::ModuloVO>>(e.data);
        }));
    }

    // A full sample answer whose values can be followed to the end: module 77 with code MOD-77 and
    // level id 5 appear in the shown module's navigation, and MAT_N5 becomes the model's
    // wonAchievementIdLevel.
    static std::shared_ptr<nav::ParentNodeByNodeCodeResponseVO> ancestry() {
        auto a = std::make_shared<nav::ParentNodeByNodeCodeResponseVO>();
        a->DisciplineName = "Matemática";
        a->DisciplineNodeCode = "MAT";
        a->AxisNodeId = 30;
        a->AxisNodeName = "Números";
        a->LevelName = "5º ano";
        a->LevelNodeCode = "MAT_N5";
        a->LevelNodeId = 5;
        a->ModuleNodeCode = "MOD-77";
        a->ModuleNodeName = "Frações";
        a->ModuleNodeId = 77;
        a->ModuleNodeTypeId = 4;
        a->SkillNodeId = 40;
        a->SkillNodeName = "H1";
        a->SkillNodeDescription = "Comparar frações";
        return a;
    }

    FakeMenuLink link;
    std::vector<std::string> requests;
    business::service::ServiceResponderPtr ancestryResponder, levelsResponder;
    business::service::ServiceAnswer levelsAnswer = std::make_shared<nav::NavigationResponseLevelVO>();
    bool answerLevelsAtOnce = false;
    std::shared_ptr<nav::ModuloVO> shownModule;
    std::vector<platform::events::Subscription> subs;
};

}  // namespace

// The link's path goes into new records: the records the pupil came from (the shown screens'
// items) keep their own names and codes, whatever becomes of the link.
TEST(DeepLink, ByCodeBuildsTheLinkedPathInNewRecordsAndShowsTheModule) {
    DeepLinkRig rig;
    // This record has no Navigation. It must still have none after the ancestry answer, which
    // shows that the link's path was not written into it.
    auto selected = std::make_shared<nav::ModuloVO>();
    rig.model->selectedModule(selected);
    int deactivated = 0;

    rig.menu.openMenuModule(std::string("MOD-77"), [&] { ++deactivated; });
    EXPECT_TRUE(rig.menu.busy());
    ASSERT_EQ(rig.requests, std::vector<std::string>{GetModuleAncestryEvent::TYPE_BY_CODE});
    ASSERT_TRUE(rig.ancestryResponder);
    EXPECT_TRUE(rig.ancestryResponder->fault) << "a refused ancestry must end the deep link too";

    rig.ancestryResponder->callResult(DeepLinkRig::ancestry());
    ASSERT_EQ(rig.requests.size(), 2u);
    EXPECT_EQ(rig.requests[1], GetLevelsEvent::ID);
    EXPECT_EQ(selected->Navigation, nullptr) << "the record the pupil came from was rewritten";
    auto discipline = rig.model->selectedDiscipline();
    ASSERT_TRUE(discipline && discipline->Navigation && discipline->Navigation->ChildNode);
    // The ancestry answer carries a name and a code for the discipline but no id, so the new node
    // has -1.
    EXPECT_EQ(discipline->Navigation->ChildNode->NodeId, -1);
    EXPECT_EQ(discipline->Navigation->ChildNode->Name, "Matemática");

    auto level = std::make_shared<nav::DisciplinaSerieVO>();
    auto levels = std::make_shared<nav::NavigationResponseLevelVO>();
    levels->setNavigations(std::vector<std::shared_ptr<nav::DisciplinaSerieVO>>{level});
    // The module is shown only on this second answer; a list with one blank level is enough to get
    // there.
    rig.levelsResponder->callResult(levels);
    ASSERT_TRUE(rig.shownModule);
    EXPECT_NE(rig.shownModule, selected);
    EXPECT_EQ(rig.model->selectedModule(), rig.shownModule);
    ASSERT_TRUE(rig.shownModule->Navigation && rig.shownModule->Navigation->ChildNode);
    EXPECT_EQ(rig.shownModule->Navigation->ChildNode->NodeId, 77);
    EXPECT_EQ(rig.shownModule->Navigation->ChildNode->Code, "MOD-77");
    EXPECT_EQ(rig.shownModule->Navigation->Level, 5);
    EXPECT_TRUE(rig.link.mustRecover);
    EXPECT_EQ(rig.model->wonAchievementIdLevel, "MAT_N5");
    EXPECT_EQ(deactivated, 1);
}

TEST(DeepLink, ByNodeIdSendsTheByIdRequest) {
    DeepLinkRig rig;
    // The argument's type picks the request: a number asks by id, a string by code. The second
    // argument, the callback, may be left out.
    rig.menu.openMenuModule(77);
    EXPECT_EQ(rig.requests, std::vector<std::string>{GetModuleAncestryEvent::TYPE_BY_ID});
}

TEST(DeepLink, AnEmptyLevelsAnswerIsError30WithOnePrefixEvenWhenItComesAtOnce) {
    DeepLinkRig rig;
    // std::monostate stands for an answer that carries no object at all, unlike the empty level
    // response set by default.
    rig.levelsAnswer = std::monostate();
    rig.answerLevelsAtOnce = true;  // a cached answer arrives inside the request
    rig.menu.openMenuModule(std::string("MOD-77"));
    try {
        // The levels request is made and answered inside this call, so the error passes through
        // both result handlers on its way out. The message must still carry its prefix only once.
        rig.ancestryResponder->callResult(DeepLinkRig::ancestry());
        FAIL() << "no error for an empty levels answer";
    } catch (const control::error::VDLError& e) {
        EXPECT_EQ(e.errorID, 30);
        EXPECT_EQ(e.message, "[AppMediator.openMenuModule] VO de retorno está nulo");
    }
}
