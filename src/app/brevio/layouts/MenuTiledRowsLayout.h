#pragma once
// Tiled rows that count the tiles of one page.

#include "platform/controls/TiledRowsLayout.h"

namespace vindel::brevio::layouts {

class MenuTiledRowsLayout : public platform::controls::TiledRowsLayout {
public:
    // Columns x rows that fit in width x height; never less than 1.
    int getPerPageCount(double width, double height);
};

}  // namespace vindel::brevio::layouts
