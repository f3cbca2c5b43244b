#pragma once
// A plain, calm backdrop: one soft gradient from light sky blue at the top to white. Registered
// under "BG_SIMPLE"; nothing in the app shows it. The five operations do nothing.

#include "app/view/backgrounds/AbstractBackground.h"

namespace vindel::platform::display {
class Quad;
}

namespace vindel::view::backgrounds {

class SimpleBackground : public AbstractBackground {
public:
    static constexpr std::uint32_t TOP_COLOR = 0xBFE6FF;
    static constexpr std::uint32_t BOTTOM_COLOR = 0xFFFFFF;

protected:
    void initialize() override;
    void draw() override;

private:
    platform::display::Quad* fill_ = nullptr;
};

}  // namespace vindel::view::backgrounds
