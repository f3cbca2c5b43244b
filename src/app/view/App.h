#pragma once
// The full-screen frame of one internal app over the menu: a background, the app's control and the
// header panel, zooming in from the tapped point and back into it when it closes.
//
// The frame announces its movements with the four view-transition events (sent on itself) and
// never removes itself: its mediator reacts to them. It knows nothing of the app kinds. The popup
// frames of apps opened over this one live in `stack` but are owned by the popup manager; the frame
// only sizes and places them.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/brevio/core/Canvas.h"
#include "app/model/apps/InternalApp.h"
#include "platform/display/Geometry.h"
#include "platform/events/WeakRef.h"

namespace vindel::platform::runtime { class EventLoop; }
namespace vindel::platform::display {
class Juggler;
}
namespace vindel::view::apps {
class AppPopup;
}
namespace vindel::view::panels {
class AppInteractionPanel;
}

namespace vindel::view {

class App : public brevio::core::Canvas {
public:
    // Style names shared by the header panel, the popup frame and the skins.
    static constexpr const char* HEADER = "core-app-header";
    static constexpr const char* HEADER_EVALUATION = "core-app-evaluation-header";
    static constexpr const char* HEADER_FOLLOW = "core-app-follow-header";
    static constexpr const char* HEADER_RANKING = "core-app-ranking-header";
    static constexpr const char* HEADER_ACHIEVEMENT = "core-app-achievement-header";
    static constexpr const char* HEADER_TASK = "core-app-task-header";
    static constexpr const char* HEADER_CONTENTVIEWER = "core-app-content-viewer-header";
    static constexpr const char* HEADER_INDEX_SCHOOL = "core-app-index-secretaria-header";
    static constexpr const char* HEADER_INDEX_VINDEL = "core-app-index-vindel-header";
    static constexpr const char* HEADER_REVIEW = "core-app-review-header";
    static constexpr const char* HEADER_ACADEMY = "core-app-academy-header";
    static constexpr const char* HEADER_TITLE_LABEL = "core-app-title-label";
    static constexpr const char* HEADER_BTN_CLOSE = "core-app-btn-close";
    static constexpr const char* HEADER_DESCRIPTION_LABEL = "core-app-header-description-label";
    static constexpr const char* HEADER_DESCRIPTION_LABEL_APPACHIEVEMENT = "core-app-header-description-label-appachievement";
    static constexpr const char* INTERACTION_PANEL_NAME = "core-app-interactionpanel";
    static constexpr const char* INTERACTION_PANEL_NAME_APPACHIEVEMENT = "core-app-interactionpanel-appachievement";

    static constexpr double ZOOM_SECONDS = 0.5;
    static constexpr double ZOOM_IN_START_SCALE = 0.1;

    App();  // invisible until activate()
    ~App() override;

    // ---- Set by the opener before the frame is added -----------------------------------------
    std::optional<platform::display::Point> animationStartPoint;  // stage point; none = zoom in place
    std::shared_ptr<apps::InternalApp> main;                      // required
    std::function<void()> errorCallbackHandler;                   // run when a set-up error's alert closes
    std::string interactionPanelName = INTERACTION_PANEL_NAME;
    std::string descriptionLabelName = HEADER_DESCRIPTION_LABEL;

    // ---- Set by the skin before set-up ---------------------------------------------------------
    std::unique_ptr<platform::display::DisplayObject> bg;  // moved under the app control at set-up

    // ---- Used by the host ----------------------------------------------------------------------
    std::vector<platform::events::WeakRef<apps::AppPopup>> stack;  // last = top; only the host pushes and pops
    bool active = false;      // from the end of the zoom-in until the zoom-out starts
    bool canFlatten = true;   // the host may flatten the frame while popup frames cover it
    platform::display::Juggler* juggler = nullptr;  // the frame clock; null = the stage's
    platform::runtime::EventLoop* loop = nullptr;   // the loop the app's control runs on; set by its maker

    // The header panel; a panel given before set-up replaces the one the frame would create.
    panels::AppInteractionPanel* interaction() const { return interaction_; }
    void setInteraction(std::unique_ptr<panels::AppInteractionPanel> panel);
    brevio::core::BrevioControl* appControl() const { return control_; }
    platform::display::DisplayObject* background() const { return background_; }

    const std::function<void()>& androidBackButtonHandler() const { return backButtonHandler; }
    void setAndroidBackButtonHandler(std::function<void()> handler) { backButtonHandler = std::move(handler); }

    void activate();    // the zoom-in; the host calls it once after "initialize"
    void deactivate();  // the zoom-out
    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void setUp();
    platform::display::Juggler* clock();

    panels::AppInteractionPanel* interaction_ = nullptr;
    std::unique_ptr<panels::AppInteractionPanel> pendingInteraction_;
    brevio::core::BrevioControl* control_ = nullptr;
    platform::display::DisplayObject* background_ = nullptr;
    platform::display::Point centred_{};
};

}  // namespace vindel::view
