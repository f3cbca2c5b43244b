/*
 * Turns drawing code into packed PNG atlases and their XML descriptions. A picture starts as a
 * cairo surface filled by a callback, is copied with others into one sheet, and ends as
 * straight-alpha PNG rows, while the sheet's region list becomes the matching XML. The surface has
 * a single owner throughout, so pictures are moved, not copied. Glyph drawing depends on
 * process-wide state: the font paths must be filled in before the first icon is drawn, and opened
 * faces are then cached by path. The output order depends on sizes and names alone, so equal
 * inputs give equal layouts.
 */
#include <cairo-ft.h>
#include <ft2build.h>
#include <png.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <stdexcept>

#include "Gen.h"

namespace vindel::assetgen {

Picture::Picture(std::string n, int w, int h)
    : name(std::move(n)), surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), width(w), height(h) {}
// Ownership of the surface passes to the new object. The source is nulled so that its destructor
// does not destroy the same surface again.
Picture::Picture(Picture&& o) noexcept : name(std::move(o.name)), surface(o.surface), width(o.width), height(o.height) {
    o.surface = nullptr;
}
Picture& Picture::operator=(Picture&& o) noexcept {
    // Without this test a self-assignment would destroy the surface and then keep the dead
    // pointer.
    if (this != &o) {
        if (surface) cairo_surface_destroy(surface);
        name = std::move(o.name);
        surface = o.surface;
        width = o.width;
        height = o.height;
        o.surface = nullptr;
    }
    return *this;
}
Picture::~Picture() {
    if (surface) cairo_surface_destroy(surface);
}

// The callback gets the pixel size as doubles and draws on a context that lives only for this
// call. The context goes first, then the flush completes pending drawing so that the pixels can be
// read directly.
Picture draw(const std::string& name, int width, int height, const DrawFn& fn) {
    Picture p(name, width, height);
    cairo_t* cr = cairo_create(p.surface);
    fn(cr, width, height);
    cairo_destroy(cr);
    cairo_surface_flush(p.surface);
    return p;
}

// Takes 0xRRGGBB and ignores the top eight bits; 0xFF8000 gives 1, about 0.502, and 0.
Rgb hex(std::uint32_t v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }
// Linear per channel, with t = 0 giving a and t = 1 giving b. t is not clamped, so values outside
// 0 to 1 extrapolate.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb darker(Rgb c, double k) { return mix(c, {0, 0, 0}, k); }
Rgb lighter(Rgb c, double k) { return mix(c, {1, 1, 1}, k); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is limited to half the shorter side so that opposite corners cannot overlap: w =
    // 10, h = 40, r = 8 gives 5. A negative radius becomes 0, which leaves square corners.
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    // Starts a separate subpath, so no line is drawn from an earlier current point to the first
    // arc. Cairo itself joins the four arcs with the straight edges.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, p);
    // The path survives the fill, so a caller can go on to stroke or clip the same shape. The
    // gradient also stays set as the source.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

// One mutable instance shared by the whole program. Paths are read at the moment a font is needed,
// so they have to be set before that.
FontFiles& fontFiles() {
    static FontFiles files;
    return files;
}

namespace {
FT_Library ftLibrary() {
    // Initialised on first use. If the lambda throws, the static stays uninitialised and the next
    // call tries again.
    static FT_Library lib = [] {
        FT_Library l;
        if (FT_Init_FreeType(&l)) throw std::runtime_error("FreeType init failed");
        return l;
    }();
    return lib;
}

// Opens each font file once and keeps the face for later calls, since the cairo face needs its
// FreeType face to stay alive. The lock covers both the map and the opening of the face on the
// shared library. A failed open leaves a null entry, which the next call for that path retries.
cairo_font_face_t* faceFor(const std::string& file) {
    static std::mutex mutex;
    static std::map<std::string, cairo_font_face_t*> faces;
    std::lock_guard lock(mutex);
    auto& face = faces[file];
    if (!face) {
        FT_Face ft;
        if (FT_New_Face(ftLibrary(), file.c_str(), 0, &ft)) throw std::runtime_error("cannot open font " + file);
        face = cairo_ft_font_face_create_for_ft_face(ft, 0);
    }
    return face;
}
}  // namespace

void drawIcon(cairo_t* cr, char32_t glyph, double cx, double cy, double size, Rgb color, bool textFace) {
    cairo_save(cr);
    cairo_set_font_face(cr, faceFor(textFace ? fontFiles().bold : fontFiles().icons));
    cairo_set_font_size(cr, size);
    // Cairo's text calls take UTF-8, so the code point is encoded by hand; the zeroed fifth byte
    // guarantees a terminator. For example, U+F005 takes the last branch and becomes EF 80 85.
    char utf8[5] = {};
    if (glyph < 0x80) {
        utf8[0] = static_cast<char>(glyph);
    } else if (glyph < 0x800) {
        utf8[0] = static_cast<char>(0xC0 | (glyph >> 6));
        utf8[1] = static_cast<char>(0x80 | (glyph & 0x3F));
    } else {
        utf8[0] = static_cast<char>(0xE0 | (glyph >> 12));
        utf8[1] = static_cast<char>(0x80 | ((glyph >> 6) & 0x3F));
        utf8[2] = static_cast<char>(0x80 | (glyph & 0x3F));
    }
    cairo_text_extents_t ext;
    cairo_text_extents(cr, utf8, &ext);
    // Centres the inked box, not the advance width, so the bearings are subtracted. With cx = 50,
    // width 20 and x_bearing 2 the origin is 38 and the ink runs from 40 to 60. The extents are
    // valid only for the face and size set above.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_set_source_rgb(cr, color.r, color.g, color.b);
    cairo_show_text(cr, utf8);
    cairo_restore(cr);
}

// Replaces the current path with a five-pointed star and leaves filling or stroking to the caller.
void drawStar(cairo_t* cr, double cx, double cy, double outer, double inner) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, starting straight up; even ones lie on the outer radius
        // and odd ones on the inner.
        double a = -M_PI / 2 + i * M_PI / 5;
        double r = i % 2 ? inner : outer;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

Sheet packSheet(const std::string& name, std::vector<Picture> parts, int maxWidth, int padding) {
    // Tallest first, then by name, so the layout depends only on the inputs.
    std::sort(parts.begin(), parts.end(), [](const Picture& a, const Picture& b) {
        return a.height != b.height ? a.height > b.height : a.name < b.name;
    });
    int widest = 0;
    for (auto& p : parts) widest = std::max(widest, p.width + padding);
    // A picture wider than maxWidth widens the sheet instead of being cut off.
    int sheetWidth = std::max(maxWidth, widest);
    std::vector<SheetRegion> regions;
    // Every region keeps a margin of at least one pixel, filled with its own edge pixels, so that
    // smooth sampling at a region's edge (tiled grounds, slices) never blends in transparency.
    const int margin = padding > 0 ? 1 : 0;
    int x = margin, y = margin, shelf = 0, usedWidth = 0;
    for (auto& p : parts) {
        // Starts a new shelf when the picture and its right margin do not fit. With maxWidth 100,
        // padding 2 and sizes 60x40, 30x30 and 20x20, the first two land at x = 1 and 63. The
        // third would need 95 + 20 + 1, so it goes to x = 1, y = 1 + 40 + 2 = 43, and the sheet
        // ends up 94 by 64.
        if (x + p.width + margin > sheetWidth) {
            x = margin;
            y += shelf + padding;
            shelf = 0;
        }
        regions.push_back({p.name, x, y, p.width, p.height});
        usedWidth = std::max(usedWidth, x + p.width);
        x += p.width + padding;
        shelf = std::max(shelf, p.height);
    }
    Sheet sheet{Picture(name, std::max(1, usedWidth + margin), std::max(1, y + shelf + margin)), {}};
    cairo_t* cr = cairo_create(sheet.picture.surface);
    // Copies pixels with their alpha instead of blending them over the sheet.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto& r = regions[i];
        cairo_set_source_surface(cr, parts[i].surface, r.x, r.y);
        // Pixels outside the picture repeat its nearest edge, which fills the margin included in
        // the rectangle below.
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_rectangle(cr, r.x - margin, r.y - margin, r.width + 2 * margin, r.height + 2 * margin);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    // Sorting by name must wait until the copying is done, because that loop pairs parts and
    // regions by index.
    std::sort(regions.begin(), regions.end(), [](auto& a, auto& b) { return a.name < b.name; });
    sheet.regions = std::move(regions);
    return sheet;
}

namespace {
// Works in one pass, so the ampersands it inserts are not escaped again. Other bytes, including
// UTF-8 sequences, pass through unchanged.
std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}
}  // namespace

void writeAtlasXml(const std::filesystem::path& file, const std::string& image, const std::vector<SheetRegion>& regions) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<atlas image=\"" + xmlEscape(image) + "\">\n";
    for (auto& r : regions)
        xml += "  <region name=\"" + xmlEscape(r.name) + "\" x=\"" + std::to_string(r.x) + "\" y=\"" +
               std::to_string(r.y) + "\" width=\"" + std::to_string(r.width) + "\" height=\"" +
               std::to_string(r.height) + "\"/>\n";
    xml += "</atlas>\n";
    writeText(file, xml);
}

// Straight-alpha RGBA rows without row filters: the flat generated art compresses as small without
// them and decodes in about half the time, which the app's start waits for.
void writePng(const std::filesystem::path& file, const Picture& picture) {
    std::filesystem::create_directories(file.parent_path());
    cairo_surface_flush(picture.surface);
    const unsigned char* data = cairo_image_surface_get_data(picture.surface);
    const int stride = cairo_image_surface_get_stride(picture.surface);
    if (!data || cairo_image_surface_get_format(picture.surface) != CAIRO_FORMAT_ARGB32)
        throw std::runtime_error("cannot write " + file.string() + ": not an ARGB32 picture");
    std::vector<unsigned char> rgba(static_cast<std::size_t>(picture.width) * picture.height * 4);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            std::uint32_t pixel;
            // Cairo stores a pixel as one native-endian 32-bit value, so loading it whole lets the
            // shifts below work on either byte order. Rows are found by stride, which can exceed
            // width * 4.
            std::memcpy(&pixel, data + static_cast<std::size_t>(y) * stride + x * 4, 4);
            const unsigned alpha = pixel >> 24;
            unsigned char* out = &rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4];
            // Un-premultiplied with rounding, as cairo's own PNG writer does.
            auto channel = [&](int shift) {
                const unsigned c = (pixel >> shift) & 0xff;
                // Alpha 128 with a stored 64 gives (16320 + 64) / 128 = 128. Zero alpha yields 0
                // and avoids the division.
                return static_cast<unsigned char>(alpha ? (c * 255 + alpha / 2) / alpha : 0);
            };
            out[0] = channel(16);
            out[1] = channel(8);
            out[2] = channel(0);
            out[3] = static_cast<unsigned char>(alpha);
        }
    }
    FILE* fp = std::fopen(file.c_str(), "wb");
    if (!fp) throw std::runtime_error("cannot write " + file.string());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A libpng error in the calls below jumps back here, where the structures and the file are
    // released before throwing. The pixel buffer is built before this point, so the exception
    // still frees it. The null test comes first because there is no jump buffer without a write
    // structure.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(fp);
        throw std::runtime_error("cannot write " + file.string());
    }
    png_init_io(png, fp);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y) png_write_row(png, &rgba[static_cast<std::size_t>(y) * picture.width * 4]);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Buffered data may reach the disk only on close, so a full disk can first show up here.
    if (std::fclose(fp) != 0) throw std::runtime_error("cannot write " + file.string());
}

void writeText(const std::filesystem::path& file, const std::string& text) {
    // Binary mode below keeps line feeds as they are on every platform.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// The 32-bit FNV-1a hash, fixed across runs and platforms, which std::hash does not promise.
// Unsigned wraparound is part of the result, and reading bytes as unsigned char keeps those above
// 127 from being sign-extended.
std::uint32_t stableHash(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace vindel::assetgen
