#pragma once
// A row (or column) of symbols, one per page, the selected one drawn with its own symbol. A touch
// on the indicator steps the selection towards the touched side ("change").

#include <functional>
#include <memory>

#include "platform/controls/Control.h"
#include "platform/display/ScaleTextures.h"

namespace vindel::platform::controls {

class PageIndicator : public Control {
public:
    using SymbolFactory = std::function<std::unique_ptr<display::DisplayObject>()>;

    PageIndicator();
    std::size_t pageCount() const { return pageCount_; }
    void setPageCount(std::size_t count);
    std::size_t selectedIndex() const { return selected_; }
    void setSelectedIndex(std::size_t index);  // clamped; "change" when it changes
    display::Direction direction = display::Direction::Horizontal;
    double gap = 4;
    double paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    void setNormalSymbolFactory(SymbolFactory f) { normal_ = std::move(f); invalidate(INVALIDATION_FLAG_STYLES); }
    void setSelectedSymbolFactory(SymbolFactory f) { selectedF_ = std::move(f); invalidate(INVALIDATION_FLAG_STYLES); }

protected:
    void draw() override;

private:
    std::size_t pageCount_ = 1, selected_ = 0;
    SymbolFactory normal_, selectedF_;
};

}  // namespace vindel::platform::controls
