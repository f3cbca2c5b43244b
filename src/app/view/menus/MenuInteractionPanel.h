#pragma once
// The menu bar: the strip of controls over the menu screens. The user box (name and score on a name
// plate hanging from two ropes) at the top left, the breadcrumb beside it, the quit and credits
// buttons at the top right with the notification buttons below them, the paging arrows with their
// balloon indicators at the sides and the page indicator at the bottom. Only its controls take
// touches; the rest of the strip lets them through to the screen below. Its looks are public fields
// set by its skin before initialize().

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/brevio/core/BrevioControl.h"
#include "app/brevio/controls/navigation/NavigationBar.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/PageIndicator.h"
#include "platform/display/Image.h"
#include "platform/display/Scale3Image.h"

namespace vindel::business::service::vo::navigation { struct IndicationVO; }

namespace vindel::view::menus {

// Whether a marked page lies before or after the current one.
struct MarkedPages {
    bool before = false;
    bool after = false;
};

class MenuInteractionPanel : public brevio::core::BrevioControl {
public:
    static inline const std::string BTN_QUIT_NAME = "vdl1-menu-btn-quit";
    static inline const std::string BTN_CREDITS_NAME = "vdl1-menu-btn-credits";
    static inline const std::string BTN_NAVIGATION_NAME = "vdl1-menu-btn-navigation";
    static inline const std::string BTN_INDICATOR_NAME = "vdl1-menu-btn-indicator";
    static inline const std::string BTN_NOTIFICATION_NAME = "vdl1-menu-btn-notification";
    static inline const std::string BTN_NOTIFICATION_ADVANCE_NAME = "vdl1-menu-btn-notification-advance";
    static inline const std::string PAGE_INDICATOR_NAME = "vdl1-menu-pageindicator";
    static inline const std::string LABEL_USERNAME_NAME = "vdl1-menu-pageindicator.LabelUsername";
    static inline const std::string LABEL_SCORE_NAME = "vdl1-menu-pageindicator.LabelScore";

    static constexpr double USER_BOX_SHOWN_Y = -20;
    static constexpr double USER_BOX_HIDDEN_Y = -170;
    static constexpr double SLIDE_SECONDS = 0.4;

    // Room kept free at the bottom edge (the apps bar while it shows): the page dots stand above it.
    void setBottomInset(double inset);
    double bottomInset() const { return bottomInset_; }

    MenuInteractionPanel();

    // ---- Skin (set before initialize) -------------------------------------------------------
    std::unique_ptr<platform::display::Scale3Image> bkgName;  // the name plate
    std::unique_ptr<platform::display::Image> rope1, rope2;
    // The regular notification button's picture for an indication type; null: none for that type.
    std::function<platform::display::TexturePtr(int indicationType)> notificationImageSelector;

    // ---- Controls (made by initialize) ------------------------------------------------------
    platform::controls::Button* btnQuit = nullptr;
    platform::controls::Button* btnNext = nullptr;
    platform::controls::Button* btnNextIndicator = nullptr;
    platform::controls::Button* btnPrevious = nullptr;
    platform::controls::Button* btnPreviousIndicator = nullptr;
    platform::controls::Button* btnNotification = nullptr;
    platform::controls::Button* btnNotificationAdvanced = nullptr;
    platform::controls::Button* btnCredits = nullptr;
    platform::controls::PageIndicator* pageIndicator = nullptr;
    brevio::controls::navigation::NavigationBar* navigationBar = nullptr;  // details on
    platform::display::DisplayObjectContainer* userContainer = nullptr;
    platform::controls::Label* lblUsername = nullptr;
    platform::controls::Label* lblScore = nullptr;

    void setUsername(const std::string& name);
    void setScore(int score);  // grouped by thousands with "."

    void setBtnNotificationVisibility(bool visible, const business::service::vo::navigation::IndicationVO* indication);
    void setBtnNotificationAdvanceVisibility(bool visible, const business::service::vo::navigation::IndicationVO* indication);
    // When hidden: made visible at x = the bar's width and slid in to its place.
    void showQuitButton();
    // Shown: slides down to y -20; hidden: slides up to y -170, then invisible (credits hidden at once).
    void setUserBoxVisible(bool visible);
    bool isUserBoxShown() const { return userShown_; }

    // Paging controls for the current screen; indicators show when a marked page lies that way.
    void refreshPaging(int pageIndex, int pageCount, MarkedPages marked = {});

protected:
    void initialize() override;
    void draw() override;
    platform::display::DisplayObject* hitTest(platform::display::Point local) override;

private:
    double bottomInset_ = 0;
    platform::controls::Button& makeButton(const std::string& styleName);
    double quitTargetX() const;

    bool userShown_ = false;
};

}  // namespace vindel::view::menus
