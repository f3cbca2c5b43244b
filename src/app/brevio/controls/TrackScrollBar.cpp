/*
 * Runs the base class's button creation, then holds two invisible step buttons of its own; each is
 * made only while its pointer is empty, so repeated calls reuse them.
 */
#include "app/brevio/controls/TrackScrollBar.h"

namespace vindel::brevio::controls {

namespace {
std::unique_ptr<platform::controls::Button> hiddenStepButton() {
    auto b = std::make_unique<platform::controls::Button>();
    b->setSize(1, 1);
    b->setVisible(false);
    return b;
}
}  // namespace

TrackScrollBar::TrackScrollBar() = default;
TrackScrollBar::~TrackScrollBar() = default;

void TrackScrollBar::createButtons() {
    ScrollBar::createButtons();
    if (!decrement_) decrement_ = hiddenStepButton();
    if (!increment_) increment_ = hiddenStepButton();
}

}  // namespace vindel::brevio::controls
