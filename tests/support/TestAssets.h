#pragma once
// A tiny atlas and bitmap font drawn at test time into a temp dir.
//
// atlas.png (64x64) + atlas.xml:
//   red (0,0,16,16) solid red; green (16,0,16,16) solid green;
//   panel (32,0,24,24): 8 px blue border around a white centre (scale-9 grid 8,8,8,8);
//   trimmed (0,16,8,8) solid yellow inside a 16x16 frame at offset (4,4);
//   sans (0,32,64,32): the font page.
// sans.xml: BMFont XML over page "sans.png" (the atlas region of that name). Glyphs "A"-"Z", "a"-"z",
//   "." and space: 6x10 white boxes, xadvance 8, lineHeight 12, size 12; kerning A,V = -2.

#include <filesystem>
#include <string>

#include "TempDir.h"

namespace vindel::testsupport {

struct TestAssets {
    TempDir dir;
    std::filesystem::path atlasPng, atlasXml, fontXml;
    TestAssets();
};

}  // namespace vindel::testsupport
