/*
 * Keeps a card list in step with the properties set on the screen. Setters store a value and mark
 * a flag; draw() then hands over the items, applies the style, and sizes and places the list.
 * Ownership of the list moves between offScreen_ and the screen's children, while menu_ points to
 * it in either place. The version label belongs to the stage, so it is held by a weak reference
 * and has to be removed separately.
 */
#include "app/view/menus/AbstractMenu.h"

#include "app/model/Constants.h"
#include "platform/controls/ItemRenderer.h"
#include "platform/controls/ScrollBar.h"
#include "platform/display/Stage.h"

namespace vindel::view::menus {

using model::Constants;
using platform::controls::Label;
using platform::controls::ScrollPolicy;
using platform::display::Dispose;

namespace {
// The menu lists never show scroll bars: their cards and the bar's paging controls show the place.
std::unique_ptr<platform::controls::ScrollBar> hiddenBar() {
    auto bar = std::make_unique<platform::controls::ScrollBar>();
    bar->setVisible(false);
    return bar;
}
}  // namespace

// Destroying the screen's children would leave the label on the stage, so it is removed here for a
// screen that was never disposed. After dispose() the reference is null and nothing happens.
AbstractMenu::~AbstractMenu() {
    if (auto* label = lblVersion_.get(); label && label->parent()) label->parent()->removeChild(*label, Dispose::Yes);
}

std::string AbstractMenu::versionText() { return Constants::APP_VERSION_LABEL + ":" + Constants::APP_VERSION_BUILD; }

// An old list is first taken back from the children, so that the assignment to offScreen_ destroys
// it. The new one waits there until refreshData() finds a collection for it.
void AbstractMenu::setMenu(std::unique_ptr<platform::controls::Scroller> list) {
    takeListOffScreen();
    offScreen_ = std::move(list);
    menu_ = offScreen_.get();
    invalidate(INVALIDATION_FLAG_DATA);
}

// ---- Properties -------------------------------------------------------------------------------

platform::controls::Layout* AbstractMenu::layout() const { return pendingLayout_ ? pendingLayout_.get() : layout_; }

void AbstractMenu::setLayout(std::unique_ptr<platform::controls::Layout> layout) {
    // Two owners would delete the layout twice, so the argument gives up its ownership before
    // returning.
    if (layout.get() == this->layout()) {
        (void)layout.release();  // the very object we hold already
        return;
    }
    // The layout waits here until refreshStyle() passes it on; meanwhile layout() already reports
    // it.
    pendingLayout_ = std::move(layout);
    layout_ = nullptr;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void AbstractMenu::setItemRenderHeaderType(std::optional<HeaderRendererType> type) {
    if (type == headerType_) return;
    headerType_ = std::move(type);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void AbstractMenu::setItemRenderType(std::optional<ItemRendererType> type) {
    if (type == itemType_) return;
    itemType_ = std::move(type);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void AbstractMenu::setSnapToPages(bool on) {
    if (on == snapToPages_) return;
    snapToPages_ = on;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void AbstractMenu::setFormatedProvider(std::shared_ptr<GroupedItems> items) {
    if (items == formatedProvider_) return;
    formatedProvider_ = std::move(items);
    invalidate(INVALIDATION_FLAG_DATA);
}

double AbstractMenu::moduleRowWidth() const { return menu_ ? menu_->width() : 0; }

void AbstractMenu::setDataProvider(std::shared_ptr<platform::controls::ListCollection> items) {
    if (items == dataProvider_) return;
    dataProvider_ = std::move(items);
    invalidate(INVALIDATION_FLAG_DATA);
}

// ---- Life cycle -------------------------------------------------------------------------------

void AbstractMenu::initialize() {
    if (!menu_) {
        std::unique_ptr<platform::controls::Scroller> list;
        if (usesGroupedList()) list = std::make_unique<GroupedMenuList>();
        else {
            auto plain = std::make_unique<MenuList>();
            if (!scrollsVertically()) plain->verticalScrollPolicy = ScrollPolicy::Off;
            list = std::move(plain);
        }
        list->setVerticalScrollBarFactory(hiddenBar);
        list->setHorizontalScrollBarFactory(hiddenBar);
        offScreen_ = std::move(list);
        menu_ = offScreen_.get();
    }
    if (!lblVersion_) {
        auto label = std::make_unique<Label>();
        label->setText(versionText());
        label->addStyleName(Constants::LBL_VERSION);
        // Without a stage the label is destroyed at the end of this block and lblVersion_ stays
        // null, which is why its users check it first.
        if (auto* s = stage()) lblVersion_ = &s->addChild(std::move(label));
    }
}

void AbstractMenu::draw() {
    const bool data = isInvalid(INVALIDATION_FLAG_DATA);
    const bool styles = isInvalid(INVALIDATION_FLAG_STYLES);
    const bool size = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool layoutFlag = isInvalid(INVALIDATION_FLAG_LAYOUT);
    if (data) refreshData();
    if (styles) refreshStyle();
    // New items or a new style also resize the list, as it may have just entered the screen. The
    // layout flag alone only repositions the list and the label.
    if (size || data || styles) resizeContent();
    if (size || layoutFlag || data || styles) layoutContent();
}

void AbstractMenu::refreshData() {
    if (!menu_) return;
    bool holds = false;
    if (auto* grouped = groupedMenuList()) {
        grouped->setDataProvider(formatedProvider_);
        holds = formatedProvider_ != nullptr;
    } else if (auto* plain = menuList()) {
        plain->setDataProvider(dataProvider_);
        holds = dataProvider_ != nullptr;
    }
    if (holds) putListOnScreen();
    else takeListOffScreen();
}

void AbstractMenu::refreshStyle() {
    if (!menu_) return;
    auto* grouped = groupedMenuList();
    auto* plain = menuList();
    if (pendingLayout_) {
        // The pointer is read before the move empties pendingLayout_, so that layout() can still
        // report the object once the list owns it.
        layout_ = pendingLayout_.get();
        if (plain) plain->setLayout(std::move(pendingLayout_));
        else if (grouped) grouped->setLayout(std::move(pendingLayout_));
        pendingLayout_.reset();
    }
    if (headerType_ && grouped) {
        // The factory is copied into the lambda, so the list can go on making headers after
        // headerType_ changes. Only a ListItemRenderer receives the header text; other types are
        // returned as made.
        auto make = headerType_->make;
        grouped->setHeaderRendererFactory([make](const std::string& header) {
            auto made = make();
            if (auto* row = dynamic_cast<platform::controls::ListItemRenderer*>(made.get())) row->setData(header);
            return made;
        });
    }
    if (itemType_) {
        if (plain) plain->setItemRendererFactory(itemType_->make);
        else if (grouped) grouped->setItemRendererFactory(itemType_->make);
    }
    if (auto* paging = menuPaging()) paging->setSnapToPages(snapToPages_);
}

void AbstractMenu::resizeContent() {
    if (!menu_) return;
    // With a width of 1024 and paddings of 20 on the left and right, the list is 984 wide.
    menu_->setSize(actualWidth() - paddingLeft() - paddingRight(), actualHeight() - paddingTop() - paddingBottom());
}

void AbstractMenu::layoutContent() {
    if (menu_) menu_->setPosition(paddingLeft(), paddingTop());
    if (auto* label = lblVersion_.get()) {
        // The position depends on the label's measured size, so validate() comes first. A label
        // 100 wide on a screen 1024 wide gets x = 1024 - 110 - 3 = 911, which leaves 13 free on
        // its right.
        label->validate();
        label->setPosition(actualWidth() - 1.1 * label->actualWidth() - 3, actualHeight() - label->actualHeight() - 3);
    }
}

void AbstractMenu::activate() {
    if (auto* label = lblVersion_.get()) label->setVisible(true);
}

void AbstractMenu::deactivate() {
    if (auto* label = lblVersion_.get()) label->setVisible(false);
}

void AbstractMenu::dispose() {
    if (auto* label = lblVersion_.get()) {
        label->setVisible(false);
        if (label->parent()) label->parent()->removeChild(*label, Dispose::Yes);
    }
    lblVersion_ = nullptr;
    // This destroys the list only while it is off screen. A list on screen belongs to the
    // children, so menu_ is merely cleared.
    offScreen_.reset();
    menu_ = nullptr;
    BrevioControl::dispose();
}

// ---- The list on and off the screen -------------------------------------------------------------

void AbstractMenu::putListOnScreen() {
    // menu_ must not be null here; refreshData() checks that before calling.
    if (offScreen_) {
        auto* list = offScreen_.get();
        if (usesGroupedList() || groupedMenuList()) addChildAt(std::move(offScreen_), 0);
        else addChild(std::move(offScreen_));
        menu_ = list;
        return;
    }
    // The list is a child already, so it is only moved back to its end of the order, which
    // children added since may have changed.
    if (menu_->parent() != this) return;
    if (groupedMenuList()) setChildIndex(*menu_, 0);
    else setChildIndex(*menu_, numChildren() - 1);
}

void AbstractMenu::takeListOffScreen() {
    // A list that is off screen already is left alone, so repeated calls are harmless.
    if (!menu_ || menu_->parent() != this) return;
    auto taken = removeChild(*menu_);
    // The cast holds because the removed child is menu_ itself, which is a Scroller.
    offScreen_.reset(static_cast<platform::controls::Scroller*>(taken.release()));
}

}  // namespace vindel::view::menus
