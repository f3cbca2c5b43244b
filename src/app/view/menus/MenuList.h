#pragma once
// The card list of the menu screens (and the practices app's paging list): a toolkit list plus a
// horizontal position restored at the next change of items, a jump to the end at the next change
// of items, page snapping, and the item-count queries the menu asks of it.
//
// Pages are horizontal: page i starts at scroll x = i * page width, the page width being the list's
// width (our scroller's view port is the whole list, so a drag may start anywhere across it, paddings
// included; only the list's own bounds decide).

#include "platform/controls/List.h"

namespace vindel::view::menus {

// What the two menu list classes share, so that screens and the mediator treat them alike.
class MenuListPaging {
public:
    virtual ~MenuListPaging() = default;

    double HELPER_SCROLLPOS = -1;  // x to restore at the next change of items; <= 0: none
    bool scrollToListEnd = false;  // the next change of items scrolls to the horizontal end
    double pageThrowDurationSeconds = 0.25;  // the settle on a page after a released drag
    double fixedPageWidth = 0;     // > 0: pages of this width instead of the list's width

    virtual int getFirstVisibleItemIndex() const = 0;  // -1 unless the layout is horizontal
    virtual int getItemPageCount() const = 0;          // tiled rows: per page; horizontal: 1; else -1

    bool snapToPages() const { return snapToPages_; }
    void setSnapToPages(bool on) { snapToPages_ = on; }

    double pageWidth() const;                 // 0 before the list has a width
    int horizontalPageCount() const;          // at least 1
    int horizontalPageIndex() const;          // the page nearest to the scroll position
    void scrollToPageIndex(int index, double durationSeconds);  // vertical position unchanged

protected:
    virtual platform::controls::Scroller& scroller() = 0;
    const platform::controls::Scroller& scroller() const { return const_cast<MenuListPaging*>(this)->scroller(); }
    // After the base validation: applies the pending restore, then the pending jump (which wins).
    void afterItemsChanged();
    void snapAfterRelease();
    // A paged list turns a page a wheel notch; answers false when it did not (or does not snap).
    bool wheelToPage(double pixels);

private:
    bool snapToPages_ = false;
};

class MenuList : public platform::controls::List, public MenuListPaging {
public:
    MenuList();

    int getFirstVisibleItemIndex() const override;
    int getItemPageCount() const override;
    bool scrollByWheel(double pixels) override { return wheelToPage(pixels) || (!snapToPages() && List::scrollByWheel(pixels)); }

protected:
    void draw() override;
    platform::controls::Scroller& scroller() override { return *this; }
};

}  // namespace vindel::view::menus
