#pragma once
// What a bean, a command or a view implements to take part in the container's processing.
//
// inject(): pull dependencies (`model_ = c.get<Model>()`, `dispatcher_ = &c.dispatcher()`) and
// map handlers and bindings. A missing bean throws WiringError from here.
// postConstruct(): beans, after every bean of the container was injected (order among beans is
// registration order, but callers must not rely on it); views, right after their own inject().
// preDestroy(): beans only, on Container::shutdown() (reverse order) or removeBean().

namespace vindel::platform::ioc {

class Container;

class Injectable {
public:
    virtual ~Injectable() = default;
    virtual void inject(Container&) {}
    virtual void postConstruct() {}
    virtual void preDestroy() {}
};

}  // namespace vindel::platform::ioc
