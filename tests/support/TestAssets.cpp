/*
 * Paints one 64x64 bitmap holding both the atlas regions and the font page, then writes it to the
 * temp directory with the two XML files that describe it. The rectangles painted here and the
 * coordinates in the XML are separate literals, so a change to one needs the same change in the
 * other.
 */
#include "TestAssets.h"

#include <fstream>

#include "platform/render/Bitmap.h"

namespace vindel::testsupport {

namespace {
// The temporary stream closes at the end of the statement, so the file is complete on return.
void write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }
}  // namespace

TestAssets::TestAssets() {
    using platform::render::Bitmap;
    Bitmap img(64, 64);
    img.fillRect(0, 0, 16, 16, 0xff0000ff);
    img.fillRect(16, 0, 16, 16, 0x00ff00ff);
    img.fillRect(32, 0, 24, 24, 0x0000ffff);
    // Painted over the blue square: 8 px in from (32,0) on each side, which leaves the 8 px
    // border.
    img.fillRect(40, 8, 8, 8, 0xffffffff);
    img.fillRect(0, 16, 8, 8, 0xffff00ff);
    // Font page at (0,32): glyph cells of 8x10 in rows of 8 columns (6x10 white boxes).
    std::string chars;
    for (char c = 'A'; c <= 'Z'; ++c) chars += c;
    for (char c = 'a'; c <= 'z'; ++c) chars += c;
    chars += '.';
    // 53 glyphs need 7 rows of 10 px: only 3 fit in 32 px, so glyphs share cells by column (same box).
    std::string charXml;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        // For 'a', i is 26: column 2, and row 3 wraps to 0, so it shares the cell at (16,0) with
        // 'C'.
        int col = static_cast<int>(i % 8), row = static_cast<int>((i / 8) % 3);
        int x = col * 8, y = row * 10;
        // The bitmap needs the 32 px offset of the font page; the y in the XML is relative to the
        // page and leaves it out.
        img.fillRect(x, 32 + y, 6, 10, 0xffffffff);
        charXml += "<char id=\"" + std::to_string(int(chars[i])) + "\" x=\"" + std::to_string(x) + "\" y=\"" +
                   std::to_string(y) + "\" width=\"6\" height=\"10\" xoffset=\"0\" yoffset=\"1\" xadvance=\"8\" page=\"0\"/>\n";
    }
    // Space has no box and only advances the pen; it brings the 53 glyphs to the 54 declared in
    // the chars count.
    charXml += "<char id=\"32\" x=\"0\" y=\"0\" width=\"0\" height=\"0\" xoffset=\"0\" yoffset=\"0\" xadvance=\"8\" page=\"0\"/>\n";

    atlasPng = dir / "atlas.png";
    atlasXml = dir / "atlas.xml";
    fontXml = dir / "sans.xml";
    img.savePng(atlasPng);
    write(atlasXml, R"(<?xml version="1.0"?>
<atlas image="atlas.png">
  <region name="red" x="0" y="0" width="16" height="16"/>
  <region name="green" x="16" y="0" width="16" height="16"/>
  <region name="panel" x="32" y="0" width="24" height="24"/>
  <region name="trimmed" x="0" y="16" width="8" height="8" frameX="4" frameY="4" frameWidth="16" frameHeight="16"/>
  <region name="sans" x="0" y="32" width="64" height="32"/>
</atlas>
)");
    write(fontXml, "<?xml version=\"1.0\"?>\n<font>\n<info face=\"Sans\" size=\"12\"/>\n"
                   "<common lineHeight=\"12\" base=\"10\" scaleW=\"64\" scaleH=\"32\" pages=\"1\"/>\n"
                   "<pages><page id=\"0\" file=\"sans.png\"/></pages>\n<chars count=\"54\">\n" +
                       charXml +
                       "</chars>\n<kernings count=\"1\"><kerning first=\"65\" second=\"86\" amount=\"-2\"/></kernings>\n"
                       "</font>\n");
}

}  // namespace vindel::testsupport
