#include "app/Main.h"

#include "app/CoreSettings.h"
#include "app/brevio/utils/Information.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/business/service/Services.h"
#include "app/control/command/ErrorCommand.h"
#include "app/control/command/LoginCommand.h"
#include "app/control/util/DeviceServices.h"
#include "app/control/util/ios/CheckAppInstall.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/CheckEndpointStatusEvent.h"
#include "app/control/event/FindEndpointEvent.h"
#include "app/mediator/ViewManager.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/provider/CommandProvider.h"
#include "app/provider/ObjectProvider.h"
#include "app/provider/ThemeProvider.h"
#include "app/theme/Theme.h"
#include "app/theme/resources/EmbeddedResources.h"
#include "app/view/ShellViews.h"
#include "app/view/panels/ConnectivityIndicatorPanel.h"
#include "app/view/panels/MainLoadingPanel.h"
#include "app/view/AppFrameMaker.h"
#include "app/view/popups/PopupBox.h"
#include "app/view/popups/advancesettings/StageConnectionPopups.h"
#include "platform/display/AssetManager.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/ioc/Container.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/NativeEvents.h"
#include "platform/runtime/NativeStage.h"
#include "platform/runtime/SoundSystem.h"
#include "platform/sql/Database.h"

namespace vindel {

using control::event::AppEvent;
using model::Constants;
namespace ev = control::event;

namespace {

constexpr std::uint32_t kSkyColour = 0x7EC8F0;  // the splash when no splash image is given
constexpr int kBackKeyPriority = 1000;          // above the relay (0) and every view's own key handler

template <class T>
std::shared_ptr<T> unowned(T& object) {
    return std::shared_ptr<T>(&object, [](T*) {});
}

}  // namespace

Main::Main() = default;

Main::~Main() {
    // The container's routes refer to beans and views below this root: end them first.
    alertHold_->drop();
    if (container_) container_->shutdown();
}

void Main::start(platform::display::TexturePtr splashTexture, MainContext context) {
    context_ = std::move(context);
    auto& stage = *context_.stage;
    startMs_ = Constants::INIT_DURACTION;
    alertHold_->hold();

    if (context_.setNormalDisplayState &&
        needsNormalDisplayState(brevio::utils::Information::isAndroid(), context_.osName))
        context_.setNormalDisplayState();

    // Every native key-down goes again on the root view as "keydown" (not bubbling).
    if (auto* native = context_.nativeStage) {
        platform::events::WeakRef<Main> self(this);
        // Before anything else: the back key closes the newest popup on top first, and nothing
        // under a popup hears it.
        subs_.push_back(native->on(
            platform::runtime::NativeKeyboardEvent::KEY_DOWN,
            [self](platform::events::Event& e) {
                auto* key = dynamic_cast<platform::runtime::NativeKeyboardEvent*>(&e);
                auto* m = self.get();
                if (!m || !key || key->keyCode != platform::runtime::Keys::BACK || !m->context_.stage) return;
                if (!view::popups::popupTakesBackKey(*m->context_.stage)) return;
                key->preventDefault();
                key->stopImmediatePropagation();
            },
            kBackKeyPriority));
        subs_.push_back(native->on(platform::runtime::NativeKeyboardEvent::KEY_DOWN, [self](platform::events::Event& e) {
            // The handlers read the key from the payload as the keyboard event it is.
            auto* key = dynamic_cast<platform::runtime::NativeKeyboardEvent*>(&e);
            if (auto* m = self.get(); m && key) m->dispatchEvent(AppEvent(AppEvent::KEYDOWN, false, key));
        }));
    }

    std::unique_ptr<platform::display::DisplayObject> splash;
    if (splashTexture) {
        auto image = std::make_unique<platform::display::Image>(splashTexture);
        image->setSize(stage.stageWidth(), stage.stageHeight());
        splash = std::move(image);
    } else {
        splash = std::make_unique<platform::display::Quad>(stage.stageWidth(), stage.stageHeight(), kSkyColour);
    }
    splash->setTouchable(false);
    splash_ = &stage.addChild(std::move(splash));

    auto panel = std::make_unique<view::panels::MainLoadingPanel>(
        platform::display::AssetManager(), theme::resources::EmbeddedResources::assetsDir(context_.appDir));
    panel->setPosition(stage.stageWidth() / 2, stage.stageHeight() / 2);
    platform::events::WeakRef<Main> self(this);
    panel->completeAnimationHandler = [self] {
        if (auto* m = self.get()) m->endOfLoading();
    };
    loadingPanel_ = &stage.addChild(std::move(panel));

    Constants::HSCALE = stage.stageWidth() / Constants::STAGE_WIDTH;
    Constants::VSCALE = stage.stageHeight() / Constants::STAGE_HEIGHT;
    loading();
}

void Main::loading() {
    auto& stage = *context_.stage;
    locale_ = std::make_shared<brevio::utils::LocaleManager>(std::vector<std::string>{"pt_BR"});
    locale_->setLoadingContext(context_.loop, context_.appDir);
    assets_ = std::make_shared<platform::display::AssetManager>();
    // Queued first: the atlases decode on worker threads while the container is built.
    theme::resources::EmbeddedResources::enqueue(*assets_, context_.appDir);

    container_ = std::make_unique<platform::ioc::Container>();
    auto& c = *container_;
    // The view package: the shell views whose mediators are told when they are added.
    c.registerViewClass<Main>();
    c.registerViewClass<view::AppView>();
    c.registerViewClass<view::BackgroundView>();
    c.registerViewClass<view::MenuView>();
    c.registerViewClass<view::LoginView>();

    c.addBean(locale_);
    c.addBean(assets_);
    c.addBean(alertHold_);
    // The platform services the commands and mediators reach through the container.
    c.addBean(unowned(*context_.loop));
    c.addBean(unowned(stage));
    view::addCommandViews(c);
    c.addBean(std::shared_ptr<control::command::ConnectivityIndicatorMaker>(
        std::make_shared<view::panels::ConnectivityIndicatorPanels>()));
    // The popups the endpoint commands ask for.
    c.addBean(std::shared_ptr<control::command::ConnectionPopups>(
        std::make_shared<view::popups::advancesettings::StageConnectionPopups>(stage, c.dispatcher())));
    // The engine object, under its id: the menu waits on it for the app's return to the foreground.
    if (context_.engine) c.addBean("engine", unowned(*context_.engine));
    if (context_.services) c.addBean(context_.services);
    if (context_.sounds) c.addBean(unowned(*context_.sounds));
    c.addBean(std::make_shared<control::command::StartupFacts>(context_.facts));
    if (context_.nativeStage) c.addBean(unowned(*context_.nativeStage));
    // What the app asks of the device: the system's, or the rig's.
    auto devices = context_.devices ? context_.devices : control::util::DeviceServices::system(context_.loop);
    c.addBean(devices);
    c.addBean(std::make_shared<control::util::ios::CheckAppInstall>(context_.nativeStage, context_.loop, devices));

    provider::ObjectProvider objects(&context_.loop->clock(), context_.nativeStage, context_.isDebugger);
    c.addProvider(objects);
    provider::CommandProvider commands;
    c.addProvider(commands);
    c.addBean(std::make_shared<mediator::ViewManager>(*this));
    theme_ = std::make_shared<theme::Theme>(stage);
    theme_->assets = assets_.get();
    theme_->locale = locale_.get();
    c.addBean(theme_);
    provider::ThemeProvider themes(context_.appDir);
    c.addProvider(themes);

    std::shared_ptr<theme::Theme> theme = theme_;
    c.mapHandler(theme.get(), AppEvent::INITTHEME, [theme](platform::events::Event& e) { theme->initialize(e); });
    c.setRoot(this);
    c.attachRoot(*this, platform::display::DisplayEvents::ADDED, platform::display::DisplayEvents::REMOVED);
    c.start();

    model::Model::DISPATCHER = &c.dispatcher();

    for (const char* bundle : {"locale", "errors", "achievements"}) locale_->loadBundleFile(context_.appDir, "pt_BR", bundle);

    platform::events::WeakRef<Main> self(this);
    assets_->loadQueue(*context_.loop, [self](double ratio) {
        auto* m = self.get();
        if (!m || ratio < 1 || m->searchStarted_) return;
        m->searchStarted_ = true;
        auto next = [self] {
            if (auto* mm = self.get()) mm->serverFound();
        };
        auto responder = business::service::completionResponder(next, [next](const business::service::ServiceFault&) { next(); });
        ev::FindEndpointEvent find(Constants::UDP_PORT_IN, Constants::UDP_PORT_OUT, true, responder);
        m->container_->dispatcher().dispatchEvent(find);
    });
}

void Main::serverFound() {
    auto& bus = container_->dispatcher();
    platform::events::WeakRef<Main> self(this);
    auto next = [self] {
        if (auto* m = self.get()) m->checkFinished();
    };
    auto responder = business::service::completionResponder(next, [next](const business::service::ServiceFault&) { next(); });
    ev::CheckEndpointStatusEvent check(ev::CheckEndpointStatusEvent::CHECK_ALL_ENDPOINTS_EVENT, true,
                                       std::type_index(typeid(control::command::LoginCommand)), responder);
    bus.dispatchEvent(check);
    ev::CheckEndpointStatusEvent versions(ev::CheckEndpointStatusEvent::GET_SERVICES_VERSION_INFO, false);
    bus.dispatchEvent(versions);
}

void Main::checkFinished() {
    if (checkAnswered_) return;
    checkAnswered_ = true;
    if (!loadingPanel_) return;
    platform::events::WeakRef<Main> self(this);
    context_.stage->juggler().delayCall(
        [self] {
            auto* m = self.get();
            if (!m || !m->loadingPanel_) return;
            // Without its animation the panel would never call back: start-up goes on at once.
            if (m->loadingPanel_->skeleton()) m->loadingPanel_->playFinishLoadingAnimation();
            else m->endOfLoading();
        },
        0.25);
    // Uploaded within that pause: otherwise the login screen's first frame would wait for them; so
    // are the stores' ciphers, which the settings read when the views are made.
    if (context_.uploadTexture)
        for (const auto& image : theme::resources::EmbeddedResources::startImages(*assets_)) context_.uploadTexture(*image);
    platform::sql::Database::prepareCipher();
}

void Main::endOfLoading() {
    if (!loadingPanel_ || endOfLoadingRan_) return;
    endOfLoadingRan_ = true;
    loadingPanel_->setVisible(false);
    loadingPanel_->completeAnimationHandler = nullptr;
    Constants::INIT_DURACTION = static_cast<int>(context_.loop->nowMs() - startMs_);

    dispatchEvent(AppEvent(AppEvent::INITTHEME));
    dispatchEvent(AppEvent(AppEvent::INITVIEWS));
    if (onViewsStarted) onViewsStarted();
    alertHold_->release();
    // What the login screen does not draw; a lookup before the queue ends finishes it at once.
    theme::resources::EmbeddedResources::enqueueAfterStart(*assets_, context_.appDir);
    assets_->loadQueue(*context_.loop, {});

    platform::events::WeakRef<Main> self(this);
    auto& stage = *context_.stage;
    if (splash_) {
        stage.juggler().tween(*splash_, 1.0).fadeTo(0).onComplete([self] {
            auto* m = self.get();
            if (!m) return;
            auto& s = *m->context_.stage;
            if (m->loadingPanel_) s.removeChild(*m->loadingPanel_, platform::display::Dispose::Yes);
            if (m->splash_) s.removeChild(*m->splash_, platform::display::Dispose::Yes);
            m->loadingPanel_ = nullptr;
            m->splash_ = nullptr;
        });
    }
}

}  // namespace vindel
