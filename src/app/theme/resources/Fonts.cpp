/*
 * Supplies the font table, the text formats and the renderer factories that the theme's skins
 * share. Formats all pass through bitmapFont(), which cleans up the colour and alignment. The
 * factories return a new, caller-owned object on each call, so a skin can change one renderer
 * without touching another. System-font looks are turned into bitmap formats by bitmapFontFor().
 */
#include "app/theme/resources/Fonts.h"

#include "platform/controls/Label.h"

namespace vindel::theme::resources {

const std::vector<Fonts::Descriptor>& Fonts::descriptors() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<Descriptor> table = {
        {"fnt_myriadpro", fnt_myriadpro, MyriadProRegular},
        {"fnt_myriadprosemibold", fnt_myriadprosemibold, MyriadProSemiBold},
        {"fnt_myriadprobold", fnt_myriadprobold, MyriadProBold},
        {"fnt_myriadprosemiboldcond", fnt_myriadprosemiboldcond, MyriadProSemiBoldCond},
        {"fnt_myriadproit", fnt_myriadproit, MyriadProItalic},
        {"fnt_myriadwebprobold", fnt_myriadwebprobold, MyriadWebProBold},
        {"fnt_myriadproboldbig", fnt_myriadproboldbig, MyriadProBoldBig},
        {"fnt_myriadproblack", fnt_myriadproblack, MyriadProBlack},
    };
    return table;
}

// This one grey, size 16, non-bold look is what defaultRendererFactory() turns into a bitmap
// format.
Fonts::Fonts() : nativeFormat_{"Helvetica Neue,Helvetica,Arial,_sans", 16, 0x666666, false} {}

platform::display::BitmapTextFormat Fonts::bitmapFont(const std::string& name, double size, std::uint32_t color,
                                                      const std::string& align) const {
    using platform::display::TextAlign;
    // An unknown align string falls back to left without an error; the match is case-sensitive, so
    // "Center" also gives left.
    TextAlign a = align == "center" ? TextAlign::Center : align == "right" ? TextAlign::Right : TextAlign::Left;
    // The mask drops anything above the 24 colour bits: 0xFF3B59A2 becomes 0x3B59A2.
    return platform::display::BitmapTextFormat(name, size, color & 0xFFFFFF, a);
}

std::unique_ptr<brevio::controls::text::CustomBitmapFontTextRenderer> Fonts::defaultBitmapRendererFactory() const {
    auto renderer = std::make_unique<brevio::controls::text::CustomBitmapFontTextRenderer>();
    renderer->setSmoothing(true);
    return renderer;
}

std::unique_ptr<brevio::controls::text::DropShadowTextRenderer> Fonts::dropShadowRendererFactory() const {
    auto renderer = std::make_unique<brevio::controls::text::DropShadowTextRenderer>();
    renderer->setSmoothing(true);
    return renderer;
}

void Fonts::versionLabelLook(platform::controls::Label& label) const {
    // They stand on the green ground, over the apps bar and over the white app frames: white with
    // a dark edge all round reads on each, where the small grey text was lost.
    label.setTextRendererFactory([this] {
        auto r = dropShadowRendererFactory();
        r->dropShadowColor = 0x1F2A33;
        // The shadow settings are made on the renderer just created, so other users of
        // dropShadowRendererFactory() keep its defaults.
        r->dropShadowOutline = 1;
        r->dropShadowAlpha = 0.85;
        return r;
    });
    label.setTextFormat(bitmapFont(MyriadProSemiBold, 14, 0xFFFFFF));
}

std::unique_ptr<brevio::controls::text::DropShadowMultiColorTextRenderer> Fonts::dropShadowMultiColorRendererFactory() const {
    auto renderer = std::make_unique<brevio::controls::text::DropShadowMultiColorTextRenderer>();
    renderer->setSmoothing(true);
    return renderer;
}

std::unique_ptr<brevio::controls::text::TextFieldTextEditorWithTab> Fonts::defaultTextEditor() const {
    return std::make_unique<brevio::controls::text::TextFieldTextEditorWithTab>();
}

platform::display::BitmapTextFormat Fonts::bitmapFontFor(const NativeTextFormat& native) const {
    // Only bold, size and colour carry over; the font list is ignored. The shared native format
    // (16, 0x666666, not bold) becomes MyriadProRegular at 16 in 0x666666.
    return bitmapFont(native.bold ? MyriadProBold : MyriadProRegular, native.size, native.color);
}

std::unique_ptr<platform::display::BitmapTextRenderer> Fonts::defaultRendererFactory() const {
    auto renderer = std::make_unique<platform::display::BitmapTextRenderer>();
    renderer->setTextFormat(bitmapFontFor(nativeFormat_));
    return renderer;
}

}  // namespace vindel::theme::resources
