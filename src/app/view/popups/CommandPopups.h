#pragma once
// The popups the commands ask for, made of this layer's classes: alerts, the install link and the
// confirm popups. The container holds one as the commands' Popups bean.

#include "app/control/command/Popups.h"

namespace vindel::platform::ioc { class Container; }

namespace vindel::view::popups {

class CommandPopups final : public control::command::Popups {
public:
    // The install link opens through the container's device services (found when it opens: the
    // rigs add theirs after the views).
    explicit CommandPopups(platform::ioc::Container& container) : container_(container) {}
    Panel alert(Alert request) override;
    Panel installLink(InstallLink request) override;
    Panel confirm(Confirm request) override;
    std::any open(platform::display::Stage& stage, Panel panel) override;

private:
    platform::ioc::Container& container_;
};

}  // namespace vindel::view::popups
