#pragma once
// The app host's role for the content viewer (the frame's main app, or the app of the top app
// popup): the content's address (the stored one, else asked of the server), the ready and error
// signals, and the slow-load prompt, which goes at once when the content turns up after all.

#include <string>

#include "app/mediator/AppHostRole.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/WeakRef.h"

namespace vindel::view::popups { class PopupBox; }

namespace vindel::mediator {

class AppHostViewer : public AppHostRole {
public:
    using AppHostRole::AppHostRole;

    static bool owns(const brevio::core::BrevioControl* app);
    // Takes `app` when it is a content viewer: wires its events and sets its type from the selected
    // content's media (19 video, 21 audio, 20 image, else web).
    bool initialize(brevio::core::BrevioControl* app);
    // When `app` is a content viewer: its close-ready event (the content is gone) calls `ready`, a
    // listener named `key`.
    bool closeWithHandshake(brevio::core::BrevioControl* app, const std::string& key, platform::events::Listener ready);

    void onAppContentViewerRequestURL(platform::events::Event& event);
    void onAppURLResult(const std::string& url);
    void onAppURLFault(const business::service::ServiceFault& fault);
    void onAppContentViewerContentReady(platform::events::Event& event);
    void onAppContentViewerError(platform::events::Event& event);
    void onAppContentViewerTimeoutTryError(platform::events::Event& event);
    void onAppContentCloseByUser(platform::events::Event& event);

    platform::events::WeakRef<view::popups::PopupBox> popAlertTimeout;  // the slow-load prompt
};

}  // namespace vindel::mediator
