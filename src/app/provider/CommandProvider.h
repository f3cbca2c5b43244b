#pragma once
// The command table: every request type of the bus and the command class that serves it. Only
// "VN2.INIT_EVENT" is one-time. Each type is mapped once; a second mapping is a wiring error at start.

#include "platform/ioc/BeanProvider.h"

namespace vindel::provider {

class CommandProvider : public platform::ioc::BeanProvider {
public:
    void provide(platform::ioc::Container& container) override;
};

}  // namespace vindel::provider
