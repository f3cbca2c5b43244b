/*
 * Runs the application's life from configuration to teardown around one display engine. The
 * constructor loads settings, builds the network and sound services, then starts the engine, which
 * puts the root view on the stage and hands it its context. From then on the event loop's frame
 * callback drives everything: bindings tick, the stage advances and draws if needed, and the loop
 * is told when the next delayed call is due. Window events pause, resume, resize or close the app
 * through the same engine. Many objects hold plain pointers or references to one another, so the
 * order of construction and the order in the destructor must be kept.
 */
#include "app/Core.h"

#include <algorithm>
#include <cmath>

#include "app/CoreSettings.h"
#include "app/Main.h"
#include "app/brevio/utils/Information.h"
#include "app/tracker/AnalyticsService.h"
#include "platform/analytics/HttpAnalyticsBackend.h"
#include "app/business/cache/LegacyConnectors.h"
#include "app/business/service/HTTPService.h"
#include "app/business/service/Services.h"
#include "app/control/command/ErrorCommand.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/ShowUncaughtErrorEvent.h"
#include "app/base/Trace.h"
#include "app/control/util/ios/CheckAppInstall.h"
#include "app/model/ConfigFile.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/settings/Settings.h"
#include "app/brevio/core/Canvas.h"
#include "platform/controls/NativeInput.h"
#include "platform/display/Stage.h"
#include "platform/display/StatsDisplay.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpSoundStream.h"
#include "platform/runtime/SoundSystem.h"
#include "platform/ioc/Container.h"
#include "platform/render/Renderer.h"
#include "platform/render/Vertex.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/NativeEvents.h"
#include "platform/runtime/Window.h"
#include "platform/sql/SqlError.h"

namespace vindel {

using control::event::AppEvent;
using model::Constants;
using control::util::trace;

// ---- Display engine -----------------------------------------------------------------------------

DisplayEngine::DisplayEngine(int width, int height, std::unique_ptr<platform::render::Renderer> renderer)
    : renderer_(std::move(renderer)), stage_(std::make_unique<platform::display::Stage>(width, height)) {}

DisplayEngine::~DisplayEngine() {
    stage_.reset();  // the display tree goes before the renderer its textures live on
}

// Invalidating makes the next frame draw even if nothing on the stage changed while it was
// stopped; without it frame() could find no reason to render.
void DisplayEngine::start() {
    started_ = true;
    stage_->setSuspended(false);
    stage_->invalidate();
}

// While stopped, frame() returns at once, so stage time stands still and frames_ does not grow.
void DisplayEngine::stop() {
    started_ = false;
    stage_->setSuspended(true);
}

// Time advances and frames_ counts even when nothing is drawn, as without a renderer or with
// renderFrames off. The statistics are updated after the drawing, so new figures show at the next
// drawn frame.
void DisplayEngine::frame(double seconds) {
    if (!started_) return;
    stage_->advanceTime(seconds);
    // An unchanged stage is neither drawn nor presented: the window keeps the last frame.
    if (renderer_ && renderFrames && stage_->needsRender()) stage_->renderFrame(*renderer_);
    if (stats_) {
        stats_->frame(seconds, renderer_ ? renderer_->drawCallCount() : 0);
        stats_->setPosition(0, stage_->stageHeight() - stats_->height());
        // Children added later would take the last index, so the statistics view is moved back to
        // the end when it is no longer there.
        if (stage_->childAt(stage_->numChildren() - 1) != stats_) stage_->setChildIndex(*stats_, stage_->numChildren() - 1);
    }
    ++frames_;
}

// stats_ is both the on/off state and a borrowed pointer to a view the stage owns. It must be
// nulled when the view is disposed, or the next frame() would use a dead object. Asking for the
// state already in force does nothing.
void DisplayEngine::showStats(bool show) {
    if (show == (stats_ != nullptr)) return;
    if (show) {
        stats_ = &stage_->addChild(std::make_unique<platform::display::StatsDisplay>());
        stats_->setPosition(0, stage_->stageHeight() - stats_->height());
    } else {
        stage_->removeChild(*stats_, platform::display::Dispose::Yes);
        stats_ = nullptr;
    }
}

bool DisplayEngine::snapshot(const std::filesystem::path& png) {
    return renderer_ && stage_->snapshot(*renderer_, png);
}

// ---- Core ---------------------------------------------------------------------------------------

Core::Core(bool testMode, CoreOptions options) : options_(std::move(options)) {
    // A loop is required here, as it is dereferenced without a check; the window is optional, and
    // without one the engine runs headless.
    auto& loop = *options_.loop;
    Constants::TEST_MODE = testMode;
    Constants::INIT_DURACTION = static_cast<int>(loop.nowMs());
    capabilities_ = options_.capabilities ? *options_.capabilities : platform::runtime::Capabilities::detect();
    // Both conditions must hold: an os of "Windows 10" with touchscreenType "finger" gives true,
    // while the same os with "none" gives false.
    Constants::NEED_KEYBOARD_BTN =
        capabilities_.os.find("Windows") != std::string::npos && capabilities_.touchscreenType != "none";
    // Must come before startEngine(), which picks the renderer from RENDER_MODE and passes PROFILE
    // to the engine. A failed read is only traced, and start-up goes on.
    if (!model::ConfigFile::readBaseSettings(options_.appDir / "config.xml"))
        trace("Core: config.xml missing or unreadable; defaults in use");

    // The client comes first because analytics, services, the legacy connectors and the sound
    // streams are all given a reference to it; for the same reason the destructor releases it
    // last.
    http_ = std::make_unique<platform::http::HttpClient>(loop);
    analytics_ = tracker::AnalyticsService::install(loop, *http_, options_.appDir);
    services_ = std::make_shared<business::service::Services>(business::service::HttpTransport{*http_, loop});
    business::cache::installLegacyConnectors(*services_, *http_, loop);
    sounds_ = std::make_unique<platform::runtime::SoundSystem>(loop);
    platform::http::installSoundStreams(*http_, sounds_.get());

    // Must precede the window wiring below, since NativeInput takes the engine's stage.
    startEngine();

    loop.setUncaughtErrorHandler([this](const platform::runtime::UncaughtError& e) { onUncaughtError(e); });
    if (auto* window = options_.window) {
        auto& native = window->stage();
        input_ = std::make_unique<platform::controls::NativeInput>(native, engine_->stage());
        using platform::runtime::NativeStageEvent;
        subs_.push_back(native.on(NativeStageEvent::DEACTIVATE, [this](platform::events::Event&) { onDeactivate(); }));
        subs_.push_back(native.on(NativeStageEvent::ACTIVATE, [this](platform::events::Event&) { onActivate(); }));
        subs_.push_back(native.on(NativeStageEvent::RESIZE, [this](platform::events::Event& e) {
            auto& r = static_cast<NativeStageEvent&>(e);
            onResize(r.width, r.height);
        }));
        subs_.push_back(native.on(NativeStageEvent::EXPOSE, [this](platform::events::Event&) {
            if (engine_) engine_->stage().invalidate();
        }));
        subs_.push_back(native.on(NativeStageEvent::CLOSING, [this](platform::events::Event&) { onClosing(); }));
    }
}

// The loop's callbacks and the window subscriptions capture this, so they go first and nothing can
// call into a half-destroyed object. The root view is disposed next, while the engine, services
// and sounds it was given pointers to still exist.
Core::~Core() {
    if (options_.loop) {
        options_.loop->setFrameCallback({});
        options_.loop->setUncaughtErrorHandler({});
    }
    subs_.clear();
    input_.reset();
    if (options_.window && brevio::core::Canvas::keySource() == &options_.window->stage())
        brevio::core::Canvas::setKeySource(nullptr);
    if (engine_ && main_) engine_->stage().removeChild(*main_, platform::display::Dispose::Yes);
    main_ = nullptr;
    model::Model::DISPATCHER = nullptr;
    contextRestoredSub_.reset();
    engine_.reset();
    services_.reset();
    platform::http::uninstallSoundStreams();
    sounds_.reset();
    tracker::AnalyticsService::uninstall(analytics_);
    analytics_.reset();  // cancels its batches while the client still lives
    http_.reset();
}

// Null until the root view exists and has a container holding a model, so callers must check the
// result.
std::shared_ptr<model::Model> Core::model() const {
    auto* c = main_ ? main_->container() : nullptr;
    return c ? c->find<model::Model>() : nullptr;
}

void Core::startEngine() {
    Constants::FULL_STAGE_WIDTH = capabilities_.screenResolutionX;
    Constants::FULL_STAGE_HEIGHT = capabilities_.screenResolutionY;
    int width = options_.width, height = options_.height;
    std::unique_ptr<platform::render::Renderer> renderer;
    // With a window its real size replaces the one in the options.
    if (options_.window) {
        width = options_.window->width();
        height = options_.window->height();
        const auto backend = rendererBackendFor(Constants::RENDER_MODE, platform::runtime::Window::isHeadless());
        // Has to be done before the renderer is created on the window's handle.
        if (backend == platform::render::Backend::Software) platform::runtime::Window::drawWithoutGl();
        renderer = platform::render::Renderer::createForWindow(options_.window->nativeHandle(), backend);
    } else {
        renderer = platform::render::Renderer::createHeadless(width, height);
    }
    // The renderer may be null: driverInfo_ then keeps its value and the engine runs without
    // drawing. These uses come before the renderer is moved into the engine, after which the local
    // pointer is empty.
    if (renderer) driverInfo_ = renderer->backendName();
    // Only re-creations after a loss reach it: the first context exists already.
    if (renderer) contextRestoredSub_ = renderer->onContextRestored([] { trackContextLost(); });
    // The views' own key handlers (the back key) listen to the window's keys.
    if (options_.window) brevio::core::Canvas::setKeySource(&options_.window->stage());
    engine_ = std::make_unique<DisplayEngine>(width, height, std::move(renderer));
    engine_->renderFrames = options_.renderFrames;
    engine_->renderMode = Constants::RENDER_MODE;
    engine_->profile = Constants::PROFILE;
    if (capabilities_.isDebugger) engine_->showStats(true);
    rootCreated();
}

void Core::rootCreated() {
    auto main = std::make_unique<Main>();
    main->setAlpha(0.999);
    // The stage owns the root view; main_ only borrows it and is nulled when the destructor
    // removes it.
    main_ = &engine_->stage().addChild(std::move(main));
    MainContext context;
    context.loop = options_.loop;
    context.stage = &engine_->stage();
    context.nativeStage = options_.window ? &options_.window->stage() : nullptr;
    context.engine = engine_.get();
    context.services = services_;
    context.sounds = sounds_.get();
    context.appDir = options_.appDir;
    context.isDebugger = capabilities_.isDebugger;
    context.facts = {capabilities_, driverInfo_};
    context.osName = capabilities_.os;
    context.devices = options_.devices;
    if (auto* window = options_.window) context.setNormalDisplayState = [window] { window->setFullScreen(false); };
    // Left unset without a renderer. The engine is captured as a plain pointer, so the callback
    // must not outlive it, and textures with no source are skipped.
    if (engine_->renderer())
        context.uploadTexture = [engine = engine_.get()](const platform::display::Texture& texture) {
            if (auto* renderer = engine->renderer(); renderer && texture.source()) renderer->upload(*texture.source());
        };
    engine_->start();
    options_.loop->setFrameCallback([this](double seconds) {
        if (!engine_) return;
        // Bindings tick before the stage advances, so what they change can show in the same frame;
        // they rest while the engine is stopped.
        if (auto* c = main_ ? main_->container() : nullptr; c && engine_->isStarted()) c->tickBindings();
        // The delay reported afterwards is in whole milliseconds, rounded up: 0.0123 s gives 13.
        // Taking off 1e-6 first keeps floating-point noise from turning 16.000000001 into 17, and
        // a call already due gives 1, never 0.
        engine_->frame(seconds);
        // A one-shot delayed call (the start-up's pauses) runs at its time, not up to a frame late.
        if (engine_)
            if (auto due = engine_->stage().juggler().secondsToNextCall())
                options_.loop->frameDueIn(std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(*due * 1000.0 - 1e-6))));
    });
    // Comes last, so the root view starts with a running engine and the frame callback in place.
    main_->start(nullptr, std::move(context));
}

void Core::onDeactivate() {
    trace("**** DEACTIVE ****");
    if (!engine_) return;
    // Listeners are told while the engine is still running; onActivate() mirrors this by
    // restarting the engine before it dispatches.
    engine_->dispatchEventWith(AppEvent::DEACTIVATE);
    awaitingActivate_ = true;
    engine_->stop();
}

void Core::onActivate() {
    if (!awaitingActivate_) return;  // only after a deactivation
    trace("**** ACTIVE ****");
    awaitingActivate_ = false;
    if (!engine_) return;
    engine_->start();
    engine_->dispatchEventWith(AppEvent::ACTIVATE);
}

// Sizes of zero or less are ignored, so the stage keeps its last usable dimensions.
void Core::onResize(int width, int height) {
    if (!engine_ || width <= 0 || height <= 0) return;
    auto& stage = engine_->stage();
    // The window's contents are gone: the next frame draws the whole stage.
    stage.invalidate();
    if (main_ && main_->hasStarted()) {
        // The screens are laid out for the stage's size: a later window shows that whole stage,
        // scaled uniformly and centred, so every control stays on screen and under the pointer.
        stage.setViewport(width, height, platform::display::ScaleMode::ShowAll);
        return;
    }
    // Until the root view has started, the layout can still follow the window, so stage and
    // viewport both take its size one to one.
    stage.setStageSize(width, height);
    stage.setViewport(width, height, platform::display::ScaleMode::None);
    // When a dense layout applies, it overrides the sizes just set: the stage takes the dense
    // dimensions and is stretched over the full screen.
    if (auto dense = highDensityStage(brevio::utils::Information::isAndroid(), capabilities_.screenDpi,
                                      Constants::FULL_STAGE_WIDTH, Constants::FULL_STAGE_HEIGHT)) {
        Constants::isRetina = true;
        engine_->stage().setStageSize(dense->stageWidth, dense->stageHeight);
        engine_->stage().setViewport(Constants::FULL_STAGE_WIDTH, Constants::FULL_STAGE_HEIGHT,
                                     platform::display::ScaleMode::Stretch);
    }
}

// Without a model there is nothing to save. The flag in memory is cleared first, so it is off even
// if storing it fails.
void Core::onClosing() {
    trace("**** CLOSING ****");
    auto m = model();
    if (!engine_ || !m) return;
    m->stayConnected = false;
    // Saving stay-connected off also forgets the stored password. A store another copy keeps
    // locked past the busy wait is given up: closing the window always closes the app.
    try {
        if (m->settings) m->settings->saveStayConnected(false);
    } catch (const platform::sql::SqlError& e) {
        trace("Core: settings not saved at closing:", e.code(), e.operation(), e.message());
    }
}

void Core::onUncaughtError(const platform::runtime::UncaughtError& error) {
    auto* container = main_ ? main_->container() : nullptr;
    if (!container) {
        trace("Core: uncaught before start-up:", error.typeName, error.message);
        return;
    }
    // std::current_exception() yields the exception only while it is being handled, so this must
    // run inside the loop's catch block; elsewhere the pointer would be null.
    control::event::UncaughtErrorInfo info{std::current_exception(), error};
    control::event::ShowUncaughtErrorEvent event(std::move(info));
    main_->dispatchEvent(event);
}

}  // namespace vindel
