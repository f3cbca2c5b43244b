#pragma once
// The content of a module card's proficiency callout: the proficiency in words, in one label of
// style "vdl1-menu-modulos-lblcallout-name". The legend texture is kept; only the text is shown.

#include <string>

#include "app/brevio/core/BrevioControl.h"
#include "platform/controls/Label.h"
#include "platform/display/Texture.h"

namespace vindel::view::panels {

class MenuModuleCallout : public brevio::core::BrevioControl {
public:
    static inline const std::string LBL_CALLOUT_NAME = "vdl1-menu-modulos-lblcallout-name";

    MenuModuleCallout(platform::display::TexturePtr texture, std::string text)
        : texture_(std::move(texture)), text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    const platform::display::TexturePtr& legend() const { return texture_; }
    platform::controls::Label* label() const { return label_; }
    double gap = 10;

protected:
    void initialize() override;
    void draw() override;

private:
    platform::display::TexturePtr texture_;
    std::string text_;
    platform::controls::Label* label_ = nullptr;
};

}  // namespace vindel::view::panels
