#pragma once
// The card of one content of a module in the contents list: the type icon on its backing and the
// title. A tap asks the menu to open the content ("menucontent_selected", extra the hit button);
// a blocked content shows without its card background and ignores taps.

#include <memory>

#include "app/view/renderers/AbstractMenuItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/StateValueSelector.h"

namespace vindel::business::service::vo::navigation {
class ConteudoVO;
}

namespace vindel::view::renderers {

class MenuContentItemRenderer : public MenuRecordItemRenderer<std::shared_ptr<business::service::vo::navigation::ConteudoVO>> {
public:
    static inline const std::string LABEL_NAME = "vdl1-menu-content-label-name";
    static constexpr int TYPE_ERROR_ID = 40;

    MenuContentItemRenderer();
    ~MenuContentItemRenderer() override;
    std::string className() const override { return "MenuContentItemRenderer"; }

    // ---- Skin ---------------------------------------------------------------------------------
    std::unique_ptr<platform::display::DisplayObject> background;  // handed to the card at initialize
    std::unique_ptr<platform::display::DisplayObject> iconBg;
    std::shared_ptr<platform::controls::StateWithToggleValueSelector<platform::display::TexturePtr>> iconTypeSelector;  // state: the type as text
    int topBarSize = 0;
    int gapIcon = 0;

    // ---- What the card shows (after validation) -------------------------------------------------
    platform::display::DisplayObject* backgroundDisplay() const { return background_; }
    platform::display::DisplayObject* iconBackground() const { return iconBg_; }
    platform::display::DisplayObject* icon() const { return icon_; }
    platform::controls::Label* description() const { return description_; }
    platform::controls::Button* hitButton() const { return hit_; }
    int iconType() const { return iconType_; }

    void dispose() override;

protected:
    void initialize() override;
    void commitData() override;
    void resizeContent() override;
    void layoutContent() override;
    void refreshSkin();

private:
    void onTriggered();
    const business::service::vo::navigation::ConteudoVO* content() const;

    platform::display::DisplayObject* background_ = nullptr;
    platform::display::DisplayObject* iconBg_ = nullptr;
    platform::display::DisplayObject* icon_ = nullptr;
    platform::controls::Label* description_ = nullptr;
    platform::controls::Button* hit_ = nullptr;
    platform::events::Subscription tapSub_;
    int iconType_ = 0;
    bool blocked_ = false;
};

}  // namespace vindel::view::renderers
