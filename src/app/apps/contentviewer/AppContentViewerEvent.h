#pragma once
// The content viewer's events, raised on the viewer itself; none bubbles.

#include <any>
#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace vindel::apps::contentviewer {

class AppContentViewerEvent final : public platform::events::Event {
public:
    static constexpr const char* REQUEST_URL_EVENT = "apps.contentviewer.REQUEST_URL_EVENT";
    static constexpr const char* CONTENT_READY_EVENT = "apps.contentviewer.CONTENT_READY_EVENT";
    static constexpr const char* ERROR_EVENT = "apps.contentviewer.ERROR_EVENT";                  // data: VDLError
    static constexpr const char* ERROR_TIMEOUT_EVENT = "apps.contentviewer.ERROR_TIMEOUT_EVENT";  // data: shared ConfirmEvent
    static constexpr const char* CANCEL_CONFIRM_USER_EVENT = "apps.contentviewer.CANCEL_CONFIRM_USER_EVENT";
    static constexpr const char* CLOSE_READY_EVENT = "apps.contentviewer.CLOSE_READY_EVENT";

    explicit AppContentViewerEvent(std::string type, bool bubbles = false, std::any data = {})  // the platform Event carries its payload untyped
        : Event(std::move(type), bubbles, std::move(data)) {}
    std::string_view className() const override { return "AppContentViewerEvent"; }
    std::unique_ptr<Event> clone() const override { return std::make_unique<AppContentViewerEvent>(*this); }
};

}  // namespace vindel::apps::contentviewer
