/*
 * Shows one half of a double-height image at a time by moving it vertically: y = -height brings
 * the lower half into view, y = 0 the upper. The tweened moves and fades need a juggler from
 * clock() and are skipped without one, while navigateTo() places the image at once.
 */
#include "app/view/backgrounds/MenuBackground.h"

#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"

namespace vindel::view::backgrounds {

void MenuBackground::initialize() {
    if (!backgroundTexture || image_) return;
    image_ = &addChild(std::make_unique<platform::display::Image>(backgroundTexture));
    image_->setTouchable(false);
}

void MenuBackground::draw() {
    const double w = needsWidth() ? (stage() ? stage()->stageWidth() : 0) : explicitWidth();
    const double h = needsHeight() ? (stage() ? stage()->stageHeight() : 0) : explicitHeight();
    setSizeInternal(w, h, Invalidate::No);
    // A view 768 high gets an image 1536 high, so y = -768 lines the lower half up with the view.
    if (image_ && isInvalid(INVALIDATION_FLAG_SIZE)) image_->setSize(actualWidth(), 2 * actualHeight());
}

void MenuBackground::navigateTo(int index, Animate) {
    if (!image_) return;
    if (index == 1) image_->setY(-actualHeight());
    else if (index == 2) image_->setY(0);
}

void MenuBackground::navigateNext() {
    auto* j = clock();
    if (!image_ || !j) return;
    j->tween(*image_, 0.15).animate("y", 0);
}

void MenuBackground::navigatePrevious() {
    auto* j = clock();
    if (!image_ || !j) return;
    j->tween(*image_, 0.3).animate("y", -actualHeight()).setDelay(0.1);
}

void MenuBackground::activate() {
    auto* j = clock();
    if (!image_ || !j) return;
    // Starting from 0 makes the fade run its full length, whatever alpha was left behind.
    image_->setAlpha(0);
    j->tween(*image_, 0.4).fadeTo(1);
}

void MenuBackground::deactivate() {
    auto* j = clock();
    if (!image_ || !j) return;
    j->tween(*image_, 0.4).fadeTo(0);
}

void MenuBackground::dispose() {
    backgroundTexture.reset();
    image_ = nullptr;
    AbstractBackground::dispose();
}

}  // namespace vindel::view::backgrounds
