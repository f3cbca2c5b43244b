#pragma once
// The curriculum node a navigation request names, held by shared pointer until the menu-tree
// records are built (null: no node, as for the disciplines).

#include <memory>

namespace vindel::business::service::vo::navigation {
class NavigationNodeResponseVO;
}

namespace vindel::control::event::navigation {
using NodePtr = std::shared_ptr<business::service::vo::navigation::NavigationNodeResponseVO>;
}
