#pragma once
// A menu screen with the base's behaviour only, standing in for a screen class that is not
// installed in the mediator's screen table: it shows its card list and version label, pages nothing.

#include "app/view/menus/AbstractMenu.h"

namespace vindel::view::menus {

class EmptyMenu final : public AbstractMenu {
public:
    EmptyMenu(int order, bool grouped = false, bool vertical = false)
        : order_(order), grouped_(grouped), vertical_(vertical) {}
    int order() const override { return order_; }

protected:
    bool usesGroupedList() const override { return grouped_; }
    bool scrollsVertically() const override { return vertical_; }

private:
    int order_;
    bool grouped_, vertical_;
};

}  // namespace vindel::view::menus
