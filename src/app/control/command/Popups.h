#pragma once
// The popups the commands open, as they reach them through the container: the commands say what to
// show, the view layer (view::popups::CommandPopups, the one implementation) says how. A command
// without this bean, like one without a stage, shows nothing.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/events/EventDispatcher.h"

namespace vindel::brevio::core { class BrevioControl; }
namespace vindel::platform::display { class Stage; }

namespace vindel::control::command {

class Popups {
public:
    using Panel = std::unique_ptr<brevio::core::BrevioControl>;
    using Callback = std::function<void()>;

    struct Alert {
        std::string title;
        std::string message;
        Callback callback;              // after the closed box is gone
        std::string lazyCallbackEvent;  // then sent on `dispatcher`, when both are set
        platform::events::WeakRef<platform::events::EventDispatcher> dispatcher;
    };
    // The install form of the link popup: its button opens `link`, then `onLink` runs.
    struct InstallLink {
        std::string title;
        std::string message;
        std::string link;
        Callback onLink;
    };
    enum class ConfirmKind {
        Plain,
        RestartModule,  // the same popup under its own class, so that the theme styles it apart
    };
    struct Confirm {
        ConfirmKind kind = ConfirmKind::Plain;
        std::string title;
        std::string message;
        Callback ok;
        Callback cancel;
        std::optional<std::pair<double, double>> size;  // width, height; none: the theme's
    };

    virtual ~Popups() = default;

    // The panels, made now and opened now or later (start-up holds alerts until its skins exist).
    virtual Panel alert(Alert request) = 0;
    virtual Panel installLink(InstallLink request) = 0;
    virtual Panel confirm(Confirm request) = 0;
    // Opens a panel in its box on the stage (0.3 s in). Answers the opened panel as the view's
    // listeners read it back from an event's data.
    virtual std::any open(platform::display::Stage& stage, Panel panel) = 0;
};

}  // namespace vindel::control::command
