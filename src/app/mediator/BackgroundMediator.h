#pragma once
// Drives the Background view: registers the login, menu and simple backgrounds, fades from one to
// the next (0.4 s after 0.1 s) and routes the eight "BG_*" events to the current background.
// Events that come while there is no view or no current background are ignored.

#include <memory>

#include "app/mediator/AbstractMediator.h"
#include "platform/events/Subscription.h"
#include "platform/events/WeakRef.h"

namespace vindel::platform::display { class Juggler; }
namespace vindel::control::util { struct DeviceServices; }
namespace vindel::view::backgrounds {
class AbstractBackground;
class Background;
class BackgroundFadeTransition;
}  // namespace vindel::view::backgrounds

namespace vindel::mediator {

class BackgroundMediator : public AbstractMediator {
public:
    static constexpr double FADE_DURATION = 0.4;  // s

    BackgroundMediator();
    ~BackgroundMediator() override;

    void inject(platform::ioc::Container& container) override;
    // Registers the view class and the view hooks of this bean (call before the container starts).
    static void wire(platform::ioc::Container& container, BackgroundMediator* bean);

    void viewAdded(view::backgrounds::Background& view);
    void viewRemoved(view::backgrounds::Background& view);

    // The bus handlers.
    void showLoginBackground();
    void showMenuBackground();
    void showSimpleBackground();
    void navigateNext();
    void navigatePrevious();
    void navigateTo(int index);
    void deactivate();
    void activate();

    view::backgrounds::Background* view() const { return view_.get(); }
    view::backgrounds::AbstractBackground* current() const { return current_.get(); }
    platform::display::Juggler* juggler = nullptr;  // the frame clock; null = the stage's

protected:
    void initialize(platform::events::Event& event) override;

private:
    void show(const std::string& id);
    void onChange();

    platform::events::WeakRef<view::backgrounds::Background> view_;
    platform::events::WeakRef<view::backgrounds::AbstractBackground> current_;
    std::unique_ptr<view::backgrounds::BackgroundFadeTransition> fade_;
    platform::events::Subscription changeSub_;
    std::shared_ptr<const control::util::DeviceServices> devices_;  // the login background's hour and weather
};

}  // namespace vindel::mediator
