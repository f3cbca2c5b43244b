#pragma once
// The bitmap fonts (each known by its page texture's name, an atlas sub-texture ending in "_0"),
// their descriptor files, and the text formats and renderer factories the theme beans use.

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/brevio/controls/text/CustomBitmapFontTextRenderer.h"
#include "app/brevio/controls/text/DropShadowTextRenderer.h"
#include "app/brevio/controls/text/TextFieldTextEditorWithTab.h"
#include "platform/display/BitmapTextFormat.h"
#include "platform/display/BitmapTextRenderer.h"

namespace vindel::platform::controls {
class Label;
}

namespace vindel::theme::resources {

// A system-font text look (font list, size, colour), for the prompts of the login inputs.
struct NativeTextFormat {
    std::string font;
    double size = 12;
    std::uint32_t color = 0;
    bool bold = false;
};

class Fonts {
public:
    static inline const std::string MyriadProRegular = "MyriadPro-Regular_0";
    static inline const std::string MyriadProSemiBold = "MyriadPro-Semibold_0";
    static inline const std::string MyriadProBold = "MyriadPro-Bold_0";
    static inline const std::string MyriadProSemiBoldCond = "MyriadPro-SemiboldCond_0";
    static inline const std::string MyriadProItalic = "MyriadPro-It_0";
    static inline const std::string MyriadWebProBold = "MyriadWebPro-Bold_0";
    static inline const std::string MyriadProBoldBig = "MyriadPro-Bold_Big_0";
    static inline const std::string MyriadProBlack = "MyriadPro-Black_0";

    // Descriptor files, relative to the assets folder.
    static inline const std::string fnt_myriadpro = "fonts/MyriadPro_Regular.fnt";
    static inline const std::string fnt_myriadprosemibold = "fonts/MyriadPro_Semibold.fnt";
    static inline const std::string fnt_myriadprobold = "fonts/MyriadPro_Bold.fnt";
    static inline const std::string fnt_myriadprosemiboldcond = "fonts/MyriadPro_SemiboldCond.fnt";
    static inline const std::string fnt_myriadproit = "fonts/MyriadPro_It.fnt";
    static inline const std::string fnt_myriadwebprobold = "fonts/MyriadWebPro_Bold.fnt";
    static inline const std::string fnt_myriadproboldbig = "fonts/MyriadPro_Bold_Big.fnt";
    static inline const std::string fnt_myriadproblack = "fonts/MyriadPro_Black.fnt";

    struct Descriptor {
        std::string constant;  // the queue name
        std::string file;
        std::string fontName;
    };
    static const std::vector<Descriptor>& descriptors();

    Fonts();

    // A text format of the registered bitmap font `name`. NaN size = the font's own size;
    // align "left", "center" or "right".
    platform::display::BitmapTextFormat bitmapFont(const std::string& name,
                                                   double size = std::numeric_limits<double>::quiet_NaN(),
                                                   std::uint32_t color = 0xFFFFFF,
                                                   const std::string& align = "left") const;

    // Text renderers and the editor the skins hand to their labels, buttons and inputs; each call
    // makes a new one. The bitmap renderers are smoothed.
    std::unique_ptr<brevio::controls::text::CustomBitmapFontTextRenderer> defaultBitmapRendererFactory() const;
    std::unique_ptr<brevio::controls::text::DropShadowTextRenderer> dropShadowRendererFactory() const;
    std::unique_ptr<brevio::controls::text::DropShadowMultiColorTextRenderer> dropShadowMultiColorRendererFactory() const;
    std::unique_ptr<brevio::controls::text::TextFieldTextEditorWithTab> defaultTextEditor() const;
    // The system-font renderer of the login prompts. The app draws no system fonts: the renderer
    // shows the shared native format in the regular bitmap font (bold: the bold one).
    std::unique_ptr<platform::display::BitmapTextRenderer> defaultRendererFactory() const;
    // The bitmap format that stands for a system-font format.
    platform::display::BitmapTextFormat bitmapFontFor(const NativeTextFormat& native) const;

    const NativeTextFormat& nativeFormat() const { return nativeFormat_; }

    // The look of the version labels in the bottom right corner of the login and menu screens.
    void versionLabelLook(platform::controls::Label& label) const;

private:
    NativeTextFormat nativeFormat_;
};

}  // namespace vindel::theme::resources
