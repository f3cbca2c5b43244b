#pragma once
// The breadcrumb bar: a centred row of path buttons over a background and, in detail mode, a
// strip with the deepest entry's description, a small animated button under it, and a popup
// listing the whole path over a dark shade.
//
// dataProvider is a ListCollection of model::NavigationBarDataPtr items; any change of the held
// collection redraws the bar. Pressing an entry's button calls that entry's callback. In detail
// mode a tap on the bar (the same touch id 0 going down and up on it without moving; a press on a
// path button counts too) opens the popup, and while open a tap on the shade, the popup or the bar
// closes it. The shade fades over 0.35 s on the stage's juggler; the bar takes no touches meanwhile.
//
// Children, bottom up: background, button row, then in detail mode the animated button, detail
// strip, detail label and popup. The open shade sits at child index 2. The bar itself is never
// the target of a touch (only its children are), so in detail mode, where it is as large as the
// stage, what lies under it stays reachable.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/brevio/core/BrevioControl.h"
#include "app/model/NavigationBarData.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/Touch.h"
#include "platform/events/Subscription.h"

namespace vindel::platform::controls {
class Label;
}
namespace vindel::platform::display {
class Quad;
class Scale3Image;
class TouchEvent;
}  // namespace vindel::platform::display
namespace vindel::platform::skeleton {
class SkeletonAnimation;
class SkeletonData;
}  // namespace vindel::platform::skeleton

namespace vindel::brevio::controls::navigation {

class NavigationBarButtonGroup;
class NavigationPopup;

class NavigationBar : public core::BrevioControl {
public:
    static constexpr const char* NAVIGATIONBAR_NAME = "vdl1-menu-navigationbar";  // the button row
    static constexpr const char* LABEL_DETAIL = "vdl1-menu-navigationbar-label-detail";
    static constexpr const char* ANIMATION_INTRO = "intro";
    static constexpr const char* ANIMATION_OPENING = "opening";
    static constexpr const char* ANIMATION_CLOSING = "closing";
    static constexpr std::uint32_t SHADE_COLOR = 0x333333;
    static constexpr double SHADE_ALPHA = 0.5;
    static constexpr double SHADE_SECONDS = 0.35;

    NavigationBar();
    ~NavigationBar() override;

    // ---- Data ---------------------------------------------------------------------------------
    const std::shared_ptr<platform::controls::ListCollection>& dataProvider() const { return data_; }
    void setDataProvider(std::shared_ptr<platform::controls::ListCollection> data);  // same list: nothing
    model::NavigationBarDataPtr lastItem() const;  // nullptr without a list or entries

    // ---- Mode (set before the bar initialises) --------------------------------------------------
    bool showDetails() const { return showDetails_; }
    void setShowDetails(bool on) { showDetails_ = on; }
    bool showDetailsPopup() const { return showDetailsPopup_; }
    void setShowDetailsPopup(bool on);  // true also turns showDetails on

    int maxDescriptionLength = 0;       // characters of the detail text before "..."
    double horizontalPadding = 0;       // background beyond the button row on each side
    std::string unselectedPopupItemDescriptionMessage;  // fills popup rows not yet chosen
    double detailMaxWidth = 0, verticalPadding = 0, barDetailGap = 0, axisLevel = 0;  // kept only

    // ---- Skin (set before the bar initialises; the bar owns them) -----------------------------
    void setBackground(std::unique_ptr<platform::display::DisplayObject> background);
    void setBkgDetail(std::unique_ptr<platform::display::Scale3Image> strip);
    std::shared_ptr<const platform::skeleton::SkeletonData> animPopupBtnData;

    // ---- Parts (made by the bar; nullptr before initialisation or outside detail mode) --------
    platform::display::DisplayObject* background() const { return background_; }
    platform::display::Scale3Image* bkgDetail() const { return bkgDetail_; }
    NavigationBarButtonGroup* bar() const { return bar_; }
    platform::controls::Label* lblDetail() const { return lblDetail_; }
    NavigationPopup* popup() const { return popup_; }
    platform::skeleton::SkeletonAnimation* animPopupBtnDisplay() const { return anim_; }
    platform::display::Quad* shade() const { return shade_.get() ? shade_.get() : shadeOnBar_; }

    bool isOpen() const { return isOpen_; }
    bool isAnimatedButtonPlaying() const;  // shown and on the stage's juggler

    // ---- Rules, public for the menu and for tests -----------------------------------------------
    // The first maxLength characters (code points) and "...", or the text when not longer.
    static std::string cutDescription(const std::string& text, int maxLength);
    // The popup rows' descriptions from the entries: for each entry from the third on its axis and
    // skill, then for every entry its description; padded with `unselected` to titleCount items.
    static std::vector<std::string> popupDescriptions(const std::vector<model::NavigationBarDataPtr>& entries,
                                                      std::size_t titleCount, const std::string& unselected);

    platform::display::DisplayObject* hitTest(platform::display::Point local) override;
    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    static void registerItemIdentityOnce();
    std::vector<model::NavigationBarDataPtr> entries() const;
    void commitData();
    void resize();
    void layout();
    void listenForTouches(bool on);
    void onTouch(platform::display::TouchEvent& e);
    void toggle();
    void open();
    void close();
    void playAnimation(const char* name);
    void stopAnimation();

    std::shared_ptr<platform::controls::ListCollection> data_;
    platform::events::Subscription dataSub_;
    platform::events::Subscription touchSub_;
    bool showDetails_ = false, showDetailsPopup_ = false;

    std::unique_ptr<platform::display::DisplayObject> pendingBackground_;
    std::unique_ptr<platform::display::Scale3Image> pendingDetail_;
    platform::display::DisplayObject* background_ = nullptr;
    platform::display::Scale3Image* bkgDetail_ = nullptr;
    NavigationBarButtonGroup* bar_ = nullptr;
    platform::controls::Label* lblDetail_ = nullptr;
    NavigationPopup* popup_ = nullptr;
    platform::skeleton::SkeletonAnimation* anim_ = nullptr;
    std::unique_ptr<platform::display::Quad> shade_;  // made on the first opening; off the bar while closed
    platform::display::Quad* shadeOnBar_ = nullptr;   // while it is a child of the bar

    bool isOpen_ = false;
    std::optional<platform::display::TouchPhase> previousTouchPhase_;
    int touchPointID_ = 0;  // the one touch the bar follows
};

}  // namespace vindel::brevio::controls::navigation
