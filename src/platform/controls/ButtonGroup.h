#pragma once
// A row or column of buttons made from items {label, triggered}. The first, last and other
// buttons come from their own factories (the first and last fall back to the common one); a custom
// style name goes on every button. createButton(), refreshButtons() and layoutButtons() are the
// steps subclasses replace. Button sizes are their own (not distributed).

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
    const std::vector<Button*>& buttons() const { return buttons_; }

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
    std::vector<events::Subscription> buttonSubs_;
    ButtonFactory factory_, firstFactory_, lastFactory_;
};

}  // namespace vindel::platform::controls
