/*
 * Fills and places the labels of one list row: a name, then two columns that each hold a title
 * above a value. initialize() creates the labels, setOwner() marks the data as invalid, and draw()
 * copies the item's texts before it measures and places anything. That order matters, because both
 * columns are centred from label widths that change with the text.
 */
#include "app/view/popups/advancesettings/ServiceListInformationItemRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/Label.h"

namespace vindel::view::popups::advancesettings {

using namespace platform::controls;

ServiceListInformationItemRenderer::ServiceListInformationItemRenderer() = default;
ServiceListInformationItemRenderer::~ServiceListInformationItemRenderer() = default;

void ServiceListInformationItemRenderer::setOwner(List* owner) {
    if (owner == owner_) return;
    owner_ = owner;
    invalidate(INVALIDATION_FLAG_DATA);
}

void ServiceListInformationItemRenderer::initialize() {
    if (background) {
        // Added before the labels, so it lies behind them.
        background_ = &addChild(std::move(background));
        background_->setTouchable(false);
    }
    auto label = [this](const char* name) -> Label* {
        auto l = std::make_unique<Label>();
        l->addStyleName(name);
        l->setTouchable(false);
        return &addChild(std::move(l));
    };
    name_ = label(NAME_SERVICE_NAME_LABEL);
    versionTitle_ = label(NAME_VERSION_TITLE_LABEL);
    version_ = label(NAME_VERSION_LABEL);
    migrationTitle_ = label(NAME_MIGRATION_TITLE_LABEL);
    migration_ = label(NAME_VERSION_LABEL);
}

void ServiceListInformationItemRenderer::draw() {
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    // Without an item the labels keep their last texts, and the placing below still runs.
    if (dataInvalid)
        if (auto row = item()) {
            name_->setText(row->name);
            version_->setText(row->serviceVersion);
            migration_->setText(row->databaseVersion);
        }
    if (!dataInvalid && !isInvalid(INVALIDATION_FLAG_SIZE)) return;

    const double W = actualWidth(), H = actualHeight();
    if (background_) background_->setWidth(W);
    // The new texts must be measured first; the widths and heights read below would otherwise
    // belong to the old ones.
    for (Label* l : {name_, versionTitle_, version_, migrationTitle_, migration_}) l->validate();
    name_->setPosition(paddingLeft(), std::round((H - name_->height()) / 2));
    const double versionWidth = std::max(versionTitle_->width(), version_->width());
    // The wider of title and value sets the column's width. With W = 600, a title of 60 and a
    // value of 100, the column starts at 250 and the title at 270.
    const double versionX = std::round(W / 2 - versionWidth / 2);
    versionTitle_->setPosition(versionX + (versionWidth - versionTitle_->width()) / 2, paddingTop());
    version_->setPosition(versionX + (versionWidth - version_->width()) / 2, paddingTop() + versionTitle_->height());
    const double migrationWidth = std::max(migrationTitle_->width(), migration_->width());
    // The right padding gives way to the cap: W = 600, a column of 120 and a padding of 10 give
    // 470, but a maxMigrationPosX of 450 wins.
    const double migrationX = std::min(W - migrationWidth - paddingRight(), maxMigrationPosX);
    migrationTitle_->setPosition(migrationX + (migrationWidth - migrationTitle_->width()) / 2, paddingTop());
    migration_->setPosition(migrationX + (migrationWidth - migration_->width()) / 2,
                            paddingTop() + migrationTitle_->height());
}

}  // namespace vindel::view::popups::advancesettings
