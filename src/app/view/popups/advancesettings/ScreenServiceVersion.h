#pragma once
// The service versions: one row per service, a refresh button, a copy button that puts the table
// on the clipboard, the app's version and the rights notice.

#include <functional>
#include <optional>
#include <string>

#include "app/view/popups/advancesettings/SettingsPopupData.h"
#include "platform/controls/ScreenNavigator.h"

namespace vindel::platform::controls {
class Button;
class Label;
class List;
}  // namespace vindel::platform::controls

namespace vindel::view::popups::advancesettings {

class ScreenServiceVersion : public platform::controls::Screen {
public:
    static constexpr const char* ID_SCREEN_SERVICE_VERSION = "Korvel-Vindel-Settings-Popup-Id-Screen-Service-Version";
    static constexpr const char* NAME_REFRESH_BUTTON = "Korvel-Vindel-Settings-Popup-ScreenServerVersion-Name-Refresh-Button";
    static constexpr const char* NAME_COPY_BUTTON = "Korvel-Vindel-Settings-Popup-ScreenServerVersion-Name-Copy-Button";
    static constexpr const char* NAME_SERVICE_LIST = "Korvel-Vindel-Settings-Popup-ScreenServerVersion-Name-Service-List";
    static constexpr const char* NAME_VERSION1_LABEL = "Korvel-Vindel-Settings-Popup-ScreenServerVersion-Name-Version1-Label";
    static constexpr const char* NAME_VERSION2_LABEL = "Korvel-Vindel-Settings-Popup-ScreenServerVersion-Name-Version2-Label";
    static constexpr const char* NAME_COPYRIGHT_LABEL =
        "Korvel-Vindel-Settings-Popup-ScreenServerVersion-Name-Copyright-Label";
    static constexpr std::size_t COPIED_ROWS = 4;

    ScreenServiceVersion();
    ~ScreenServiceVersion() override;

    // ---- Set by the theme (before initialising) ----------------------------------------------
    double paddingRight = 0, paddingBottom = 0, headerHeight = 0, gap = 0;
    std::unique_ptr<platform::controls::Label> versionLbl1, versionLbl2, copyrightLbl;  // made when none
    std::unique_ptr<platform::display::DisplayObject> copyrightIcon;

    // ---- Set by the popup --------------------------------------------------------------------
    std::function<void()> refreshHandler;
    const VersionList& provider() const { return provider_; }
    void setProvider(VersionList list);

    // The Textile table of the first four rows; none while the list holds fewer.
    static std::optional<std::string> tableText(const VersionList& rows);
    void onCopyTriggered();

    platform::controls::List* list() const { return list_; }
    platform::controls::Button* refreshButton() const { return refreshBtn_; }
    platform::controls::Button* copyButton() const { return copyBtn_; }
    platform::controls::Label* versionLabel1() const { return v1_; }
    platform::controls::Label* versionLabel2() const { return v2_; }
    platform::controls::Label* copyrightLabel() const { return copyright_; }
    int rebuildCount() const { return rebuilds_; }  // list rebuilds so far

protected:
    void initialize() override;
    void draw() override;

private:
    void layout();

    VersionList provider_;
    platform::controls::List* list_ = nullptr;
    platform::controls::Button* refreshBtn_ = nullptr;
    platform::controls::Button* copyBtn_ = nullptr;
    platform::controls::Label* v1_ = nullptr;
    platform::controls::Label* v2_ = nullptr;
    platform::display::DisplayObject* icon_ = nullptr;
    platform::controls::Label* copyright_ = nullptr;
    std::vector<platform::events::Subscription> subs_;
    int rebuilds_ = 0;
};

}  // namespace vindel::view::popups::advancesettings
