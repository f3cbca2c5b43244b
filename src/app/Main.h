#pragma once
// The display engine's root view: shows the loading screen, builds the container with its beans,
// loads the text bundles and the assets, runs the start-up endpoint search and check, and then
// starts the theme and the first views.
//
// Start-up never waits on a single answer for ever: the search and the check each go on with
// their result or their fault, and only the first check answer counts.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/control/command/AlertHold.h"
#include "app/control/command/StartupFacts.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Texture.h"

namespace vindel::platform::display { class AssetManager; class Stage; }
namespace vindel::platform::events { class EventDispatcher; }
namespace vindel::platform::ioc { class Container; }
namespace vindel::platform::runtime { class EventLoop; class NativeStage; class SoundSystem; }
namespace vindel::business::service { class Services; }
namespace vindel::brevio::utils { class LocaleManager; }
namespace vindel::view::panels { class MainLoadingPanel; }
namespace vindel::theme { class Theme; }
namespace vindel::control::util { struct DeviceServices; }

namespace vindel {

// What Core hands to Main.
struct MainContext {
    platform::runtime::EventLoop* loop = nullptr;
    platform::display::Stage* stage = nullptr;  // the engine stage
    platform::runtime::NativeStage* nativeStage = nullptr;  // null without a window
    platform::events::EventDispatcher* engine = nullptr;    // sends "engine.DEACTIVATE" and "engine.REACTIVATE"
    std::shared_ptr<business::service::Services> services;
    platform::runtime::SoundSystem* sounds = nullptr;  // where streamed contents play
    std::filesystem::path appDir;
    bool isDebugger = false;
    control::command::StartupFacts facts;         // what Core found out about the machine and the engine
    std::string osName;                           // the operating system's name ("Linux 3.4.43")
    std::function<void()> setNormalDisplayState;  // leaves full screen; empty without a window
    // Hands a texture to the renderer ahead of its first draw; empty without a renderer.
    std::function<void(const platform::display::Texture&)> uploadTexture;
    std::shared_ptr<control::util::DeviceServices> devices;  // null: the system's
};

class Main : public platform::display::DisplayObjectContainer {
public:
    Main();
    ~Main() override;

    void start(platform::display::TexturePtr splashTexture, MainContext context);

    platform::ioc::Container* container() const { return container_.get(); }
    view::panels::MainLoadingPanel* loadingPanel() const { return loadingPanel_; }
    bool hasStarted() const { return endOfLoadingRan_; }  // "init_views" has run

    // Called once right after "init_views" (benchmarks, tests, the headless run).
    std::function<void()> onViewsStarted;

private:
    void loading();
    void serverFound();
    void checkFinished();
    void endOfLoading();

    MainContext context_;
    std::int64_t startMs_ = 0;
    std::shared_ptr<control::command::AlertHold> alertHold_ = std::make_shared<control::command::AlertHold>();
    std::shared_ptr<brevio::utils::LocaleManager> locale_;
    std::shared_ptr<platform::display::AssetManager> assets_;
    std::shared_ptr<theme::Theme> theme_;
    std::unique_ptr<platform::ioc::Container> container_;
    view::panels::MainLoadingPanel* loadingPanel_ = nullptr;
    platform::display::DisplayObject* splash_ = nullptr;
    bool searchStarted_ = false;
    bool checkAnswered_ = false;
    bool endOfLoadingRan_ = false;
    std::vector<platform::events::Subscription> subs_;
};

}  // namespace vindel
