#pragma once
// A module row of the module and search screens: background, module icon, the module's name, a
// separator, its level name, a separator and a play icon; blocked modules in the disabled look.
// A touch that began on the row and ends over it raises SELECT_MODULE_EVENT with the record; a
// blocked row ignores touches. The name carries an invisible button that shows the full name in a
// callout (blocked rows too).

#include <memory>

#include "app/brevio/controls/RecordItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/ScaleTextures.h"

namespace vindel::platform::display {
class TouchEvent;
}

namespace vindel::business::service::vo::apps::index {
class ClientIndexItemResponseVO;
}

namespace vindel::apps::index {

class ItemRenderModule
    : public brevio::controls::RecordItemRenderer<std::shared_ptr<business::service::vo::apps::index::ClientIndexItemResponseVO>> {
public:
    static constexpr const char* BTNMORETEXT_NAME = "appindex.skillrender.btnmoretext";
    static constexpr const char* LBLCALLOUT_NAME = "appindex.skillrender.lblcallout";

    ItemRenderModule();

    // Skin fields.
    std::unique_ptr<platform::display::DisplayObject> background;  // a scale-3 image
    std::unique_ptr<platform::display::DisplayObject> icon, separator1, separator2, iconPlay;
    platform::display::Scale3Textures backgroundTextures, backgroundDisabledTextures;
    platform::display::TexturePtr iconPlayTexture, iconPlayTextureDisabled;
    double gapModuleName = 0, gapSeparator = 0;

    bool isItemSelected() const override { return false; }
    void setItemSelected(bool) override {}

    platform::controls::Label* labelModulo() const { return labelModulo_; }
    platform::controls::Label* labelNivel() const { return labelNivel_; }
    platform::controls::Button* nameButton() const { return nameButton_; }
    platform::display::DisplayObject* backgroundDisplay() const { return bg_; }
    platform::display::Image* playIcon() const { return play_; }

protected:
    void initialize() override;
    void draw() override;

private:
    void onTouch(platform::display::TouchEvent& e);
    void showFullName();
    int touchId_ = -1;
    platform::display::DisplayObject* bg_ = nullptr;
    platform::display::DisplayObject* icon_ = nullptr;
    platform::display::DisplayObject* sep1_ = nullptr;
    platform::display::DisplayObject* sep2_ = nullptr;
    platform::display::Image* play_ = nullptr;
    platform::controls::Label* labelModulo_ = nullptr;
    platform::controls::Label* labelNivel_ = nullptr;
    platform::controls::Button* nameButton_ = nullptr;
};

// Shows `text` in a callout at `origin` (a label styled LBLCALLOUT_NAME, at most maxWidth wide).
void showNameCallout(platform::display::DisplayObject& origin, const std::string& text, double maxWidth);

}  // namespace vindel::apps::index
