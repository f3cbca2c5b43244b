/*
 * Fills the skin members by expanding one table of rows, SkinTextures.inc, into code. initialize()
 * stores the asset manager and then runs the group builders, each of which calls build() with its
 * own name. build() walks the whole table but assigns only the rows of the group that matches.
 * Names that can't be fetched are collected in missing_ instead of stopping the run.
 */
#include "app/theme/resources/Textures.h"

#include "app/theme/resources/T.h"
#include "platform/display/AssetManager.h"

namespace vindel::theme::resources {

using control::util::Rectangle;
using control::util::Util;
using platform::display::Direction;

const Rectangle Textures::SCALE9_GRID_29X29x2{29, 29, 2, 2};
const Rectangle Textures::SCALE9_GRID_8X5x2{8, 5, 2, 2};
const Rectangle Textures::SCALE9_GRID_18X20x2{18, 20, 2, 2};

namespace {
Scale9Set scale9(platform::display::TexturePtr texture, std::shared_ptr<const Rectangle> grid) {
    Scale9Set set;
    set.texture = std::move(texture);
    // The numbers are copied out before the pointer is moved on the next line; after the move grid
    // is null and must not be read.
    set.grid = {grid->x, grid->y, grid->width, grid->height};
    set.gridObject = std::move(grid);
    return set;
}
// The class constants are static objects: shared without ownership.
std::shared_ptr<const Rectangle> constantGrid(const Rectangle& grid) {
    // This constructor pairs an empty owner with a real address: the pointer is not null, yet it
    // frees nothing. That fits only objects that live as long as the program, so don't pass a
    // local rectangle.
    return std::shared_ptr<const Rectangle>(std::shared_ptr<const Rectangle>{}, &grid);
}
}  // namespace

void Textures::initialize(const platform::display::AssetManager& assets) {
    // Must come first, because fetch() dereferences assets_. isInitialized() also turns true here,
    // before the members are filled.
    assets_ = &assets;
    initializeCommonTextures();
    initializeLoginTextures();
    initializeMenuTextures();
    initializeAppEvaluationTextures();
    initializeAppNotificationTextures();
    initializeAppTaskTextures();
    initializeAppAchievementTextures();
    initializeAppIndexTextures();
    initializeAppFollowTextures();
    initializeAppPerformanceTextures();
    initializeAppAcademyTextures();
}

platform::display::TexturePtr Textures::fetch(const std::string& name) {
    auto texture = assets_->texture(name);
    // The null texture is still returned and stored, so skins must check a member before drawing
    // it. A name used by several rows is listed once per failed row.
    if (!texture) missing_.push_back(name);
    return texture;
}

void Textures::build(std::string_view group) {
    // Rows ahead of the first group marker belong to no group and are skipped.
    bool active = false;
// A group marker switches the rows after it on or off until the next marker. The name is compared
// as text, so a builder whose string differs from its marker builds nothing and raises no error.
#define VINDEL_SKIN_GROUP(builder) active = group == #builder;
#define VINDEL_SKIN_TEXTURE(member, constant) \
    if (active) member = fetch(T::constant);
#define VINDEL_SKIN_SCALE9(member, constant, x, y, w, h) \
    if (active) member = scale9(fetch(T::constant), Util::RECT(x, y, w, h));
#define VINDEL_SKIN_SCALE9_CONST(member, constant, grid) \
    if (active) member = scale9(fetch(T::constant), constantGrid(grid));
// The row gives a bare enumerator name, which the macro's lower-case direction parameter places
// after Direction::.
#define VINDEL_SKIN_SCALE3(member, constant, first, second, direction) \
    if (active) member = Scale3Set{fetch(T::constant), first, second, Direction::direction};
#include "app/theme/resources/SkinTextures.inc"
#undef VINDEL_SKIN_GROUP
#undef VINDEL_SKIN_TEXTURE
#undef VINDEL_SKIN_SCALE9
#undef VINDEL_SKIN_SCALE9_CONST
#undef VINDEL_SKIN_SCALE3
}

void Textures::initializeCommonTextures() { build("initializeCommonTextures"); }
void Textures::initializeLoginTextures() { build("initializeLoginTextures"); }
void Textures::initializeMenuTextures() { build("initializeMenuTextures"); }
void Textures::initializeAppEvaluationTextures() { build("initializeAppEvaluationTextures"); }
void Textures::initializeAppNotificationTextures() { build("initializeAppNotificationTextures"); }
void Textures::initializeAppTaskTextures() { build("initializeAppTaskTextures"); }
void Textures::initializeAppAchievementTextures() { build("initializeAppAchievementTextures"); }
void Textures::initializeAppIndexTextures() { build("initializeAppIndexTextures"); }
void Textures::initializeAppFollowTextures() { build("initializeAppFollowTextures"); }
void Textures::initializeAppPerformanceTextures() { build("initializeAppPerformanceTextures"); }
void Textures::initializeAppAcademyTextures() { build("initializeAppAcademyTextures"); }

}  // namespace vindel::theme::resources
