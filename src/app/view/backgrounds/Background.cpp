/*
 * Keeps one screen navigator at the size of the layer, which is the explicit size where one is set
 * and the stage's otherwise.
 */
#include "app/view/backgrounds/Background.h"

#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Stage.h"

namespace vindel::view::backgrounds {

Background::Background() = default;
Background::~Background() = default;

void Background::postConstruct() {
    if (auto* s = stage()) setSize(s->stageWidth(), s->stageHeight());
}

void Background::initialize() {
    if (!navigator) navigator = &addChild(std::make_unique<platform::controls::ScreenNavigator>());
}

void Background::draw() {
    const double w = needsWidth() ? (stage() ? stage()->stageWidth() : 0) : explicitWidth();
    const double h = needsHeight() ? (stage() ? stage()->stageHeight() : 0) : explicitHeight();
    // Stored without a new invalidation, since this already runs inside draw(); off the stage a
    // side without an explicit size counts as 0.
    setSizeInternal(w, h, Invalidate::No);
    if (navigator && isInvalid(INVALIDATION_FLAG_SIZE)) navigator->setSize(actualWidth(), actualHeight());
}

}  // namespace vindel::view::backgrounds
