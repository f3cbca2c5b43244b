#pragma once
// The host of every popup: a full-stage box that dims the screen with a black veil and scales its
// one panel up from the panel's centre on the first pass, and down again on deactivate().
//
// The transition events ("viewadd_transition_init/_end", "viewremove_transition_init/_end") are
// sent on the box and do not bubble. The hosted popup removes (and so destroys) the box from its
// handler of "viewremove_transition_end"; dispatch tolerates that.

#include <memory>

#include "app/brevio/core/BrevioControl.h"

namespace vindel::platform::display {
class Quad;
}

namespace vindel::view::popups {

class PopupBox final : public brevio::core::BrevioControl {
public:
    static constexpr double VEIL_ALPHA = 0.6;

    PopupBox();
    ~PopupBox() override;

    // Required before the box initialises; owned by the box.
    void setPanel(std::unique_ptr<brevio::core::BrevioControl> panel);
    brevio::core::BrevioControl* panel() const { return panel_; }
    platform::display::Quad* veil() const { return veil_; }

    double animationDuraction = 0.5;  // seconds, opening and closing each; every opener sets 0.3

    virtual void activate();     // the opening animation
    virtual void onActivated();  // sends "viewadd_transition_end"
    virtual void deactivate();   // the closing animation; popups call it on their owner to close
    virtual void onDeactivated();  // sends "viewremove_transition_end"

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;
    virtual void resizeContent();
    virtual void layoutContent();

private:
    void stopTweens();

    brevio::core::BrevioControl* panel_ = nullptr;
    std::unique_ptr<brevio::core::BrevioControl> pendingPanel_;
    platform::display::Quad* veil_ = nullptr;
};

// The opener's steps: a stage-sized box with animationDuraction 0.3 around the popup, added to the
// stage's popup manager as a modal, centred popup. Answers the box.
PopupBox& openPopup(platform::display::Stage& stage, std::unique_ptr<brevio::core::BrevioControl> popup,
                    double animationDuraction = 0.3);

// The back key over a stage's popups: a callout opened after every modal popup (modal or not
// itself) closes; else, when the newest modal popup is a box, its popup takes the key and presses
// its back button (if it has one and takes touches). False when neither is on top, so the screen
// (or the app popup on top) handles the key.
bool popupTakesBackKey(platform::display::Stage& stage);

}  // namespace vindel::view::popups
