#pragma once
// Triangle lists made safe for the software rasteriser.
//
// The software back end rasterises in 32-bit integers. A textured triangle whose doubled area (in
// square pixels) times its largest texel coordinate reaches about 2^29 samples the wrong texture rows
// and can read outside the texture's memory: garbage pixels or a crash. It depends on the triangle's
// full size, not on the part inside the target, so a large picture low in a big atlas, or a shape
// reaching far off screen, is enough. Non-finite coordinates draw garbage too.
//
// fitForSoftwareRaster() rewrites a triangle list so none of that reaches the rasteriser: triangles
// with non-finite or absurd coordinates are dropped, those outside the target culled, those crossing
// its edges clipped a pixel outside it (so no new edge is ever visible), and, when any is still too
// large for its texel coordinates, the batch cut on one square screen grid small enough for all of
// them. Shared edges are cut at the same points on both sides, so pieces meet without cracks.
// Triangles that need none of it keep their vertices; new pieces are appended to the vertex list.

#include <vector>

#include "platform/render/Vertex.h"

namespace vindel::platform::render {

struct RasterTarget {
    int width = 0, height = 0;                // pixels of the surface drawn into
    int textureWidth = 0, textureHeight = 0;  // texels of the batch's texture; 0 = untextured
};

// Doubled triangle area (px^2) times largest texel coordinate a piece may have: a quarter of the
// point where the rasteriser starts to go wrong.
inline constexpr double kSoftwareTexelAreaLimit = double(1 << 27);

// indices: three per triangle into vertices. Both are rewritten in place; indices may end up empty.
void fitForSoftwareRaster(std::vector<Vertex>& vertices, std::vector<int>& indices, const RasterTarget& target);

}  // namespace vindel::platform::render
