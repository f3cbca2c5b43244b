#pragma once
// Placeholder of the app frame until the real zooming frame joins: it has the public face the host
// codes against (the fields, `stack`, `active`, activate()/deactivate() and the four transition
// events sent on itself) with a plain 0.5 s scale tween, and no header panel.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/brevio/core/Canvas.h"
#include "app/control/event/AppEvent.h"
#include "app/view/apps/InternalApp.h"
#include "platform/display/Geometry.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "platform/events/WeakRef.h"

namespace vindel::view::apps { class AppPopup; }
namespace vindel::view::panels { class AppInteractionPanel; }

namespace vindel::view {

class App : public brevio::core::Canvas {
public:
    static constexpr double ZOOM_SECONDS = 0.5;
    static constexpr double ZOOM_IN_START_SCALE = 0.1;

    App() { setVisible(false); }

    // Set by the opener before the frame is added.
    std::optional<platform::display::Point> animationStartPoint;  // the zoom's origin (stage point)
    std::shared_ptr<apps::InternalApp> main;                      // the app the frame runs
    std::function<void()> errorCallbackHandler;                   // run when an opening error's alert closes
    std::string interactionPanelName = "core-app-interactionpanel";
    std::string descriptionLabelName = "core-app-header-description-label";

    // Used by the host.
    std::vector<platform::events::WeakRef<apps::AppPopup>> stack;  // last = top
    bool active = false;      // from the end of the zoom-in until the zoom-out starts
    bool canFlatten = true;
    platform::display::Juggler* juggler = nullptr;  // the frame clock; null = the stage's

    panels::AppInteractionPanel* interaction() const { return nullptr; }
    brevio::core::BrevioControl* appControl() const { return control_; }
    const std::function<void()>& androidBackButtonHandler() const { return backButtonHandler; }
    void setAndroidBackButtonHandler(std::function<void()> handler) { backButtonHandler = std::move(handler); }

    void activate() {
        setVisible(true);
        setScaleX(ZOOM_IN_START_SCALE);
        setScaleY(ZOOM_IN_START_SCALE);
        dispatchEventWith(control::event::AppEvent::ACTIVATE_TRANSITION_INIT);
        zoomTo(1, [this] {
            active = true;
            dispatchEventWith(control::event::AppEvent::ACTIVATE_TRANSITION_END);
        });
    }
    void deactivate() {
        active = false;
        dispatchEventWith(control::event::AppEvent::DEACTIVATE_TRANSITION_INIT);
        zoomTo(0, [this] { dispatchEventWith(control::event::AppEvent::DEACTIVATE_TRANSITION_END); });
    }

protected:
    void initialize() override {
        if (!main) return;
        main->create();
        if (auto control = main->takeTarget()) control_ = &addChild(std::move(control));
    }

private:
    void zoomTo(double scale, std::function<void()> done) {
        platform::display::Juggler* clock = juggler ? juggler : (stage() ? &stage()->juggler() : nullptr);
        if (!clock) {
            setScaleX(scale);
            setScaleY(scale);
            done();
            return;
        }
        clock->removeTweens(this);
        clock->tween(*this, ZOOM_SECONDS, platform::display::Transition::EaseOut).scaleTo(scale).onComplete(std::move(done));
    }

    brevio::core::BrevioControl* control_ = nullptr;
};

}  // namespace vindel::view
