/*
 * Declares a list row whose looks come from outside: the theme supplies the background and the
 * column limit, and the labels carry style names to be styled by. The row fills itself from its
 * item when it is drawn.
 */
#pragma once
// One service row: the service name at the left, the service version column in the middle and
// the database version column at the right (no further right than maxMigrationPosX).

#include "app/brevio/controls/RecordItemRenderer.h"
#include "app/business/service/vo/endpoint/ServiceVersionVO.h"

namespace vindel::platform::controls {
class Label;
}

namespace vindel::view::popups::advancesettings {

class ServiceListInformationItemRenderer : public brevio::controls::RecordItemRenderer<vo::ServiceVersionPtr> {
public:
    static constexpr const char* NAME_SERVICE_NAME_LABEL = "vnef1-Settings-Popup-ScreenServerVersion-Name-ServiceName-Label";
    static constexpr const char* NAME_VERSION_TITLE_LABEL = "vnef1-Settings-Popup-ScreenServerVersion-Name-VersionTitle-Label";
    // Used for both value labels, the service version and the database version, so a style for
    // this name reaches both.
    static constexpr const char* NAME_VERSION_LABEL = "vnef1-Settings-Popup-ScreenServerVersion-Name-Version-Label";
    static constexpr const char* NAME_MIGRATION_TITLE_LABEL =
        "vnef1-Settings-Popup-ScreenServerVersion-Name-MigrationTitle-Label";

    ServiceListInformationItemRenderer();
    ~ServiceListInformationItemRenderer() override;

    // Holds the background until initialize() moves it into the display tree. It is null from then
    // on, and draw() works with background_ alone.
    std::unique_ptr<platform::display::DisplayObject> background;  // set by the theme
    // An upper limit for the left edge of the database version column; at 0 the column cannot
    // start right of the row's left edge.
    double maxMigrationPosX = 0;                                    // px

    void setOwner(platform::controls::List* owner) override;

    // These three return null until initialize() has created the labels.
    platform::controls::Label* serviceNameLabel() const { return name_; }
    platform::controls::Label* serviceVersionLabel() const { return version_; }
    platform::controls::Label* databaseVersionLabel() const { return migration_; }

protected:
    void initialize() override;
    void draw() override;

private:
    // The pointers below do not own their targets: the parts are children of this row.
    platform::display::DisplayObject* background_ = nullptr;
    platform::controls::Label* name_ = nullptr;
    platform::controls::Label* versionTitle_ = nullptr;
    platform::controls::Label* version_ = nullptr;
    platform::controls::Label* migrationTitle_ = nullptr;
    platform::controls::Label* migration_ = nullptr;
};

}  // namespace vindel::view::popups::advancesettings
