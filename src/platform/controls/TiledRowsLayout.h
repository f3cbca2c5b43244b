#pragma once
// Equal tiles in rows, left to right then top to bottom. The tile size is the typical item's
// size (square tiles: the larger side both ways). The typical item may be given as an object,
// which prepareTypicalItem() measures.

#include "platform/controls/Layout.h"
#include "platform/events/WeakRef.h"

namespace vindel::platform::controls {

class TiledRowsLayout : public Layout {
public:
    double horizontalGap = 0, verticalGap = 0;
    double paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    bool useSquareTiles = false;

    void setTypicalItem(display::DisplayObject* item);  // held weakly
    display::DisplayObject* typicalItem() const { return typicalItem_.get(); }
    // Measures the typical item and takes its size as the tile size.
    virtual void prepareTypicalItem();

    std::pair<double, double> tileSize() const;
    std::size_t columnsFor(double width) const;

    std::pair<std::size_t, std::size_t> visibleRange(std::size_t count, const ViewPortBounds& view) const override;
    LayoutResult layout(std::span<const LayoutItem> items, std::size_t count, const ViewPortBounds& view) override;
    display::Point scrollPositionForIndex(std::size_t index, std::size_t count, const ViewPortBounds& view) const override;

private:
    events::WeakRef<display::DisplayObject> typicalItem_;
};

}  // namespace vindel::platform::controls
