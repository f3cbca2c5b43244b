/*
 * Adds page arithmetic, page settling and one-time scroll requests to a scrolling list.
 * MenuListPaging does the work through scroller(), so it needs no knowledge of the concrete list
 * class. MenuList supplies itself as that scroller and drives it: the end of a touch settles on a
 * page, a wheel notch turns one, and a draw with changed items applies the pending scroll
 * requests.
 */
#include "app/view/menus/MenuList.h"

#include <algorithm>
#include <cmath>

#include "app/brevio/layouts/MenuTiledRowsLayout.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/TouchEvent.h"

namespace vindel::view::menus {

using platform::controls::HorizontalLayout;
using platform::controls::Layout;
using platform::controls::ViewPortBounds;

namespace {
// The answer follows the current scroll position and list size, so it changes while the user
// drags.
int firstVisible(const Layout& layout, std::size_t count, const platform::controls::Scroller& s) {
    if (!dynamic_cast<const HorizontalLayout*>(&layout)) return -1;
    ViewPortBounds view{s.actualWidth(), s.actualHeight(), s.horizontalScrollPosition(), s.verticalScrollPosition()};
    return static_cast<int>(layout.visibleRange(count, view).first);
}

int perPage(Layout& layout, const platform::controls::Scroller& s) {
    if (auto* tiled = dynamic_cast<brevio::layouts::MenuTiledRowsLayout*>(&layout))
        return tiled->getPerPageCount(s.actualWidth(), s.actualHeight());
    if (dynamic_cast<HorizontalLayout*>(&layout)) return 1;
    return -1;
}
}  // namespace

// ---- MenuListPaging ---------------------------------------------------------------------------

double MenuListPaging::pageWidth() const { return fixedPageWidth > 0 ? fixedPageWidth : scroller().actualWidth(); }

// The maximum scroll position plus one page is the content width: with pages of 300 and a maximum
// of 650, 950 / 300 rounds up to 4 pages. The small subtraction keeps rounding noise, such as
// 3.0000000001, from adding an empty page.
int MenuListPaging::horizontalPageCount() const {
    const auto& s = scroller();
    double w = pageWidth();
    if (w <= 0) return 1;
    return std::max(1, static_cast<int>(std::ceil((s.maxHorizontalScrollPosition() + w) / w - 1e-9)));
}

// Rounds to the nearest page, with halves going up: at page width 300, x = 440 is page 1 and x =
// 450 is page 2. The clamp covers positions beyond either end, for example a negative one.
int MenuListPaging::horizontalPageIndex() const {
    double w = pageWidth();
    if (w <= 0) return 0;
    return std::clamp(static_cast<int>(std::lround(scroller().horizontalScrollPosition() / w)), 0,
                      horizontalPageCount() - 1);
}

void MenuListPaging::scrollToPageIndex(int index, double durationSeconds) {
    auto& s = scroller();
    // The last page may start before its multiple of the page width: index 3 at width 300 asks for
    // 900, but a maximum of 650 ends the scroll there. An index out of range lands on the nearest
    // end.
    double x = std::clamp(index * pageWidth(), 0.0, s.maxHorizontalScrollPosition());
    s.scrollToPosition(x, s.verticalScrollPosition(), durationSeconds);
}

// Both requests are cleared once applied, so a later change of items leaves the user's position
// alone.
void MenuListPaging::afterItemsChanged() {
    auto& s = scroller();
    if (HELPER_SCROLLPOS > 0) {
        s.setHorizontalScrollPosition(HELPER_SCROLLPOS);
        HELPER_SCROLLPOS = -1;
    }
    if (scrollToListEnd) {
        s.setHorizontalScrollPosition(s.maxHorizontalScrollPosition());
        scrollToListEnd = false;
    }
}

void MenuListPaging::snapAfterRelease() {
    if (snapToPages_) scrollToPageIndex(horizontalPageIndex(), pageThrowDurationSeconds);
}

// A positive value turns back a page, a negative one forward. At the first or last page it answers
// false, and MenuList::scrollByWheel then does not fall back to free scrolling, because the list
// snaps.
bool MenuListPaging::wheelToPage(double pixels) {
    if (!snapToPages_ || pixels == 0) return false;
    const int index = horizontalPageIndex() + (pixels > 0 ? -1 : 1);
    if (index < 0 || index >= horizontalPageCount()) return false;
    scrollToPageIndex(index, pageThrowDurationSeconds);
    return true;
}

// ---- MenuList ---------------------------------------------------------------------------------

MenuList::MenuList() {
    // After the scroller's own touch handling: a released drag settles on the nearest page.
    addEventListener(platform::display::DisplayEvents::TOUCH, [this](platform::events::Event& e) {
        auto* t = dynamic_cast<platform::display::TouchEvent*>(&e);
        if (t && t->getTouch(this, platform::display::TouchPhase::Ended)) snapAfterRelease();
    });
}

int MenuList::getFirstVisibleItemIndex() const {
    // Without a data provider the layout is asked about 0 items.
    return firstVisible(layout(), dataProvider() ? dataProvider()->length() : 0, *this);
}

int MenuList::getItemPageCount() const { return perPage(layout(), *this); }

void MenuList::draw() {
    // The flag is read before the base draw, which processes the invalidation. The scroll requests
    // wait until after it, because the maximum scroll position must already belong to the new
    // items.
    const bool itemsChanged = isInvalid(INVALIDATION_FLAG_DATA);
    List::draw();
    if (itemsChanged) afterItemsChanged();
}


}  // namespace vindel::view::menus
