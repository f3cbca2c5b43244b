/*
 * Runs the shared cycle of a list screen: new data only raises a flag, and the next draw hands it
 * to the list through commitList and settles the empty label.
 */
#include "app/apps/index/IndexScreen.h"

namespace vindel::apps::index {

void IndexScreen::setDataProvider(std::shared_ptr<platform::controls::ListCollection> data) {
    // Passing the same collection again does nothing, so edits made inside it are not picked up
    // here.
    if (data == data_) return;
    data_ = std::move(data);
    invalidate(INVALIDATION_FLAG_DATA);
}

std::size_t IndexScreen::entryCount() const { return data_ ? data_->length() : 0; }

void IndexScreen::initialize() {
    list_ = &addChild(createList());
    auto label = std::make_unique<platform::controls::Label>();
    label->addStyleName(emptyLabelName());
    label->setVisible(false);
    label->setTouchable(false);
    emptyLabel_ = &addChild(std::move(label));
}

void IndexScreen::draw() {
    const bool dataFlag = isInvalid(INVALIDATION_FLAG_DATA);
    const bool sizeFlag = isInvalid(INVALIDATION_FLAG_SIZE);
    const double w = needsWidth() ? actualWidth() : explicitWidth();
    const double h = needsHeight() ? actualHeight() : explicitHeight();
    setSizeInternal(w, h, Invalidate::No);
    if (dataFlag) {
        commitList();
        emptyLabel_->setVisible(data_ && entryCount() == 0);
    }
    if (sizeFlag) list_->setSize(w, h);
    if (dataFlag || sizeFlag) {
        // Centring needs the label's measured size, so it is validated before it is placed.
        emptyLabel_->validate();
        list_->setPosition(0, 0);
        emptyLabel_->setPosition((w - emptyLabel_->actualWidth()) / 2, (h - emptyLabel_->actualHeight()) / 2);
    }
}

void IndexScreen::dispose() {
    data_.reset();
    Screen::dispose();
    // Both pointers are borrowed from the display tree, so they are cleared once the base has been
    // disposed.
    list_ = nullptr;
    emptyLabel_ = nullptr;
}

}  // namespace vindel::apps::index
