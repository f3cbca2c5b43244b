// The content viewer opened as an app popup over a running frame, on the themed headless stage
// with the manual clock and scripted web views: the address comes from the selected content, the
// slow-load prompt and its answers, the ready signal, the close handshake, and the back key's order.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ViewHarness.h"
#include "app/apps/contentviewer/AppContentViewer.h"
#include "app/apps/contentviewer/AppContentViewerEvent.h"
#include "app/apps/contentviewer/panel/WebPanel.h"
#include "app/brevio/controls/QuestionWebView.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/mediator/AbstractInternalAppMediator.h"
#include "app/mediator/AppMediator.h"
#include "app/mediator/ViewManager.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/theme/apps/AppContentViewerTheme.h"
#include "app/view/App.h"
#include "app/view/apps/AppKinds.h"
#include "app/view/apps/AppPopup.h"
#include "app/model/apps/InternalApp.h"
#include "app/view/popups/ConfirmPopup.h"
#include "app/view/popups/PopupBox.h"
#include "app/view/AppFrameMaker.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/ioc/Container.h"
#include "platform/ioc/EventMap.h"
#include "platform/runtime/NativeEvents.h"
#include "platform/runtime/NativeStage.h"
#include "doubles/webview/FakeWebView.h"

using namespace vindel;
using apps::contentviewer::AppContentViewer;
using apps::contentviewer::panel::WebPanel;
using control::event::AppEvent;
using control::event::MenuEvent;
using view::apps::AppPopup;

namespace {

// An app that adds no behaviour, for frames and popups that need some content but no viewer and no
// close handshake.
class PlainApp : public brevio::core::BrevioControl {};

template <class T>
std::shared_ptr<T> unowned(T& object) {
    // The deleter does nothing because the object belongs to someone else. The container can then
    // hold it like its other beans, on the condition that the object outlives the container's use
    // of it.
    return std::shared_ptr<T>(&object, [](T*) {});
}

std::shared_ptr<view::apps::InternalApp> descriptor(int id, std::string kind, bool popup) {
    // The kind is the name under which AppKinds finds the maker of the app, so it has to be one
    // that has been registered.
    auto app = std::make_shared<view::apps::InternalApp>();
    app->id = id;
    app->kind = std::move(kind);
    app->popup = popup;
    app->title = "App " + std::to_string(id);
    app->description = "Frações no dia a dia";
    return app;
}

struct ViewerHost {
    // Declared first because the host below is built from its loop. Being first, it is also
    // destroyed last, after everything that uses its stage, loop and theme.
    viewtest::ViewHarness h;
    theme::apps::AppContentViewerTheme skin;
    platform::runtime::NativeStage nativeStage;
    std::shared_ptr<model::Model> model = std::make_shared<model::Model>();
    platform::ioc::Container ioc;
    std::shared_ptr<mediator::AppMediator> host = std::make_shared<mediator::AppMediator>(h.loop);
    std::vector<std::string> bus;
    std::vector<std::any> addViews;
    view::App* frame = nullptr;

    ViewerHost() {
        // This flag and the web view settings below are static, shared by the whole process, so
        // each test sets them itself and does not depend on the one that ran before.
        model::Constants::NEEDED_LOGOUT = false;
        platform::webview::FakeWebView::installFactory();
        brevio::controls::QuestionWebView::STAGE = &nativeStage;
        skin.theme = &h.theme;
        skin.postConstruct();
        view::apps::AppKinds::registerAll();
        // The test's own kind has to be registered before any frame opens, under the same name the
        // descriptors use.
        view::apps::AppKinds::add("PlainApp", [](auto*) { return std::make_unique<PlainApp>(); });

        auto content = std::make_shared<business::service::vo::navigation::ConteudoVO>();
        content->MediaType = 22;
        content->MediaName = "Frações no dia a dia";
        content->URL = "http://127.0.0.1:9/fracoes.html";
        // Selected before any viewer opens, because the viewer's address is taken from the
        // selected content.
        model->selectedContent(content);
        model->apps = std::make_shared<model::AppCatalogue>();
        // Id 7 is the viewer and id 9 the plain popup; the tests open them by these numbers.
        for (auto app : {descriptor(7, "AppContentViewer", true), descriptor(9, "PlainApp", true)})
            (*model->apps)[app->id] = std::shared_ptr<view::apps::AbstractApp>(app);

        ioc.addBean(model);
        ioc.addBean(unowned(h.stage));
        ioc.addBean(unowned(h.loop));  // the apps' loop
        vindel::view::addCommandViews(ioc);
        ioc.addBean(unowned(viewtest::sharedLocale()));
        ioc.addBean(host);
        mediator::AppMediator::wire(ioc, host.get());
        // The type is captured by value: the loop's reference ends with each turn, while the
        // handlers stay. Just these five types reach bus, so an empty bus means that none of them
        // was sent.
        for (const std::string& type : {MenuEvent::SHOW, MenuEvent::LOCK, AppEvent::REMOVEVIEW, MenuEvent::UNLOCK,
                                        MenuEvent::ANIMATE_INDICATION})
            ioc.mapHandler(this, type, [this, type](platform::events::Event&) { bus.push_back(type); });
        // Copying the event's data copies the shared hand-off inside it, so the test can still
        // look at it after the dispatch is over.
        ioc.mapHandler(this, AppEvent::ADDVIEW, [this](platform::events::Event& e) { addViews.push_back(e.data); });
        ioc.start();
    }
    ~ViewerHost() {
        // The views go first, while the container and the web view stage still work. STAGE points
        // to a member of this object, so it has to be cleared before that member is destroyed.
        h.stage.removeChildren(platform::display::Dispose::Yes);
        ioc.shutdown();
        brevio::controls::QuestionWebView::STAGE = nullptr;
        platform::webview::WebView::resetFactory();
    }

    void openFrame() {
        auto made = std::make_unique<view::App>();
        made->main = descriptor(5, "PlainApp", false);
        made->loop = &h.loop;
        frame = &h.stage.addChild(std::move(made));
        ioc.viewAdded(*frame);
        // The frame becomes active after its opening animation, for which 700 ms is enough. The
        // fatal check ends just this method, not the test that called it.
        h.advanceMs(700);
        ASSERT_TRUE(frame->active);
    }
    // "add_popup" as the opener sends it: a frame of its own in a hand-off.
    void addPopup(int id) {
        auto made = std::make_unique<view::App>();
        made->main = view::apps::appAs<view::apps::InternalApp>((*model->apps)[id]);
        made->loop = &h.loop;
        // std::any takes only types that can be copied, and a unique_ptr cannot be. Wrapping it in
        // a shared_ptr solves that, and whoever accepts the view moves it out of the shared
        // holder.
        mediator::ViewHandoff handoff = std::make_shared<std::unique_ptr<platform::display::DisplayObject>>(std::move(made));
        ioc.dispatcher().dispatchEvent(AppEvent(AppEvent::ADDPOPUP, false, std::any(handoff)));
    }
    // Null without a frame or with an empty stack, so the helpers built on it can be called at any
    // moment.
    AppPopup* top() const { return frame && !frame->stack.empty() ? frame->stack.back().get() : nullptr; }
    AppContentViewer* viewer() const { return top() ? dynamic_cast<AppContentViewer*>(top()->appControl()) : nullptr; }
    // Null when there is no box on show, and also when the box holds some other panel, so a test
    // that gets a pointer knows it is the confirmation.
    view::popups::ConfirmPopup* prompt() const {
        auto* box = host->viewer().popAlertTimeout.get();
        return box ? dynamic_cast<view::popups::ConfirmPopup*>(box->panel()) : nullptr;
    }
    // The back key as the platform delivers it: the bus first, then the frame unless stopped.
    void backKey() {
        // The event carries a pointer to this local key, which is enough because the dispatch is
        // over before the method returns. A handler on the bus can thus stop the same key object
        // that is read afterwards.
        platform::runtime::NativeKeyboardEvent key(platform::runtime::NativeKeyboardEvent::KEY_DOWN,
                                                   mediator::AppMediator::BACK_KEY);
        ioc.dispatcher().dispatchEvent(AppEvent(AppEvent::KEYDOWN, false, std::any(&key)));
        if (frame && !key.isDefaultPrevented() && frame->androidBackButtonHandler()) frame->androidBackButtonHandler()();
    }
    void trigger(platform::display::DisplayObject& button) {
        // The event is sent straight to the button, without a touch on the stage, so neither a
        // cover nor a lock would hold it back.
        button.dispatchEventWith(platform::controls::ControlEvents::TRIGGERED);
    }
};

}  // namespace

TEST(HostViewer, AddPopupWithoutAFrameOpensTheAppAsAFrame) {
    ViewerHost rig;
    rig.addPopup(7);
    ASSERT_EQ(rig.addViews.size(), 1u);
    // The pointer form of any_cast gives null for a different type instead of throwing, so this
    // checks what kind of data was passed on.
    EXPECT_TRUE(std::any_cast<mediator::ViewHandoff>(&rig.addViews[0])) << "the same hand-off goes to add_view";
}

TEST(HostViewer, ViewerInAPopupGetsTheContentsAddressAndShowsWhenReady) {
    ViewerHost rig;
    rig.openFrame();
    rig.addPopup(7);
    // Long enough for the popup to be built but well inside its zoom-in, so the checks see it
    // still locked.
    rig.h.advanceMs(32);
    ASSERT_NE(rig.top(), nullptr);
    EXPECT_TRUE(rig.frame->isFlattened()) << "frozen while covered";
    EXPECT_FALSE(rig.top()->touchable());
    EXPECT_EQ(rig.top()->descriptionLabelName, view::App::HEADER_DESCRIPTION_LABEL);
    ASSERT_NE(rig.viewer(), nullptr);
    EXPECT_EQ(rig.viewer()->type, AppContentViewer::WEB_TYPE);

    rig.h.advanceMs(600);  // the zoom-in ends: "app-activate", the viewer asks for its address
    EXPECT_TRUE(rig.top()->touchable());
    EXPECT_EQ(rig.viewer()->url(), rig.model->selectedContent()->urlPath());
    // Without this check, two empty addresses would count as equal above.
    EXPECT_FALSE(rig.viewer()->url().empty());
    // The overlay has to be seen up before the load is completed, or its absence later would say
    // nothing.
    ASSERT_TRUE(rig.host->busy());

    platform::webview::FakeWebView::last()->completeLoad("Frações");
    rig.h.advanceMs(1500);  // the viewer's ready delay, then the overlay's fade
    EXPECT_FALSE(rig.host->busy());
    EXPECT_TRUE(rig.frame->touchable());
    ASSERT_NE(rig.viewer()->webPanel(), nullptr);
    EXPECT_TRUE(rig.viewer()->webPanel()->webView()->visible()) << "showContent ran";
    rig.h.snapshot("host-viewer-popup");
}

TEST(HostViewer, SlowLoadPromptAnswersGoToTheViewerAndReadyRemovesAnOpenPrompt) {
    ViewerHost rig;
    rig.openFrame();
    rig.addPopup(7);
    rig.h.advanceMs(700);
    // One 16 ms step past the limit, so the watchdog's time has certainly run out.
    rig.h.advanceMs(WebPanel::TIMEOUT + 16);
    ASSERT_NE(rig.prompt(), nullptr) << "the watchdog asked";
    EXPECT_EQ(rig.prompt()->title, "Aviso!");
    EXPECT_EQ(rig.prompt()->message, "A conexão com a internet parece estar lenta. Esse processo pode demorar alguns "
                                     "minutos. Deseja continuar?");
    rig.h.snapshot("host-viewer-slow-load");
    // Kept to compare with the delay after the answer: waiting on must not make the next prompt
    // come sooner than this one did.
    const int before = rig.viewer()->webPanel()->watchdogDelayMs();

    // Keep waiting: the box closes, then the viewer waits on.
    rig.trigger(*rig.prompt()->buttons()[0]);
    rig.h.advanceMs(700);
    EXPECT_EQ(rig.prompt(), nullptr);
    EXPECT_GE(rig.viewer()->webPanel()->watchdogDelayMs(), before);
    EXPECT_TRUE(rig.bus.empty()) << "the app stays";

    // Asked again, and the page gets ready while the prompt is up: it goes at once, unanswered.
    rig.h.advanceMs(rig.viewer()->webPanel()->watchdogDelayMs() + 16);
    ASSERT_NE(rig.prompt(), nullptr);
    auto& layer = platform::controls::PopUpManager::forStage(rig.h.stage);
    // A weak reference, since the box may be destroyed once the page is ready. A plain pointer
    // could not tell that.
    platform::events::WeakRef<view::popups::PopupBox> box = rig.host->viewer().popAlertTimeout;
    platform::webview::FakeWebView::last()->completeLoad("Frações");
    rig.h.advanceMs(1100);
    // Passes if the box is gone or if it has merely left the layer. The test of get() comes first
    // so that the layer is not asked about a null box.
    EXPECT_FALSE(box.get() && layer.isPopUp(box.get()));
    EXPECT_TRUE(rig.bus.empty());
}

TEST(HostViewer, GivingUpAtThePromptClosesTheFramesApp) {
    ViewerHost rig;
    rig.openFrame();
    rig.addPopup(7);
    rig.h.advanceMs(700);
    rig.h.advanceMs(WebPanel::TIMEOUT + 16);
    ASSERT_NE(rig.prompt(), nullptr);
    // The second button gives up, while the first, used in the test above, goes on waiting.
    rig.trigger(*rig.prompt()->buttons()[1]);
    rig.h.advanceMs(1500);
    EXPECT_EQ(rig.bus.front(), MenuEvent::SHOW);
    // Exactly one removal: the viewer and its frame must not each ask for the view to be taken
    // away.
    EXPECT_EQ(std::count(rig.bus.begin(), rig.bus.end(), AppEvent::REMOVEVIEW), 1);
}

TEST(HostViewer, PopupCloseRunsTheViewersHandshakeAndShowsTheLowerPopupFirst) {
    ViewerHost rig;
    rig.openFrame();
    rig.addPopup(9);
    rig.h.advanceMs(700);
    AppPopup* lower = rig.top();
    rig.addPopup(7);
    rig.h.advanceMs(700);
    ASSERT_NE(rig.viewer(), nullptr);
    EXPECT_FALSE(lower->visible()) << "hidden under the top popup";
    // Weak, because this popup is looked at once more after it has been disposed. The lower one
    // can be a plain pointer, as it is used just while it is still in the stack.
    platform::events::WeakRef<AppPopup> upper = rig.top();
    bool closeReady = false;
    rig.viewer()->addEventListener(apps::contentviewer::AppContentViewerEvent::CLOSE_READY_EVENT,
                                   [&](platform::events::Event&) { closeReady = true; });

    rig.trigger(*rig.top()->btnClose);
    EXPECT_EQ(rig.top(), upper.get()) << "stays until the viewer is ready";
    rig.h.advanceMs(300);  // the web panel closes
    EXPECT_TRUE(closeReady);
    // The stack changes as soon as the viewer is ready, before the zoom-out has ended. The closing
    // popup is therefore no longer on top, though its object lives on for a while.
    EXPECT_EQ(rig.top(), lower);
    EXPECT_TRUE(lower->visible());
    rig.h.advanceMs(600);  // the zoom-out
    EXPECT_FALSE(upper) << "removed and disposed";
    EXPECT_TRUE(rig.frame->isFlattened()) << "one popup still covers the frame";

    rig.trigger(*lower->btnClose);  // not a viewer: no handshake
    rig.h.advanceMs(600);
    EXPECT_TRUE(rig.frame->stack.empty());
    EXPECT_FALSE(rig.frame->isFlattened());
    EXPECT_TRUE(rig.frame->active) << "the frame's app stays open";
    EXPECT_TRUE(rig.bus.empty());
}

TEST(HostViewer, BackKeyWalksInformationBoxesThenTheTopAppPopupThenTheFrame) {
    ViewerHost rig;
    rig.openFrame();
    rig.addPopup(9);
    rig.h.advanceMs(700);
    auto& layer = platform::controls::PopUpManager::forStage(rig.h.stage);
    auto made = std::make_unique<view::popups::PopupBox>();
    made->setPanel(std::make_unique<brevio::core::BrevioControl>());
    auto& info = layer.addPopUp(std::move(made));
    // The box is entered both in the stage's popup layer and in the host's own stack, and the back
    // key has to clear it from both.
    rig.host->popupStack.push(&info);

    rig.backKey();  // the information box goes at once, and the same press closes the top app popup
    EXPECT_TRUE(rig.host->popupStack.empty());
    EXPECT_FALSE(layer.isPopUp(&info));
    rig.h.advanceMs(600);
    EXPECT_TRUE(rig.frame->stack.empty());
    EXPECT_TRUE(rig.frame->active);
    // The bus is still empty after the first press, so the events found below come from the second
    // one alone.
    EXPECT_TRUE(rig.bus.empty());

    rig.backKey();  // now the frame's app
    rig.h.advanceMs(600);
    EXPECT_EQ(rig.bus.front(), MenuEvent::SHOW);
    EXPECT_EQ(std::count(rig.bus.begin(), rig.bus.end(), AppEvent::REMOVEVIEW), 1);
}

// ---- The per-app mediator base -------------------------------------------------------------------

namespace {

// A per-app mediator that opens a content over its app, as a subclass of the base would.
class ContentOverApp final : public mediator::AbstractInternalAppMediator {
public:
    // init() is called here and not left to the base's constructor, because a virtual call made
    // there would not reach the _addEvents of this class. By this point the two fields below have
    // their starting values too, so the count is not reset afterwards.
    template <class... Args>
    explicit ContentOverApp(Args&&... args) : AbstractInternalAppMediator(std::forward<Args>(args)...) { init(); }
    using AbstractInternalAppMediator::addApp;
    using AbstractInternalAppMediator::content;
    int addEventsCalls = 0;
    bool fieldsSetAtAddEvents = false;

protected:
    void _addEvents() override {
        ++addEventsCalls;
        // Records whether the base had filled in its fields before calling the hook. A subclass
        // that adds its listeners here needs all three.
        fieldsSetAtAddEvents = model && view() && dispatcher;
    }
};

}  // namespace

TEST(InternalAppMediatorBase, OpensTheContentInAPopupAndClosesItThroughTheHandshake) {
    ViewerHost rig;
    rig.openFrame();
    auto video = std::make_shared<business::service::vo::navigation::ConteudoVO>();
    video->MediaType = 27;
    video->MediaName = "Vídeo da aula";
    video->URL = "http://127.0.0.1:9/aula.html";
    rig.model->selectedContent(video);
    // Declared before the mediator, which receives it by reference, so it is destroyed after it.
    platform::ioc::EventMap map;
    int removes = 0;
    ContentOverApp over(rig.frame, rig.model, map, &viewtest::sharedLocale(), [] {}, [] {}, rig.frame->appControl(),
                        [] {}, [&](std::function<void()> done) {
                            // The callback runs done at once, so whatever waits for the removal
                            // can go on. It is tested first because calling an empty std::function
                            // throws.
                            ++removes;
                            if (done) done();
                        },
                        &rig.ioc.dispatcher(), rig.h.loop);
    EXPECT_EQ(over.addEventsCalls, 1);
    EXPECT_TRUE(over.fieldsSetAtAddEvents);

    // Set before addApp, because the popup's title and description are worked out from it: the
    // description is the content's name, and the title is the locale's text for a video.
    over.content = video;
    over.addApp(view::apps::appAs<view::apps::InternalApp>((*rig.model->apps)[7]));
    // The popup has to be in the stack as soon as addApp returns, before the clock moves; only the
    // viewer inside it needs time.
    ASSERT_NE(rig.top(), nullptr);
    EXPECT_EQ(rig.top()->title, viewtest::sharedLocale().getString("locale", "contentviewer_title_video"));
    EXPECT_EQ(rig.top()->description, "Vídeo da aula");
    EXPECT_TRUE(rig.frame->isFlattened());
    rig.h.advanceMs(700);
    ASSERT_NE(rig.viewer(), nullptr);
    EXPECT_EQ(rig.viewer()->type, AppContentViewer::WEB_TYPE) << "27 has the video title but the web viewer";
    EXPECT_EQ(rig.viewer()->url(), video->urlPath());

    platform::events::WeakRef<AppPopup> popup = rig.top();
    rig.trigger(*rig.top()->btnClose);
    // The same two stages as a close from the host: the popup leaves the stack when the viewer is
    // ready and is destroyed after the zoom-out.
    EXPECT_EQ(rig.top(), popup.get()) << "waits for the viewer";
    rig.h.advanceMs(300);
    EXPECT_TRUE(rig.frame->stack.empty());
    rig.h.advanceMs(600);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(rig.frame->isFlattened());
    EXPECT_TRUE(rig.frame->active);

    ContentOverApp frameless(nullptr, rig.model, map, nullptr, [] {}, [] {}, nullptr, [] {},
                             [](std::function<void()>) {}, &rig.ioc.dispatcher(), rig.h.loop);
    // The count is compared with the one before the call and not with zero, since the layer may
    // hold something from the earlier steps.
    const auto popups = platform::controls::PopUpManager::forStage(rig.h.stage).popUpCount();
    frameless.addApp(view::apps::appAs<view::apps::InternalApp>((*rig.model->apps)[7]));
    EXPECT_EQ(platform::controls::PopUpManager::forStage(rig.h.stage).popUpCount(), popups) << "no frame, no popup";
}
