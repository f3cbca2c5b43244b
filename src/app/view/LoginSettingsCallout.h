#pragma once
// A small panel for the toolkit's callout at the login screen: an options button, a thin
// separator and an about button, stacked with a gap of 10. A tap closes the callout that holds the
// panel (which disposes it) and then calls that button's handler with the tap's event.

#include <cstdint>
#include <functional>

#include "app/brevio/core/BrevioControl.h"
#include "platform/events/Subscription.h"

namespace vindel::platform::controls { class Button; }
namespace vindel::platform::display { class Quad; }
namespace vindel::platform::events { class Event; }

namespace vindel::view {

class LoginSettingsCallout : public brevio::core::BrevioControl {
public:
    static constexpr const char* BTN_OPTIONS_NAME = "login-settings-callout-options-btn";
    static constexpr const char* BTN_ABOUT_NAME = "login-settings-callout-about-btn";
    static constexpr double GAP = 10;
    static constexpr std::uint32_t SEPARATOR_COLOR = 0xCACACA;

    using Handler = std::function<void(platform::events::Event&)>;

    LoginSettingsCallout(Handler optionsHandler, Handler aboutHandler);
    ~LoginSettingsCallout() override;

    platform::controls::Button* optionsButton() const { return btOptions_; }
    platform::controls::Button* aboutButton() const { return btAbout_; }
    platform::display::Quad* separator() const { return separator_; }

protected:
    void initialize() override;
    void draw() override;

private:
    void step(const Handler& handler, platform::events::Event& event);

    Handler optionsHandler_;
    Handler aboutHandler_;
    platform::controls::Button* btOptions_ = nullptr;
    platform::controls::Button* btAbout_ = nullptr;
    platform::display::Quad* separator_ = nullptr;
    platform::events::Subscription optionsTap_, aboutTap_;
};

}  // namespace vindel::view
