#pragma once
// Shared pieces of the asset generator: pictures drawn with Cairo, packed into named-rectangle
// atlases, and written deterministically (fixed order, no timestamps).

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vindel::assetgen {

// A finished picture: premultiplied ARGB32 surface, owned.
struct Picture {
    std::string name;
    cairo_surface_t* surface = nullptr;
    int width = 0, height = 0;

    Picture() = default;
    Picture(std::string name, int width, int height);
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;
    Picture(const Picture&) = delete;
    ~Picture();
};

using DrawFn = std::function<void(cairo_t*, double w, double h)>;
Picture draw(const std::string& name, int width, int height, const DrawFn& fn);

struct Rgb {
    double r, g, b;
};
Rgb hex(std::uint32_t rgb);
Rgb mix(Rgb a, Rgb b, double t);
Rgb darker(Rgb c, double amount = 0.2);
Rgb lighter(Rgb c, double amount = 0.3);

// ---- Drawing helpers (Cairo) ----------------------------------------------------------------
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1);
// Draws a glyph of the icon font (or the text face for letters) centred in the box.
void drawIcon(cairo_t* cr, char32_t glyph, double cx, double cy, double size, Rgb color, bool textFace = false);
void drawStar(cairo_t* cr, double cx, double cy, double outer, double inner);

// Font files, set from the command line.
struct FontFiles {
    std::string regular, bold, oblique, condensedBold, icons;
};
FontFiles& fontFiles();

// ---- Producers --------------------------------------------------------------------------------
// Every texture of the name table, at a size that fits its slicing grid.
std::vector<Picture> drawTextures(const std::map<std::string, Picture>& sheets);

struct SheetRegion {
    std::string name;
    int x, y, width, height;
};
struct Sheet {
    Picture picture;
    std::vector<SheetRegion> regions;
};
// Packs pictures into one sheet (shelf packing, fixed order). maxWidth bounds the sheet width.
Sheet packSheet(const std::string& name, std::vector<Picture> parts, int maxWidth, int padding = 2);
void writeAtlasXml(const std::filesystem::path& file, const std::string& image, const std::vector<SheetRegion>& regions);
void writePng(const std::filesystem::path& file, const Picture& picture);
void writeText(const std::filesystem::path& file, const std::string& text);

// The eight bitmap fonts: their page pictures (named "<font>_0"), descriptors written into dir.
std::vector<Picture> bakeFonts(const std::filesystem::path& dir);

// The skeletons: sheets that become regions of the main atlases ("busy/atlas", "animation/..."),
// their atlas descriptors and JSON, the loading animation's own image and the birds' atlas.
struct SkeletonOutput {
    std::map<std::string, Picture> sheets;  // texture name -> sheet picture
};
SkeletonOutput writeSkeletons(const std::filesystem::path& assetsDir, const std::vector<std::string>& birdSkins);

void writeParticles(const std::filesystem::path& file);
void writeBirdSound(const std::filesystem::path& file, const std::string& seedName);
Picture drawKhanPicture();

std::uint32_t stableHash(const std::string& text);

}  // namespace vindel::assetgen
