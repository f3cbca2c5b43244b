#pragma once
// The start-up report, once per run ("VN2.INIT_EVENT" is mapped one-time): the start-up time and
// four device capabilities to analytics, then the native stage for the question web view and the
// "ambient" audio mode on the container's sound system.

#include <memory>
#include <string>

#include "platform/ioc/Command.h"
#include "app/control/command/StartupFacts.h"

namespace vindel::model { class Model; }
namespace vindel::tracker { class Tracker; }
namespace vindel::platform::runtime { class NativeStage; class SoundSystem; }

namespace vindel::control::command {

class InitApplicationCommand : public platform::ioc::Command {
public:
    void inject(platform::ioc::Container& c) override;
    void execute(platform::events::Event& event) override;

    std::shared_ptr<model::Model> model;
    std::shared_ptr<tracker::Tracker> tracker;
    std::shared_ptr<platform::runtime::SoundSystem> sounds;  // none: the audio mode stays as it is
    StartupFacts facts;                                      // none registered: all empty
    platform::runtime::NativeStage* nativeStage = nullptr;   // null without a window

    // "W x H" in inches, one decimal, halves up, no trailing ".0" (2048x1536 at 264 dpi: "7.8x5.8").
    static std::string screenInches(int widthPx, int heightPx, int dpi);

private:
    void trackInitialData();
};

}  // namespace vindel::control::command
