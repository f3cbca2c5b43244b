#pragma once
// A breadcrumb bar: a button group laid out in one row from the left, each button at its own
// width, placed vertically by verticalAlign (Justify stretches it to the content height). A
// negative gap makes the crumbs overlap. With fadeLastOnInsert, the next last button made fades in.

#include <functional>

#include "platform/controls/ButtonGroup.h"

namespace vindel::view::panels {

class NavigationButtons : public platform::controls::ButtonGroup {
public:
    static constexpr double FADE_SECONDS = 0.25;

    NavigationButtons();

    bool fadeLastOnInsert = false;  // cleared by the next last button made
    // Fades the last button out, then calls onComplete; nothing without a last button.
    void fadeOutLastItem(std::function<void()> onComplete);

protected:
    std::unique_ptr<platform::controls::Button> createButton(const platform::controls::ButtonGroupItem& item,
                                                             std::size_t index, std::size_t count) override;
    void layoutButtons() override;
};

}  // namespace vindel::view::panels
