#pragma once
// The frame of an internal app opened over a running app: its own header (title and close
// button), a description line under it, and the app's control, all in a container that zooms in
// from and out to the popup's centre over a darkening backdrop. The zoom-in starts by itself on the
// first draw. Like the full frame it only announces its transitions; the host removes it.

#include <memory>
#include <string>

#include "app/brevio/core/BrevioControl.h"
#include "app/model/apps/InternalApp.h"

namespace vindel::platform::runtime { class EventLoop; }
namespace vindel::platform::controls {
class Button;
class Header;
class Label;
}  // namespace vindel::platform::controls
namespace vindel::platform::display {
class Juggler;
class Quad;
}  // namespace vindel::platform::display

namespace vindel::view::apps {

class AppPopup : public brevio::core::BrevioControl {
public:
    static constexpr double ZOOM_SECONDS = 0.5;
    static constexpr double ZOOM_IN_START_SCALE = 0.01;
    static constexpr double BACKDROP_ALPHA = 0.5;
    static constexpr double DESCRIPTION_BAND_SHARE = 0.6;  // of the header height

    AppPopup(int id, std::string title, std::string description);
    ~AppPopup() override;

    // The header's second style name for an app id, or null.
    static const char* headerStyleFor(int appId);

    int id = 0;
    std::string title;
    std::string description;
    std::shared_ptr<InternalApp> app;  // required; set by the host
    int headerHeight = 57;
    std::string descriptionLabelName;
    std::unique_ptr<platform::display::DisplayObject> descriptionImage;  // set by a skin; moved in at set-up
    platform::display::Juggler* juggler = nullptr;  // the frame clock; null = the stage's
    platform::runtime::EventLoop* loop = nullptr;   // the loop the app's control runs on; set by its maker

    platform::controls::Header* header = nullptr;
    platform::controls::Button* btnClose = nullptr;
    platform::controls::Label* lblDescription = nullptr;

    brevio::core::BrevioControl* container() const { return container_; }
    platform::display::Quad* backdrop() const { return backdrop_; }
    platform::display::DisplayObject* descriptionStrip() const { return strip_; }
    brevio::core::BrevioControl* appControl() const { return control_; }
    double descriptionBandHeight() const;  // round(headerHeight × 0.6)

    void activate();    // the zoom-in (runs by itself on the first draw)
    void deactivate();  // the zoom-out
    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void resize();
    void layout();
    platform::display::Juggler* clock();

    brevio::core::BrevioControl* container_ = nullptr;
    platform::display::Quad* backdrop_ = nullptr;
    platform::display::DisplayObject* strip_ = nullptr;
    brevio::core::BrevioControl* control_ = nullptr;
};

}  // namespace vindel::view::apps
