#pragma once
// The view side of the endpoint commands' popups: the settings and connection popup in its box,
// the confirmation and the alert, on the app's stage. The container holds it as the
// ConnectionPopups bean.

#include <memory>

#include "app/control/command/ConnectionPopups.h"

namespace vindel::platform::display { class Stage; }
namespace vindel::platform::events { class EventDispatcher; }

namespace vindel::view::popups::advancesettings {

class StageConnectionPopups final : public control::command::ConnectionPopups {
public:
    // bus: where the box that holds the settings popup is announced (HOLD_POPUP).
    StageConnectionPopups(platform::display::Stage& stage, platform::events::EventDispatcher& bus)
        : stage_(stage), bus_(bus) {}

    std::shared_ptr<control::command::ConnectionPopup> makeSettingsPopup(
        control::command::ConnectionPopupHandlers handlers) override;
    void confirm(const std::string& title, const std::string& message, std::function<void()> ok,
                 std::function<void()> cancel) override;
    void alert(const std::string& title, const std::string& message) override;

private:
    platform::display::Stage& stage_;
    platform::events::EventDispatcher& bus_;
};

}  // namespace vindel::view::popups::advancesettings
