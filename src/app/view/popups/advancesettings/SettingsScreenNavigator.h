#pragma once
// The popup's screen navigator; transitionIsActive() guards the screen changes.

#include "platform/controls/ScreenNavigator.h"

namespace vindel::view::popups::advancesettings {

class SettingsScreenNavigator : public platform::controls::ScreenNavigator {
public:
    bool transitionIsActive() const { return isTransitionActive(); }
};

}  // namespace vindel::view::popups::advancesettings
