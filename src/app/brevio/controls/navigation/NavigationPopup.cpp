/*
 * Turns titles and texts into list rows, then sizes the background and the popup around the list.
 * Setting or changing the data only marks it invalid; draw builds the rows, has fitListToRows
 * settle the list's height and measures afterwards. A background set early waits in
 * pendingBackground_ until initialize makes it a child. From then on background_ and list_ are
 * plain pointers to children, which dispose removes and clears.
 */
#include "app/brevio/controls/navigation/NavigationPopup.h"

#include "app/brevio/controls/navigation/NavigationPopupItemRenderer.h"
#include "platform/controls/List.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/Scale9Image.h"

#include <algorithm>

namespace vindel::brevio::controls::navigation {

using platform::controls::List;
using platform::controls::ListCollection;

NavigationPopup::NavigationPopup() = default;
NavigationPopup::~NavigationPopup() = default;

void NavigationPopup::setDataProvider(std::shared_ptr<ListCollection> data) {
    if (data == data_) return;
    dataSubs_.clear();
    data_ = std::move(data);
    // The handler captures this, so dispose drops the subscription before anything else. It only
    // sets a flag; several changes before a draw lead to one rebuild.
    if (data_) dataSubs_.push_back(data_->on("change", [this](platform::events::Event&) { invalidate(INVALIDATION_FLAG_DATA); }));
    invalidate(INVALIDATION_FLAG_DATA);
}

void NavigationPopup::setBackground(std::unique_ptr<platform::display::Scale9Image> background) {
    if (background_) {
        removeChild(*background_, platform::display::Dispose::Yes);
        background_ = nullptr;
    }
    pendingBackground_ = std::move(background);
    // Index 0 puts the background behind the list even when it arrives after initialisation.
    if (isInitialized() && pendingBackground_) background_ = &addChildAt(std::move(pendingBackground_), 0);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void NavigationPopup::initialize() {
    if (pendingBackground_) background_ = &addChildAt(std::move(pendingBackground_), 0);
    auto list = std::make_unique<List>();
    list->addStyleName(LIST);
    // Defaults for an unstyled popup; the theme's list initialiser replaces them.
    auto layout = std::make_unique<platform::controls::VerticalLayout>();
    // fitListToRows measures real row objects. A virtual layout may leave some unmade, and the
    // list would then keep its own height.
    layout->useVirtualLayout = false;
    layout->hasVariableItemDimensions = true;
    list->setLayout(std::move(layout));
    list->setItemRendererFactory([] { return std::make_unique<NavigationPopupItemRenderer>(); });
    list_ = &addChild(std::move(list));
}

void NavigationPopup::draw() {
    // titles is a plain field and changing it invalidates nothing, so new titles show only with
    // the next data invalidation. Three titles and two texts give three rows, the third with an
    // empty description.
    if (isInvalid(INVALIDATION_FLAG_DATA) && data_ && data_->length() > 0) {
        auto rows = std::make_shared<platform::controls::Array>();
        for (std::size_t i = 0; i < titles.size(); ++i) {
            std::string description;
            if (i < data_->length()) {
                std::any item = data_->getItemAt(i);  // the toolkit list holds every kind of item type-erased
                // The pointer form of any_cast gives null for another type, so such an item reads
                // as an empty description instead of throwing.
                if (const auto* text = std::any_cast<std::string>(&item)) description = *text;
            }
            rows->push_back(NavigationPopupItem{titles[i], std::move(description)});
        }
        list_->setDataProvider(std::make_shared<ListCollection>(std::move(rows)));
    }
    // The list must have its final height before the sizes below are read from it.
    fitListToRows();
    const double w = list_->actualWidth() + 2 * horizontalBorder;
    const double h = list_->actualHeight() + 2 * verticalBorder;
    if (background_) background_->setSize(w, h);
    setSizeInternal(w, h, Invalidate::No);
    // Centring leaves exactly the border on each side: a list 200 wide with a border of 10 gives w
    // = 220 and x = 10.
    list_->setPosition((w - list_->actualWidth()) / 2, (h - list_->actualHeight()) / 2);
}

// The toolkit list takes its greatest height when it has no explicit one; a short path should
// give a short popup, so the list is cut down to its rows when they need less.
void NavigationPopup::fitListToRows() {
    // Clears the height set by an earlier cut, which would otherwise limit this measurement. The
    // validation then lays out the rows that are read below.
    list_->setHeight(platform::controls::kNaN);
    list_->validate();
    const std::size_t count = list_->dataProvider() ? list_->dataProvider()->length() : 0;
    double bottom = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (auto* row = list_->rowForIndex(i)) bottom = std::max(bottom, row->y() + row->actualHeight());
    if (count == 0 || !list_->rowForIndex(count - 1)) return;  // rows not all made: keep the list's own height
    if (auto* vertical = dynamic_cast<platform::controls::VerticalLayout*>(&list_->layout())) bottom += vertical->paddingBottom;
    // The list is only ever made shorter. Rows ending at 120 with a bottom padding of 5 cut a list
    // 300 high to 125, while a list 100 high stays as it is.
    if (bottom < list_->actualHeight()) {
        list_->setHeight(bottom);
        list_->validate();
    }
}

void NavigationPopup::dispose() {
    dataSubs_.clear();
    // Empties the shared collection itself, so other holders see it empty too. The subscription is
    // already gone, so this does not invalidate the popup.
    if (data_) data_->removeAll();
    data_.reset();
    if (list_) removeChild(*list_, platform::display::Dispose::Yes);
    if (background_) removeChild(*background_, platform::display::Dispose::Yes);
    list_ = nullptr;
    background_ = nullptr;
    BrevioControl::dispose();
}

}  // namespace vindel::brevio::controls::navigation
