#pragma once
// The bitmap fonts (each known by its page texture's name, an atlas sub-texture ending in "_0"),
// their descriptor files, and the text formats and renderer factories the theme beans use.

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapTextFormat.h"

namespace vindel::platform::display {
class BitmapTextRenderer;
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

    // The usual label and button text renderer, smoothed.
    std::unique_ptr<platform::display::BitmapTextRenderer> defaultBitmapRendererFactory() const;

    const NativeTextFormat& nativeFormat() const { return nativeFormat_; }

private:
    NativeTextFormat nativeFormat_;
};

}  // namespace vindel::theme::resources
