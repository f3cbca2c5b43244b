#include "app/view/apps/AbstractApp.h"

namespace vindel::view::apps {

std::shared_ptr<AbstractApp> appOf(const std::any& entry) {
    if (auto* p = std::any_cast<std::shared_ptr<AbstractApp>>(&entry)) return *p;
    return nullptr;
}

}  // namespace vindel::view::apps
