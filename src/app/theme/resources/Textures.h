#pragma once
// The theme's skin registry: every plain texture, scale-9 set and scale-3 set the skins wrap in
// images, cut once by initialize() when the theme starts and never changed afterwards. Before
// initialize() every member is empty. The rows live in SkinTextures.inc, in build order.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/control/util/Util.h"
#include "platform/display/ScaleTextures.h"
#include "platform/display/Texture.h"

namespace vindel::platform::display {
class AssetManager;
}

namespace vindel::theme::resources {

// A scale-9 set plus the grid rectangle object it was cut with: equal grids share one object.
struct Scale9Set : platform::display::Scale9Textures {
    std::shared_ptr<const control::util::Rectangle> gridObject;
};
using Scale3Set = platform::display::Scale3Textures;

class Textures {
public:
    static const control::util::Rectangle SCALE9_GRID_29X29x2;
    static const control::util::Rectangle SCALE9_GRID_8X5x2;
    static const control::util::Rectangle SCALE9_GRID_18X20x2;

    Textures() = default;

    // Builds every member from the loaded atlases. Names the assets lack are listed in missing().
    void initialize(const platform::display::AssetManager& assets);
    bool isInitialized() const { return assets_ != nullptr; }
    const std::vector<std::string>& missing() const { return missing_; }

#define VINDEL_SKIN_GROUP(builder)
#define VINDEL_SKIN_TEXTURE(member, constant) platform::display::TexturePtr member;
#define VINDEL_SKIN_SCALE9(member, constant, x, y, w, h) Scale9Set member;
#define VINDEL_SKIN_SCALE9_CONST(member, constant, grid) Scale9Set member;
#define VINDEL_SKIN_SCALE3(member, constant, first, second, direction) Scale3Set member;
#include "app/theme/resources/SkinTextures.inc"
#undef VINDEL_SKIN_GROUP
#undef VINDEL_SKIN_TEXTURE
#undef VINDEL_SKIN_SCALE9
#undef VINDEL_SKIN_SCALE9_CONST
#undef VINDEL_SKIN_SCALE3

    // Declared beside menuContentItemRendererButton; no texture is named for it, so it stays empty.
    Scale3Set menuContentItemRendererButtonDisabled;

    // Calls visit(memberName, textureName, member) for every member of the table, in build order.
    template <typename Visitor>
    void forEachMember(Visitor&& visit) const {
#define VINDEL_SKIN_GROUP(builder)
#define VINDEL_SKIN_TEXTURE(member, constant) visit(std::string_view(#member), #constant, member);
#define VINDEL_SKIN_SCALE9(member, constant, x, y, w, h) visit(std::string_view(#member), #constant, member);
#define VINDEL_SKIN_SCALE9_CONST(member, constant, grid) visit(std::string_view(#member), #constant, member);
#define VINDEL_SKIN_SCALE3(member, constant, first, second, direction) \
    visit(std::string_view(#member), #constant, member);
#include "app/theme/resources/SkinTextures.inc"
#undef VINDEL_SKIN_GROUP
#undef VINDEL_SKIN_TEXTURE
#undef VINDEL_SKIN_SCALE9
#undef VINDEL_SKIN_SCALE9_CONST
#undef VINDEL_SKIN_SCALE3
    }

private:
    void initializeCommonTextures();
    void initializeLoginTextures();
    void initializeMenuTextures();
    void initializeAppEvaluationTextures();
    void initializeAppNotificationTextures();
    void initializeAppTaskTextures();
    void initializeAppAchievementTextures();
    void initializeAppIndexTextures();
    void initializeAppFollowTextures();
    void initializeAppPerformanceTextures();
    void initializeAppAcademyTextures();
    void build(std::string_view group);
    platform::display::TexturePtr fetch(const std::string& name);

    const platform::display::AssetManager* assets_ = nullptr;
    std::vector<std::string> missing_;
};

}  // namespace vindel::theme::resources
