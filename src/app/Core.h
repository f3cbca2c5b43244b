#pragma once
// The run's one core: reads "config.xml", starts the display engine with Main as its root, and owns
// every life-cycle handler of the window: deactivate (the frame clock stops, "engine.DEACTIVATE"),
// activate ("engine.REACTIVATE"), resize, window closing (stay-connected off, stored password
// forgotten) and uncaught errors (each becomes "VDL1.UNCAUGHT_EVENT" on the root view once the
// container exists; before that it is only traced).
//
// Without a window (headless) the engine draws into an offscreen renderer of the design size.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/events/Subscription.h"
#include "platform/runtime/Capabilities.h"

namespace vindel::platform::display { class Stage; class StatsDisplay; }
namespace vindel::platform::render { class Renderer; }
namespace vindel::platform::runtime { class EventLoop; class Window; struct UncaughtError; }
namespace vindel::platform::http { class HttpClient; }
namespace vindel::platform::runtime { class SoundSystem; }
namespace vindel::platform::analytics { class HttpAnalyticsBackend; }
namespace vindel::platform::controls { class NativeInput; }
namespace vindel::control::util { struct DeviceServices; }
namespace vindel::business::service { class Services; }
namespace vindel::model { class Model; }

namespace vindel {

class Main;

// The display engine object: the stage, its renderer and the frame clock's on/off switch.
// "engine.DEACTIVATE" and "engine.REACTIVATE" are sent on it.
class DisplayEngine : public platform::events::EventDispatcher {
public:
    DisplayEngine(int width, int height, std::unique_ptr<platform::render::Renderer> renderer);

    bool renderFrames = true;  // snapshots draw either way
    std::string renderMode;    // RENDER_MODE of the configuration, as the renderer was chosen for it
    std::string profile;       // PROFILE of the configuration
    ~DisplayEngine() override;

    platform::display::Stage& stage() { return *stage_; }
    platform::render::Renderer* renderer() const { return renderer_.get(); }
    void start();
    void stop();  // frame clock, tweens, delayed calls and rendering stand still
    bool isStarted() const { return started_; }
    void frame(double seconds);  // one engine frame when started
    std::int64_t frameCount() const { return frames_; }
    bool snapshot(const std::filesystem::path& png);
    // The statistics panel at the bottom left, above everything (debugging runs).
    void showStats(bool show);
    platform::display::StatsDisplay* stats() const { return stats_; }

private:
    std::unique_ptr<platform::render::Renderer> renderer_;
    std::unique_ptr<platform::display::Stage> stage_;
    bool started_ = false;
    std::int64_t frames_ = 0;
    platform::display::StatsDisplay* stats_ = nullptr;  // owned by the stage
};

struct CoreOptions {
    platform::runtime::EventLoop* loop = nullptr;
    platform::runtime::Window* window = nullptr;  // null: headless
    std::filesystem::path appDir;                 // holds "config.xml", the bundles and "assets"
    int width = 1024;                             // engine stage without a window
    int height = 768;
    bool renderFrames = true;                     // false: frames run the clock and draw nothing
    std::optional<platform::runtime::Capabilities> capabilities;  // tests: instead of detect()
    std::shared_ptr<control::util::DeviceServices> devices;       // tests: instead of the system's
};

class Core {
public:
    Core(bool testMode, CoreOptions options);
    ~Core();
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    DisplayEngine* engine() const { return engine_.get(); }
    platform::http::HttpClient& http() const { return *http_; }
    Main* root() const { return main_; }
    platform::runtime::SoundSystem* sounds() const { return sounds_.get(); }
    std::shared_ptr<model::Model> model() const;

    // The life-cycle handlers (public: the window's events call them, and so may tests).
    void onDeactivate();
    void onActivate();
    void onResize(int width, int height);
    void onClosing();
    void onUncaughtError(const platform::runtime::UncaughtError& error);

    const platform::runtime::Capabilities& capabilities() const { return capabilities_; }

private:
    void startEngine();
    void rootCreated();

    CoreOptions options_;
    platform::runtime::Capabilities capabilities_;
    std::string driverInfo_;  // the renderer's backend name
    std::unique_ptr<platform::http::HttpClient> http_;
    std::unique_ptr<platform::runtime::SoundSystem> sounds_;  // streamed contents play here
    std::shared_ptr<business::service::Services> services_;
    std::unique_ptr<DisplayEngine> engine_;
    std::unique_ptr<platform::controls::NativeInput> input_;  // the window's input to the stage
    Main* main_ = nullptr;
    bool awaitingActivate_ = false;
    std::vector<platform::events::Subscription> subs_;
    platform::events::Subscription contextRestoredSub_;
    std::shared_ptr<platform::analytics::HttpAnalyticsBackend> analytics_;  // set when config.xml names a collector
};

}  // namespace vindel
