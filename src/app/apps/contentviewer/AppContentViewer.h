#pragma once
// The content viewer app: one content of a module in a web page panel (web, video and image
// player pages) or an audio panel (sounds).
//
// The host sets `type` before the first draw (the panel is made then), listens on the viewer, and
// invalidates "app-activate" after the frame's opening zoom: the panel is activated, then
// REQUEST_URL_EVENT asks for the address, which comes back through load(). A full redraw never
// activates or closes. The panel's notices come out as the viewer's events (AppContentViewerEvent);
// CONTENT_READY_EVENT follows each ready notice of the panel by READY_DELAY_SECONDS on the frame
// clock (disposal cancels it). deactivate() closes the panel, then CLOSE_READY_EVENT is raised once.

#include <memory>
#include <string>
#include <vector>

#include "app/brevio/core/BrevioControl.h"
#include "app/brevio/events/EventMap.h"
#include "platform/display/DelayedCall.h"

namespace vindel::platform::runtime { class EventLoop; }

namespace vindel::apps::contentviewer {

namespace panel {
class WebPanel;
class AudioPanel;
}  // namespace panel

class AppContentViewer : public brevio::core::BrevioControl {
public:
    static constexpr int WEB_TYPE = 1;
    static constexpr int VIDEO_TYPE = 2;
    static constexpr int AUDIO_TYPE = 3;
    static constexpr int IMAGE_TYPE = 4;
    static constexpr const char* AUDIOPLAYER_NAME = "vindel-apps-contentviewer-audioplayer";
    static constexpr const char* INVALIDATION_FLAG_APP_ACTIVATE = "app-activate";
    static constexpr const char* INVALIDATION_FLAG_APP_DEACTIVATE = "app-deactivate";
    static constexpr const char* ERROR_PREFIX = "[AppContentViewer.onError] ";
    static constexpr double READY_DELAY_SECONDS = 1.0;

    // Its panels run on `loop`.
    explicit AppContentViewer(platform::runtime::EventLoop* loop);
    ~AppContentViewer() override;

    int type = WEB_TYPE;  // set before the first draw

    // ---- Skin --------------------------------------------------------------------------------
    void setBackground(std::unique_ptr<platform::display::DisplayObject> background);
    platform::display::DisplayObject* background() const { return background_; }

    // ---- Host operations ---------------------------------------------------------------------
    void load(const std::string& url);
    const std::string& url() const { return url_; }
    void showContent();
    void deactivate();
    void dispose() override;

    // ---- For tests ---------------------------------------------------------------------------
    panel::WebPanel* webPanel() const { return webPanel_; }
    panel::AudioPanel* audioPanel() const { return audioPanel_; }
    brevio::core::BrevioControl* panel() const;
    // The address the panel gets for this kind, or "" when none goes to it.
    std::string panelAddress() const;

protected:
    void draw() override;

private:
    void makePanel();
    void handOver();
    void closePanel();
    void onPanelReady(platform::events::Event&);
    void onPanelError(platform::events::Event& e);
    void onStreamNotMade(platform::events::Event& e);
    void relay(platform::events::Event& e, const char* asType);

    platform::runtime::EventLoop* loop_;
    std::string url_;
    platform::display::DisplayObject* background_ = nullptr;
    panel::WebPanel* webPanel_ = nullptr;
    panel::AudioPanel* audioPanel_ = nullptr;
    brevio::events::EventMap map_;
    std::vector<std::shared_ptr<platform::display::DelayedCall>> readyCalls_;
    bool closing_ = false;
    bool disposed_ = false;
};

}  // namespace vindel::apps::contentviewer
