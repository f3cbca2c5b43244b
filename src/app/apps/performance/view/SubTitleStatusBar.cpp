/*
 * Builds the four status entries inside a container and centres that container in the bar. The
 * theme's icons are moved out of their public slots during initialize, after which draw works
 * through the plain pointers and passes over an icon that was not given. Layout runs only on a
 * full or size invalidation.
 */
#include "app/apps/performance/view/SubTitleStatusBar.h"

#include <algorithm>

namespace vindel::apps::performance::view {

SubTitleStatusBar::SubTitleStatusBar() { setTouchable(false); }

void SubTitleStatusBar::initialize() {
    if (backGround) back_ = &addChild(std::move(backGround));
    container_ = &addChild(std::make_unique<platform::display::DisplayObjectContainer>());
    // Both arrays share one order, which the txt accessors in the header rely on: index 0 is
    // inactive and 3 is below expected.
    std::unique_ptr<platform::display::DisplayObject>* icons[] = {&imgIcoInativo, &imgIcoExcelente, &imgIcoSatisfatorio,
                                                                 &imgIcoAbaixo};
    const std::string* names[] = {&INACTIVE_LABEL, &EXCELENT_LABEL, &SATISFACTORY_LABEL, &UNDER_THE_EXPECTED_LABEL};
    for (int i = 0; i < 4; ++i) {
        if (*icons[i]) icons_[i] = &container_->addChild(std::move(*icons[i]));
        auto label = std::make_unique<platform::controls::Label>();
        label->addStyleName(SUBTITLE_LABEL);
        label->addStyleName(*names[i]);
        labels_[i] = &container_->addChild(std::move(label));
    }
}

void SubTitleStatusBar::draw() {
    if (!isInvalid(INVALIDATION_FLAG_ALL) && !isInvalid(INVALIDATION_FLAG_SIZE)) return;
    unflatten();
    const double w = needsWidth() ? actualWidth() : explicitWidth();
    const double h = needsHeight() ? actualHeight() : explicitHeight();
    setSizeInternal(w, h, Invalidate::No);
    if (back_) {
        back_->setWidth(w);
        back_->setHeight(h);
    }
    // The tallest label or icon must be known before any icon can be centred in the row, hence two
    // loops.
    double rowHeight = 0;
    for (int i = 0; i < 4; ++i) {
        labels_[i]->validate();
        rowHeight = std::max(rowHeight, labels_[i]->actualHeight());
        if (icons_[i]) rowHeight = std::max(rowHeight, icons_[i]->height());
    }
    double x = 0;
    for (int i = 0; i < 4; ++i) {
        // With 16-wide icons and 60-wide labels an entry takes 16 + 10 + 60 = 86; four entries and
        // three gaps of 45 make x = 479, so in a bar 800 wide the container starts at 160.5.
        if (i > 0) x += 45;
        if (icons_[i]) {
            icons_[i]->setPosition(x, (rowHeight - icons_[i]->height()) / 2);
            x += icons_[i]->width();
        }
        labels_[i]->setPosition(x + 10, 0);
        x += 10 + labels_[i]->actualWidth();
    }
    container_->setPosition((w - x) / 2, (h - rowHeight) / 2);
    flatten();
}

}  // namespace vindel::apps::performance::view
