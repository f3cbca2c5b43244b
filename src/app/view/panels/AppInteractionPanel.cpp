/*
 * Builds the header band of an app frame once, then places its parts again whenever size, layout
 * or styles change. Set-up hands each control to the display tree and keeps a plain pointer to it,
 * which the layout pass and the host use afterwards. Title, id and icon are read only at set-up,
 * so they must be in place before it runs. Disposal clears those pointers after the base class has
 * done its own clean-up.
 */
#include "app/view/panels/AppInteractionPanel.h"

#include <cmath>

#include "app/model/Constants.h"
#include "app/view/App.h"
#include "app/view/panels/InfoPanel.h"
#include "app/view/panels/QuestionReviewPanel.h"
#include "platform/controls/Button.h"
#include "platform/controls/Header.h"
#include "platform/controls/Label.h"

namespace vindel::view::panels {

AppInteractionPanel::AppInteractionPanel(int appId, std::string appTitle) : id(appId), title(std::move(appTitle)) {}

AppInteractionPanel::~AppInteractionPanel() = default;

// Ids without a case, 6 for example, give null, and the band then carries only the common header
// style.
const char* AppInteractionPanel::headerStyleFor(int appId) {
    switch (appId) {
        case 1: return App::HEADER_EVALUATION;
        case 2: return App::HEADER_FOLLOW;
        case 3: return App::HEADER_RANKING;
        case 4: return App::HEADER_ACHIEVEMENT;
        case 5: return App::HEADER_TASK;
        case 7: return App::HEADER_CONTENTVIEWER;
        case 10: return App::HEADER_INDEX_SCHOOL;
        case 11: return App::HEADER_INDEX_VINDEL;
        case 12: return App::HEADER_REVIEW;
        case 16: return App::HEADER_ACADEMY;
        default: return nullptr;
    }
}

void AppInteractionPanel::initialize() {
    auto band = std::make_unique<platform::controls::Header>();
    band->addStyleName(App::HEADER);
    if (const char* second = headerStyleFor(id)) band->addStyleName(second);
    header = &addChild(std::move(band));

    if (icon) {
        // The plain pointer is taken before the move, because `icon` is null afterwards.
        iconDisplay = icon.get();
        header->addLeftItem(std::move(icon));
    }
    auto label = std::make_unique<platform::controls::Label>();
    label->addStyleName(App::HEADER_TITLE_LABEL);
    label->setText(title);
    label->setTouchable(false);
    titleLabel = label.get();
    header->addLeftItem(std::move(label));

    auto close = std::make_unique<platform::controls::Button>();
    close->addStyleName(App::HEADER_BTN_CLOSE);
    btnClose = close.get();
    header->addRightItem(std::move(close));

    auto strip = std::make_unique<InfoPanel>();
    strip->setAlpha(0);  // invisible, yet it still takes the touches that reveal it
    info = &addChild(std::move(strip));

    if (model::Constants::TEST_MODE) {
        auto bar = std::make_unique<QuestionReviewPanel>();
        bar->setVisible(false);
        review = &addChild(std::move(bar));
    }
}

void AppInteractionPanel::draw() {
    // The size is settled before the flags are tested, so it is current even when the rest of the
    // pass is skipped. Without an explicit height the panel is exactly as tall as its band.
    setSizeInternal(needsWidth() ? actualWidth() : explicitWidth(), needsHeight() ? headerHeight : explicitHeight(), Invalidate::No);
    if (!isInvalid(INVALIDATION_FLAG_SIZE) && !isInvalid(INVALIDATION_FLAG_LAYOUT) && !isInvalid(INVALIDATION_FLAG_STYLES))
        return;
    const double w = actualWidth();
    if (btnClose) btnClose->setSize(headerHeight, headerHeight);
    if (header) {
        header->setSize(w, headerHeight);
        header->validate();
    }
    const double closeW = btnClose ? btnClose->actualWidth() : 0;
    // With a width of 1000 and a close button 55 wide, a strip gets 838 and, if it keeps that
    // width, stands at x = 1000 - 55 - 838 - 5 = 102. Both strips share this place.
    const double stripW = std::round(w * STRIP_WIDTH_SHARE);
    for (brevio::core::BrevioControl* strip : {static_cast<brevio::core::BrevioControl*>(info),
                                               static_cast<brevio::core::BrevioControl*>(review)}) {
        // `review` is null outside test builds.
        if (!strip) continue;
        strip->setWidth(stripW);
        // Validated before placing, since the x position is worked out from the strip's actual
        // width.
        strip->validate();
        strip->setPosition(w - closeW - strip->actualWidth() - STRIP_MARGIN, STRIP_MARGIN);
    }
}

platform::display::DisplayObject* AppInteractionPanel::hitTest(platform::display::Point local) {
    if (!visible() || !touchable()) return nullptr;
    // The container's test is called by name, bypassing BrevioControl, so that the panel's empty
    // area does not count as a hit.
    return DisplayObjectContainer::hitTest(local);
}

void AppInteractionPanel::dispose() {
    BrevioControl::dispose();
    header = nullptr;
    iconDisplay = nullptr;
    titleLabel = nullptr;
    btnClose = nullptr;
    info = nullptr;
    review = nullptr;
    // Still holds something only when set-up did not run and the icon was not moved into the band.
    icon.reset();
}

}  // namespace vindel::view::panels
