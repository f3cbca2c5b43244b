// The app host over a real container and a headless stage on a manual clock: a frame handed over
// is wired and zoomed in over the menu, closes without a handshake, and the back key walks the
// information popups first.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/brevio/core/BrevioControl.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/mediator/AppMediator.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/view/App.h"
#include "app/view/apps/AppKinds.h"
#include "app/view/popups/PopupBox.h"
#include "app/view/AppFrameMaker.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Stage.h"
#include "platform/ioc/Container.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/NativeEvents.h"

using namespace vindel;
using control::event::AppEvent;
using control::event::MenuEvent;

namespace {

// An app that notes whether it saw the activation flag when drawn.
class ProbeApp : public brevio::core::BrevioControl {
public:
    // Static, because the registered factory creates the ProbeApp and the tests never hold a typed
    // pointer to it. HostRig sets it back to 0, so a count does not leak from one test into the
    // next.
    static inline int activations = 0;
protected:
    void draw() override {
        if (isInvalid(mediator::AppMediator::INVALIDATION_FLAG_APP_ACTIVATE)) ++activations;
    }
};

struct HostRig {
    // Declared before the loop, which takes it by reference. The host in turn takes the loop, so
    // these members must keep this order.
    platform::runtime::ManualClock clock;
    platform::runtime::EventLoop loop{clock};
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1024, 768, 0xFFFFFF);
    std::shared_ptr<model::Model> model = std::make_shared<model::Model>();
    platform::ioc::Container container;
    std::shared_ptr<mediator::AppMediator> host = std::make_shared<mediator::AppMediator>(loop);
    std::vector<std::string> bus;
    std::vector<platform::events::Subscription> subs;
    // Not owned: the stage owns the frame once open() has added it. Null until open() has run.
    view::App* frame = nullptr;

    HostRig() {
        model::Constants::NEEDED_LOGOUT = false;
        ProbeApp::activations = 0;
        // Registered before open(), which names its app by the string "ProbeApp".
        view::apps::AppKinds::add("ProbeApp", [](auto*) { return std::make_unique<ProbeApp>(); });
        container.addBean(model);
        container.addBean(stage);
        // The loop is a plain member of the rig, so the shared pointer gets a deleter that does
        // nothing. An ordinary one would delete memory that was never allocated on its own.
        container.addBean(std::shared_ptr<platform::runtime::EventLoop>(&loop, [](auto*) {}));  // the apps' loop
        vindel::view::addCommandViews(container);
        container.addBean(host);
        mediator::AppMediator::wire(container, host.get());
        loop.setFrameCallback([this](double s) { stage->advanceTime(s); });
        // The messages land in bus in the order they are sent, which lets a test compare whole
        // sequences. The handler captures type by value, since the list of strings is gone when it
        // runs.
        for (const std::string& type : {MenuEvent::HIDE, MenuEvent::SHOW, MenuEvent::LOCK, MenuEvent::UNLOCK,
                                        AppEvent::BG_DEACTIVATE, AppEvent::BG_ACTIVATE, AppEvent::REMOVEVIEW,
                                        MenuEvent::REFRESH_MODULE})
            container.mapHandler(this, type, [this, type](platform::events::Event&) { bus.push_back(type); });
        container.start();
    }
    ~HostRig() {
        // The views go first, while the container and its beans still exist for whatever they do
        // on disposal.
        stage->removeChildren(platform::display::Dispose::Yes);
        container.shutdown();
    }

    void open() {
        auto app = std::make_shared<view::apps::InternalApp>();
        app->id = 5;
        app->kind = "ProbeApp";
        auto made = std::make_unique<view::App>();
        made->main = app;
        // addChild takes over the frame and returns a reference to it, so the pointer is taken
        // from the result and not from made, which is empty after the move.
        frame = &stage->addChild(std::move(made));
        container.viewAdded(*frame);
        loop.advance(16, 16);  // first draw: set-up, "initialize", the zoom starts
    }
    std::size_t count(const std::string& type) const { return std::count(bus.begin(), bus.end(), type); }
};

}  // namespace

TEST(AppHost, OpensWiredZoomsInAndActivatesTheApp) {
    HostRig rig;
    rig.open();
    ProbeApp::activations = 0;  // the first, full draw is no activation
    // The target exists after the first frame, so the app was built from its kind before the zoom
    // ended.
    ASSERT_NE(rig.frame->main->target(), nullptr);
    EXPECT_FALSE(rig.frame->touchable()) << "locked while zooming in";
    EXPECT_EQ(rig.count(MenuEvent::HIDE), 0u);
    rig.loop.advance(600, 16);
    EXPECT_TRUE(rig.frame->active);
    EXPECT_TRUE(rig.frame->touchable());
    EXPECT_DOUBLE_EQ(rig.frame->scaleX(), 1);
    // Compares the complete list, so an additional message or a swapped order fails as well as a
    // missing one.
    EXPECT_EQ(rig.bus, (std::vector<std::string>{MenuEvent::HIDE, AppEvent::BG_DEACTIVATE}));
    EXPECT_EQ(ProbeApp::activations, 1);
}

TEST(AppHost, CloseWithoutHandshakeZoomsOutAndRemovesTheFrame) {
    HostRig rig;
    rig.open();
    rig.loop.advance(600, 16);
    // Drops HIDE and BG_DEACTIVATE from the opening, so that the exact list below covers the
    // closing alone.
    rig.bus.clear();
    // The first pair of parentheses fetches the handler, the second calls it.
    rig.frame->androidBackButtonHandler()();  // the back key with no app popup closes the app
    rig.loop.advance(600, 16);
    EXPECT_EQ(rig.bus, (std::vector<std::string>{MenuEvent::SHOW, MenuEvent::LOCK, AppEvent::BG_ACTIVATE,
                                                  AppEvent::REMOVEVIEW, MenuEvent::UNLOCK}));
    // The frame can still be read here because HostRig merely records REMOVEVIEW and does not take
    // the frame off the stage.
    EXPECT_EQ(rig.frame->main->target(), nullptr) << "the app is destroyed after the zoom-out";
}

TEST(AppHost, BackKeyDuringZoomDoesNothing) {
    HostRig rig;
    rig.open();
    // Only the first frame has run, so the zoom-in is still going. The checks after 600 ms show
    // that the opening finished and that no close was queued up behind it.
    rig.frame->androidBackButtonHandler()();
    rig.loop.advance(600, 16);
    EXPECT_TRUE(rig.frame->active);
    EXPECT_EQ(rig.count(MenuEvent::SHOW), 0u);
}

TEST(AppHost, BackKeyPopsTheNewestInformationBoxFirstAndIsSwallowedWhileBusy) {
    HostRig rig;
    auto& layer = platform::controls::PopUpManager::forStage(*rig.stage);
    auto box = [] {
        auto b = std::make_unique<view::popups::PopupBox>();
        b->setPanel(std::make_unique<brevio::core::BrevioControl>());
        return b;
    };
    auto& first = layer.addPopUp(box());
    auto& second = layer.addPopUp(box());
    // The order of pushing decides which box is the newest: second lies on top of first.
    rig.host->popupStack.push(&first);
    rig.host->popupStack.push(&second);

    // The event travels as a pointer inside the AppEvent, so the handler marks this very object
    // and the test can read the result after the dispatch.
    platform::runtime::NativeKeyboardEvent key(platform::runtime::NativeKeyboardEvent::KEY_DOWN, mediator::AppMediator::BACK_KEY);
    rig.host->isBusy = true;
    rig.container.dispatcher().dispatchEvent(AppEvent(AppEvent::KEYDOWN, false, std::any(&key)));
    EXPECT_TRUE(key.isDefaultPrevented());
    EXPECT_EQ(rig.host->popupStack.size(), 2u);

    rig.host->isBusy = false;
    // A new event is needed, since the first one already has its default prevented and would hide
    // what the second press does.
    platform::runtime::NativeKeyboardEvent again(platform::runtime::NativeKeyboardEvent::KEY_DOWN, mediator::AppMediator::BACK_KEY);
    rig.container.dispatcher().dispatchEvent(AppEvent(AppEvent::KEYDOWN, false, std::any(&again)));
    ASSERT_EQ(rig.host->popupStack.size(), 1u);
    EXPECT_EQ(rig.host->popupStack.top().get(), &first);
    EXPECT_TRUE(layer.isPopUp(&first));
    EXPECT_EQ(layer.popUpCount(), 1u) << "the newest box left the layer at once";
    EXPECT_FALSE(again.isDefaultPrevented()) << "left to the frame and the platform";
}
