#pragma once
// Scroll bars the skins hide: the list still scrolls by touch, the bar it asks for never shows.

#include <memory>

#include "platform/controls/ScrollBar.h"
#include "platform/controls/Scroller.h"

namespace vindel::theme {

// A scroll bar factory whose bar is never shown.
std::unique_ptr<platform::controls::ScrollBar> hiddenScrollBar();
// Both of the scroller's bars hidden.
void hideScrollBars(platform::controls::Scroller& scroller);

}  // namespace vindel::theme
