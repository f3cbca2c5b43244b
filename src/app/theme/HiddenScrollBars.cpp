/*
 * Makes scroll bars that are invisible from the start, so a scroller that asks its factory for one
 * gets a hidden bar.
 */
#include "app/theme/HiddenScrollBars.h"

namespace vindel::theme {

std::unique_ptr<platform::controls::ScrollBar> hiddenScrollBar() {
    auto bar = std::make_unique<platform::controls::ScrollBar>();
    bar->setVisible(false);
    return bar;
}

void hideScrollBars(platform::controls::Scroller& scroller) {
    scroller.setVerticalScrollBarFactory(hiddenScrollBar);
    scroller.setHorizontalScrollBarFactory(hiddenScrollBar);
}

}  // namespace vindel::theme
