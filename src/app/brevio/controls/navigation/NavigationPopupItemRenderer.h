#pragma once
// One row of the breadcrumb popup: a title strip (with an arrow under it) and a description.
// The row counts as chosen when its description differs from unselectedMessage; a row not yet
// chosen takes the disabled strip and arrow and a disabled description label.
//
// Children, bottom up: arrow (only when both arrow textures are set), title strip (only when its
// textures are set), title label, description label. A data change runs commit, resize and
// layout; a size change runs resize and layout.

#include <string>

#include "app/brevio/controls/RecordItemRenderer.h"
#include "platform/display/ScaleTextures.h"
#include "platform/display/Texture.h"

namespace vindel::platform::controls {
class Label;
}
namespace vindel::platform::display {
class Image;
class Scale3Image;
}  // namespace vindel::platform::display

namespace vindel::brevio::controls::navigation {

// The item of a popup row (the list holds it by value).
struct NavigationPopupItem {
    std::string title;
    std::string description;
    bool operator==(const NavigationPopupItem&) const = default;
};

class NavigationPopupItemRenderer : public RecordItemRenderer<NavigationPopupItem> {
public:
    static constexpr const char* LABEL_TITLE = "br.com.korvel.vindel.view.renderers.LabelTitle";
    static constexpr const char* LABEL_DESCRIPTION = "br.com.korvel.vindel.view.renderers.LabelDescription";

    NavigationPopupItemRenderer();
    ~NavigationPopupItemRenderer() override;

    // ---- Skin (set before the row initialises) ------------------------------------------------
    platform::display::Scale3Textures bkgTitleTextures, bkgTitleDisabledTextures;
    platform::display::TexturePtr bkgTitleArrow, bkgTitleArrowDisabled;
    std::string unselectedMessage;
    double titleDescriptionGap = 0;

    // ---- Read back ----------------------------------------------------------------------------
    bool isChosen() const { return chosen_; }
    platform::controls::Label* titleLabel() const { return title_; }
    platform::controls::Label* descriptionLabel() const { return description_; }
    platform::display::Scale3Image* titleStrip() const { return strip_; }
    platform::display::Image* arrow() const { return arrow_; }

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void commitData();
    void resize();
    void layout();

    bool chosen_ = false;
    platform::display::Image* arrow_ = nullptr;
    platform::display::Scale3Image* strip_ = nullptr;
    platform::controls::Label* title_ = nullptr;
    platform::controls::Label* description_ = nullptr;
};

}  // namespace vindel::brevio::controls::navigation
