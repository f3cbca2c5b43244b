#pragma once
// The answer strip of the question session: confirm and cancel (STATE_CONFIRM) or one back button
// (STATE_RESUME) on a background. A plain container: it lays itself out in setSize(). Each button
// raises its session event on the strip ("apps.evaluation.CONFIRM_EVENT", "...CANCEL_EVENT",
// "...BACK_TO_MENU_EVENT").

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/Subscription.h"

namespace vindel::platform::controls { class Button; }

namespace vindel::apps::evaluation {

class Option : public platform::display::DisplayObjectContainer {
public:
    static inline const std::string BUTTON_OK_NAME = "apps-evaluation-ok-button";
    static inline const std::string BUTTON_CANCEL_NAME = "apps-evaluation-cancel-button";
    static inline const std::string BUTTON_BACK_NAME = "apps-evaluation-back-button";
    static constexpr int STATE_CONFIRM = 0;
    static constexpr int STATE_RESUME = 1;

    Option();
    ~Option() override;

    int currentState = STATE_CONFIRM;
    bool affectedByPadding = true;  // false: full panel width, flush with its bottom
    int paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;  // paddingLeft: back button from the right edge
    double gapConfirm = 10;         // between confirm and cancel

    // The strip's background (before it is added; default: an 8 x 8 black rectangle at alpha 0.5).
    void setBackground(std::unique_ptr<platform::display::DisplayObject> background);
    platform::display::DisplayObject* background() const { return background_; }

    void activate();
    bool isActive() const { return active_; }
    void setConfirmState();
    void setResumeState();
    void setSize(double w, double h);

    platform::controls::Button* confirmButton() const { return confirm_; }
    platform::controls::Button* cancelButton() const { return cancel_; }
    platform::controls::Button* backButton() const { return back_; }

    void dispose() override;

private:
    void onAddedToStage();
    platform::controls::Button& makeButton(const std::string& styleName);
    void listen(platform::controls::Button& button, platform::events::Subscription& sub, const std::string& type);
    double stripWidth() const;

    platform::display::DisplayObject* background_ = nullptr;
    std::unique_ptr<platform::display::DisplayObject> pendingBackground_;
    platform::controls::Button* confirm_ = nullptr;
    platform::controls::Button* cancel_ = nullptr;
    platform::controls::Button* back_ = nullptr;
    platform::events::Subscription confirmSub_, cancelSub_, backSub_;
    bool active_ = false;
};

}  // namespace vindel::apps::evaluation
