/*
 * Builds the crumbs one at a time and lays them out in two passes, first measuring the row and
 * then placing each button. createButton() decides whether a new last button starts transparent,
 * while fadeOutLastItem() fades the current one but leaves it in the group.
 */
#include "app/view/panels/NavigationButtons.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Stage.h"

namespace vindel::view::panels {

using namespace platform::controls;

NavigationButtons::NavigationButtons() { direction = platform::display::Direction::Horizontal; }

std::unique_ptr<Button> NavigationButtons::createButton(const ButtonGroupItem& item, std::size_t index,
                                                        std::size_t count) {
    auto button = ButtonGroup::createButton(item, index, count);
    if (index + 1 == count && fadeLastOnInsert) {
        fadeLastOnInsert = false;
        button->setAlpha(0);
        if (auto* s = stage()) s->juggler().tween(*button, FADE_SECONDS).fadeTo(1);
    } else {
        button->setAlpha(1);
    }
    return button;
}

void NavigationButtons::fadeOutLastItem(std::function<void()> onComplete) {
    if (buttons_.empty()) return;
    Button* last = buttons_.back();
    auto* s = stage();
    // Without a stage there is no juggler to animate with, so the end state and the callback come
    // at once, before this method returns.
    if (!s) {
        last->setAlpha(0);
        if (onComplete) onComplete();
        return;
    }
    s->juggler().tween(*last, FADE_SECONDS).fadeTo(0).onComplete(std::move(onComplete));
}

void NavigationButtons::layoutButtons() {
    double x = paddingLeft, tallest = 0;
    for (auto* b : buttons_) {
        b->validate();
        tallest = std::max(tallest, b->actualHeight());
    }
    // firstGap and lastGap count only when they are not NaN. With two buttons the single gap is
    // both first and last, and firstGap wins.
    auto gapAfter = [&](std::size_t i) {
        if (i == 0 && !std::isnan(firstGap)) return firstGap;
        if (i + 2 == buttons_.size() && !std::isnan(lastGap)) return lastGap;
        return gap;
    };
    // rowEnd stops at the right edge of the last button, without a trailing gap: widths 100 and 80
    // with -10 between them end at 170 when paddingLeft is 0.
    double rowEnd = x;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        rowEnd = x + buttons_[i]->actualWidth();
        x = rowEnd + (i + 1 < buttons_.size() ? gapAfter(i) : 0);
    }
    double w = needsWidth() ? rowEnd + paddingRight : explicitWidth();
    double h = needsHeight() ? paddingTop + tallest + paddingBottom : explicitHeight();
    setSizeInternal(w, h, Invalidate::No);

    const double contentHeight = actualHeight() - paddingTop - paddingBottom;
    x = paddingLeft;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        Button* b = buttons_[i];
        b->setX(x);
        switch (verticalAlign) {
            case VerticalAlign::Middle: b->setY(paddingTop + (contentHeight - b->actualHeight()) / 2); break;
            case VerticalAlign::Bottom: b->setY(paddingTop + contentHeight - b->actualHeight()); break;
            case VerticalAlign::Top: b->setY(paddingTop); break;
            case VerticalAlign::Justify:
                b->setY(paddingTop);
                b->setHeight(contentHeight);
                // Validated again so that the width added to x below is the one the button has at
                // its new height.
                b->validate();
                break;
        }
        x += b->actualWidth() + gapAfter(i);
    }
}

}  // namespace vindel::view::panels
