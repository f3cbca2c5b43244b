#pragma once
// The notices a native web view raises on itself. None bubbles; only LOCATION_CHANGING can be
// cancelled (preventDefault() before the handler returns keeps the page where it is).

#include <string>
#include <utility>
#include <vector>

#include "platform/events/Event.h"

namespace vindel::platform::webview {

struct WebViewEvents {
    static constexpr const char* COMPLETE = "complete";                  // a page finished loading
    static constexpr const char* LOCATION_CHANGING = "locationChanging";  // LocationChangeEvent, cancelable
    static constexpr const char* LOCATION_CHANGE = "locationChange";      // LocationChangeEvent, after the fact
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
    static constexpr const char* ERROR = "error";                         // WebViewErrorEvent
    static constexpr const char* HTTP_RESPONSE_STATUS = "httpResponseStatus";  // ResponseStatusEvent
};

class LocationChangeEvent : public events::Event {
public:
    LocationChangeEvent(std::string type, std::string location, bool newWindow = false)
        : Event(std::move(type)), location(std::move(location)), newWindow(newWindow) {}
    std::string location;    // as the page set it (may be percent-encoded)
    bool newWindow = false;  // LOCATION_CHANGING only: the page asked for a new window
    std::string_view className() const override { return "LocationChangeEvent"; }
    std::unique_ptr<Event> clone() const override { return std::make_unique<LocationChangeEvent>(*this); }
};

class WebViewErrorEvent : public events::Event {
public:
    WebViewErrorEvent(int errorID, std::string text) : Event(WebViewEvents::ERROR), errorID(errorID), text(std::move(text)) {}
    int errorID = 0;   // the engine's own error number
    std::string text;  // the engine's description
    std::string_view className() const override { return "WebViewErrorEvent"; }
    std::unique_ptr<Event> clone() const override { return std::make_unique<WebViewErrorEvent>(*this); }
};

// An HTTP status with its response headers, in the order received.
class ResponseStatusEvent : public events::Event {
public:
    ResponseStatusEvent(int status, std::vector<std::pair<std::string, std::string>> headers)
        : Event(WebViewEvents::HTTP_RESPONSE_STATUS), status(status), headers(std::move(headers)) {}
    int status = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string_view className() const override { return "ResponseStatusEvent"; }
    std::unique_ptr<Event> clone() const override { return std::make_unique<ResponseStatusEvent>(*this); }
};

}  // namespace vindel::platform::webview
