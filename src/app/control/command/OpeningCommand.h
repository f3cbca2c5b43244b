#pragma once
// What the commands that open an app or a content are given by the container: the model, the
// tracker (the app's one when absent), the text bundles, the bus, the stage (absent headless), the
// popups it opens, the device's services (the system's when absent) and the installed-app probe
// (one without a window or time-out, on those services' opener, when absent).

#include <memory>

#include "platform/ioc/Command.h"

namespace vindel::brevio::utils { class LocaleManager; }
namespace vindel::model { class Model; }
namespace vindel::tracker { class Tracker; }
namespace vindel::platform::display { class Stage; }
namespace vindel::platform::events { class EventDispatcher; }
namespace vindel::control::util { struct DeviceServices; }
namespace vindel::control::util::ios { class CheckAppInstall; }

namespace vindel::control::command {

class Popups;
class AppFrames;

// The container's installed-app probe, or one without a window or time-out on `devices`' opener.
std::shared_ptr<const util::ios::CheckAppInstall> appProbeOf(platform::ioc::Container& c,
                                                             const std::shared_ptr<const util::DeviceServices>& devices);

class OpeningCommand : public platform::ioc::Command {
public:
    void inject(platform::ioc::Container& c) override;

    std::shared_ptr<model::Model> model;
    std::shared_ptr<tracker::Tracker> tracker;
    std::shared_ptr<brevio::utils::LocaleManager> locale;
    platform::events::EventDispatcher* dispatcher = nullptr;
    platform::display::Stage* stage = nullptr;
    std::shared_ptr<Popups> popups;
    std::shared_ptr<AppFrames> frames;  // an inside app's frame (the open-app command)
    std::shared_ptr<const util::DeviceServices> devices;
    std::shared_ptr<const util::ios::CheckAppInstall> appProbe;
};

}  // namespace vindel::control::command
