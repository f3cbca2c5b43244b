#pragma once
// Helpers several subsystems share: cached rectangles for texture slicing, the grouping of
// repeated content items in an answer trail, the query text of a launch URL and the comparison
// of a dotted version with a minimum, and four ways of giving a button its state skins.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/display/BitmapTextFormat.h"
#include "platform/display/ScaleTextures.h"
#include "platform/display/Texture.h"

namespace vindel::platform::controls { class Button; }
namespace vindel::platform::display { class BitmapTextRenderer; }

namespace vindel::control::util {

struct Rectangle {
    double x = 0, y = 0, width = 0, height = 0;
};

class Util {
public:
    Util() = delete;

    // The one shared rectangle with these four values (callers must not change it).
    static std::shared_ptr<const Rectangle> RECT(double x, double y, double width, double height);

    // ---- Button skins: the default skin in every state, the down skin while pressed; hand cursor on.
    static void buttonTheme(platform::controls::Button& button, platform::display::TexturePtr defaultSkin,
                            platform::display::TexturePtr downSkin);
    static void buttonThemeScale9(platform::controls::Button& button, const platform::display::Scale9Textures& defaultSkin,
                                  const platform::display::Scale9Textures& downSkin);
    static void buttonThemeScale3(platform::controls::Button& button, const platform::display::Scale3Textures& defaultSkin,
                                  const platform::display::Scale3Textures& downSkin);
    // The down skin is the down texture moved 2 px right and 2 px down, inside a container.
    static void buttonThemeWithDown(platform::controls::Button& button, platform::display::TexturePtr defaultTexture,
                                    platform::display::TexturePtr downTexture);
    using LabelFactory = std::function<std::unique_ptr<platform::display::BitmapTextRenderer>()>;
    // The label factory and the default label's format; with hasShadow, a drop-shadow renderer made
    // by the factory also gets the shadow's offsets and colour.
    static void buttonLabelDefaultTheme(platform::controls::Button& button, LabelFactory factory,
                                        platform::display::BitmapTextFormat format, bool hasShadow = false,
                                        double offsetX = 1, double offsetY = 1, std::uint32_t shadowColor = 0);

    // Folds each content item (IdTipoItem 3) into the previous output item when that one is also
    // a content item with the same IdConteudo, raising its Amount in place. The output holds the
    // input's own items, so grouping the same items again counts their repeats again.
    template <class Item>
    static std::vector<std::shared_ptr<Item>> groupSameContent(const std::vector<std::shared_ptr<Item>>& items) {
        std::vector<std::shared_ptr<Item>> out;
        for (const auto& item : items) {
            if (item && item->IdTipoItem == 3 && !out.empty() && out.back() && out.back()->IdTipoItem == 3 &&
                out.back()->IdConteudo == item->IdConteudo) {
                ++out.back()->Amount;
                continue;
            }
            out.push_back(item);
        }
        return out;
    }
    template <class Item>
    static auto groupSameContentPerformance(const std::vector<std::shared_ptr<Item>>& items) {
        return groupSameContent(items);
    }
    template <class Item>
    static auto groupSameContentEvaluation(const std::vector<std::shared_ptr<Item>>& items) {
        return groupSameContent(items);
    }
    template <class Item>
    static auto groupSameContentMenu(const std::vector<std::shared_ptr<Item>>& items) {
        return groupSameContent(items);
    }

    // "k=v" pairs joined by "&" (no "?"), in the order given. With encode, values are
    // percent-encoded as UTF-8 bytes except A-Z a-z 0-9 - _ . ! ~ * ' ( ). Keys are written as given.
    static std::string serializeURLParams(const std::vector<std::pair<std::string, std::string>>& params,
                                          bool encode = true);
    static std::string encodeURIComponent(std::string_view text);

    // True when the first three dot parts of `version` (missing or non-numeric parts read 0) are
    // at least major.minor.rev.
    static bool checkVersion(std::string_view version, int major, int minor, int rev);
};

}  // namespace vindel::control::util
