#pragma once
// A row or column of buttons made from items {label, triggered}. The first, last and other
// buttons come from their own factories (the first and last fall back to the common one); a custom
// style name goes on every button. createButton(), refreshButtons() and layoutButtons() are the
// steps subclasses replace. Button sizes are their own (not distributed).
//
// virtualButtons (vertical groups): the group is laid out from every item's size, measured on one
// button per factory, but a button is made only when a frame shows its row (with a row to spare on
// either side); a long column past the output's edge costs its sizes, not its buttons.
// VINDEL_WHOLE_BUTTON_GROUPS=1 in the environment makes every button as before (for measuring).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/display/ScaleTextures.h"

namespace vindel::platform::controls {

struct ButtonGroupItem {
    std::string label;
    std::function<void()> triggered;
};

class ButtonGroup : public Control {
public:
    using ButtonFactory = std::function<std::unique_ptr<Button>()>;

    ButtonGroup();
    const std::vector<ButtonGroupItem>& dataProvider() const { return items_; }
    void setDataProvider(std::vector<ButtonGroupItem> items);
    display::Direction direction = display::Direction::Vertical;
    double gap = 0;
    double firstGap = kNaN, lastGap = kNaN;  // NaN = gap
    double paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    std::string customButtonStyleName;
    void setButtonFactory(ButtonFactory f) { factory_ = std::move(f); invalidate(INVALIDATION_FLAG_STYLES); }
    void setFirstButtonFactory(ButtonFactory f) { firstFactory_ = std::move(f); invalidate(INVALIDATION_FLAG_STYLES); }
    void setLastButtonFactory(ButtonFactory f) { lastFactory_ = std::move(f); invalidate(INVALIDATION_FLAG_STYLES); }
    // The buttons made, in item order (all of them unless virtualButtons).
    const std::vector<Button*>& buttons() const { return buttons_; }
    bool virtualButtons = false;
    // The item's button; nullptr while a virtual group has not made it.
    Button* buttonAt(std::size_t item) const;
    void render(display::Painter& painter, double parentAlpha) override;

protected:
    void draw() override;
    // Makes the button of one item (index among count) with the matching factory.
    virtual std::unique_ptr<Button> createButton(const ButtonGroupItem& item, std::size_t index, std::size_t count);
    // Rebuilds buttons_ from the items (default: new buttons every time).
    virtual void refreshButtons();
    // Places buttons_ and reports the size.
    virtual void layoutButtons();

    std::vector<ButtonGroupItem> items_;
    std::vector<Button*> buttons_;
    std::vector<std::size_t> buttonItems_;  // the item of each of buttons_ (virtual groups)
    // VINDEL_WHOLE_BUTTON_GROUPS=1 (the benches' baseline) makes every button, read when the group is
    // made: the render path asks on every frame.
    bool everyButton_ = wholeGroupsAsked();
    std::vector<events::Subscription> buttonSubs_;
    ButtonFactory factory_, firstFactory_, lastFactory_;

private:
    bool isVirtual() const;
    static bool wholeGroupsAsked();
    void measureRows();
    void layoutRows();
    void makeShownRows(const display::Matrix& toOut, const display::Rectangle& out);
    double rowX(double width) const;
    std::vector<double> rowWidth_, rowHeight_, rowY_;
    events::Subscription addedSub_;
    bool watchingStage_ = false;
};

}  // namespace vindel::platform::controls
