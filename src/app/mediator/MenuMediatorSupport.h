#pragma once
// Small helpers the menu mediator's files share.

#include <memory>

namespace vindel::mediator::menu {

// A navigation level's record whose only field set is its Navigation block.
template <class T, class Nav>
std::shared_ptr<T> rebuilt(const std::shared_ptr<Nav>& navigation) {
    if (!navigation) return nullptr;
    auto vo = std::make_shared<T>();
    vo->Navigation = navigation;
    return vo;
}

}  // namespace vindel::mediator::menu
