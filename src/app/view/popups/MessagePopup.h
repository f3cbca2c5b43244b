#pragma once
// What the alert, confirmation and link popups share: a frame, a title and a message label that
// take the texts on the first pass, a row of buttons at the bottom, and the measuring that makes
// the popup as tall as its content (at least its minimum height) whatever height it was given.
//
// A choice makes the popup untouchable (no second choice) and closes the box; the box is removed
// at the end of the closing animation and only then runs the chosen callback.

#include <memory>
#include <string>
#include <vector>

#include "app/view/popups/AbstractPopup.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"

namespace vindel::view::popups {

class MessagePopup : public AbstractPopup {
public:
    static constexpr double BUTTON_WIDTH = 100;  // px
    static constexpr double BUTTON_HEIGHT = 40;
    static constexpr double BUTTON_GAP = 10;  // between the two buttons of a pair

    ~MessagePopup() override;

    void setBackground(std::unique_ptr<platform::display::DisplayObject> background);  // frame, set by the theme
    platform::display::DisplayObject* background() const { return background_; }
    std::string title;    // copied into the label on the first pass only
    std::string message;
    double gap = 10;      // vertical space after the title and after the message

    platform::controls::Label* titleLabel() const { return titleLabel_; }
    platform::controls::Label* messageLabel() const { return messageLabel_; }
    const std::vector<platform::controls::Button*>& buttons() const { return buttons_; }
    // The last button: "OK", "Não" or "Voltar".
    platform::controls::Button* backButton() const override { return buttons_.empty() ? nullptr : buttons_.back(); }

protected:
    void initialize() override;
    void draw() override;
    void onDeactivateTransitionEnd(platform::events::Event& event) override;

    // The buttons, left to right, with their style names.
    virtual std::vector<std::vector<std::string>> buttonStyleNames() const = 0;
    // Runs right after the choice started the close (the link popup opens its link here).
    virtual void afterChoice(std::size_t buttonIndex) {}
    // The callback to run once the box is gone, for the button chosen (read when the popup closes).
    virtual Callback closingCallback(int chosenButton) = 0;
    virtual double buttonWidth(const platform::controls::Button&) const { return BUTTON_WIDTH; }
    static double labelFitWidth(platform::controls::Button& b);
    virtual const char* titleStyleName() const = 0;
    virtual const char* messageStyleName() const = 0;

    virtual void measure();
    virtual void place();
    double measuredHeight(double innerWidth, double gapValue);

private:
    platform::display::DisplayObject* background_ = nullptr;
    std::unique_ptr<platform::display::DisplayObject> pendingBackground_;
    platform::controls::Label* titleLabel_ = nullptr;
    platform::controls::Label* messageLabel_ = nullptr;
    std::vector<platform::controls::Button*> buttons_;
    std::vector<platform::events::Subscription> buttonSubs_;
    int choice_ = -1;  // index of the button pressed, -1 before a choice

protected:
    double usedGap_ = 10;  // the gap the last measure used
};

}  // namespace vindel::view::popups
