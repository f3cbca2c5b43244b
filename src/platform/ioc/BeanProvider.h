#pragma once
// A list of beans. provide() registers them on the container in list order and may hand the
// container further providers (Container::addProvider), which register theirs at that point.

namespace vindel::platform::ioc {

class Container;

class BeanProvider {
public:
    virtual ~BeanProvider() = default;
    virtual void provide(Container& container) = 0;
};

}  // namespace vindel::platform::ioc
