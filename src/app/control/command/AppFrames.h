#pragma once
// The frame an inside app is shown in, as the open-app command reaches it through the container:
// the command fills in the app's texts, the view layer (view::AppFrameMaker, the one
// implementation) makes the frame.

#include <functional>
#include <memory>
#include <optional>

#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"

namespace vindel::view::apps { class InternalApp; }

namespace vindel::control::command {

class AppFrames {
public:
    enum class Look { Plain, Achievements };  // the achievements app has a header and panel of its own

    struct Request {
        std::shared_ptr<view::apps::InternalApp> app;
        std::optional<platform::display::Point> from;  // stage point it grows from; none = in place
        std::function<void()> afterSetupError;          // run when a set-up error's alert closes
        Look look = Look::Plain;
    };

    virtual ~AppFrames() = default;
    virtual std::unique_ptr<platform::display::DisplayObject> frameFor(Request request) = 0;
};

}  // namespace vindel::control::command
