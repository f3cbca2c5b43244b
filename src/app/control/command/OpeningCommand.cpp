/*
 * Fills the shared dependencies of the opening commands from the container, with a windowless
 * install probe as the fallback where none is registered.
 */
#include "app/control/command/OpeningCommand.h"

#include "app/brevio/utils/LocaleManager.h"
#include "app/control/command/AppFrames.h"
#include "app/control/command/Popups.h"
#include "app/control/util/DeviceServices.h"
#include "app/control/util/ios/CheckAppInstall.h"
#include "app/model/Model.h"
#include "app/tracker/Tracker.h"
#include "platform/display/Stage.h"
#include "platform/ioc/Container.h"

namespace vindel::control::command {

std::shared_ptr<const util::ios::CheckAppInstall> appProbeOf(platform::ioc::Container& c,
                                                             const std::shared_ptr<const util::DeviceServices>& devices) {
    if (auto probe = c.find<util::ios::CheckAppInstall>()) return probe;
    return std::make_shared<util::ios::CheckAppInstall>(nullptr, nullptr, devices);  // no window
}

void OpeningCommand::inject(platform::ioc::Container& c) {
    model = c.find<model::Model>();
    tracker = c.find<tracker::Tracker>();
    locale = c.find<brevio::utils::LocaleManager>();
    dispatcher = &c.dispatcher();
    // Only a raw pointer is kept, so the command does not keep the stage alive; without a
    // registered stage the pointer is left as it was, null by default.
    if (auto s = c.find<platform::display::Stage>()) stage = s.get();
    popups = c.find<Popups>();
    frames = c.find<AppFrames>();
    devices = util::devicesOf(c);
    // Has to follow the line above, because the fallback probe is built on devices.
    appProbe = appProbeOf(c, devices);
}

}  // namespace vindel::control::command
