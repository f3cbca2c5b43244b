#pragma once
// One service row: the service name at the left, the service version column in the middle and
// the database version column at the right (no further right than maxMigrationPosX).

#include <any>

#include "app/brevio/core/BrevioControl.h"
#include "app/view/popups/vo/ServiceVersionVO.h"
#include "platform/controls/ItemRenderer.h"

namespace vindel::platform::controls {
class Label;
}

namespace vindel::view::popups::advancesettings {

class ServiceListInformationItemRenderer : public brevio::core::BrevioControl,
                                           public platform::controls::ListItemRenderer {
public:
    static constexpr const char* NAME_SERVICE_NAME_LABEL = "vnef1-Settings-Popup-ScreenServerVersion-Name-ServiceName-Label";
    static constexpr const char* NAME_VERSION_TITLE_LABEL = "vnef1-Settings-Popup-ScreenServerVersion-Name-VersionTitle-Label";
    static constexpr const char* NAME_VERSION_LABEL = "vnef1-Settings-Popup-ScreenServerVersion-Name-Version-Label";
    static constexpr const char* NAME_MIGRATION_TITLE_LABEL =
        "vnef1-Settings-Popup-ScreenServerVersion-Name-MigrationTitle-Label";

    ServiceListInformationItemRenderer();
    ~ServiceListInformationItemRenderer() override;

    std::unique_ptr<platform::display::DisplayObject> background;  // set by the theme
    double maxMigrationPosX = 0;                                    // px

    const std::any& data() const override { return data_; }
    void setData(std::any data) override;
    std::size_t index() const override { return index_; }
    void setIndex(std::size_t index) override { index_ = index; }
    platform::controls::List* owner() const override { return owner_; }
    void setOwner(platform::controls::List* owner) override;
    bool isItemSelected() const override { return isSelected_; }
    void setItemSelected(bool selected) override { isSelected_ = selected; }
    vo::ServiceVersionPtr item() const;

    platform::controls::Label* serviceNameLabel() const { return name_; }
    platform::controls::Label* serviceVersionLabel() const { return version_; }
    platform::controls::Label* databaseVersionLabel() const { return migration_; }

protected:
    void initialize() override;
    void draw() override;

private:
    std::any data_;
    std::size_t index_ = 0;
    platform::controls::List* owner_ = nullptr;
    bool isSelected_ = false;
    platform::display::DisplayObject* background_ = nullptr;
    platform::controls::Label* name_ = nullptr;
    platform::controls::Label* versionTitle_ = nullptr;
    platform::controls::Label* version_ = nullptr;
    platform::controls::Label* migrationTitle_ = nullptr;
    platform::controls::Label* migration_ = nullptr;
};

}  // namespace vindel::view::popups::advancesettings
