#pragma once
// Slicing descriptions for stretchable images.

#include "platform/display/Texture.h"

namespace vindel::platform::display {

enum class Direction { Horizontal, Vertical };

// Three slices along `direction`: [0, firstRegionSize) fixed, the middle of secondRegionSize
// stretched, the rest fixed.
struct Scale3Textures {
    TexturePtr texture;
    double firstRegionSize = 0;
    double secondRegionSize = 0;
    Direction direction = Direction::Horizontal;
};

// Nine slices: the centre rectangle (in texture pixels) stretches both ways, the edges one way,
// the corners keep their size.
struct Scale9Textures {
    TexturePtr texture;
    Rectangle grid;
};

}  // namespace vindel::platform::display
