#pragma once
// The kit's scroll bar for the menu lists and the ranking popup: its track and its thumb only.
// The two step buttons exist (made once, invisible, 1 x 1) but are never added to the bar and take
// no touches, so the track runs the bar's full length and nothing steps the value.

#include <memory>

#include "platform/controls/ScrollBar.h"

namespace vindel::brevio::controls {

class TrackScrollBar : public platform::controls::ScrollBar {
public:
    TrackScrollBar();
    ~TrackScrollBar() override;

    // Never on the display list; kept so that a rebuild of the bar does not make new ones.
    platform::controls::Button* decrementButton() const { return decrement_.get(); }
    platform::controls::Button* incrementButton() const { return increment_.get(); }

protected:
    void createButtons() override;

private:
    std::unique_ptr<platform::controls::Button> decrement_, increment_;
};

}  // namespace vindel::brevio::controls
