#pragma once
// The theme beans that style the views, in their fixed order. Each gets the Theme and registers its
// initialisers in its postConstruct(). Beans of subsystems not built yet are left out.

#include "platform/ioc/BeanProvider.h"

namespace vindel::provider {

class ThemeProvider : public platform::ioc::BeanProvider {
public:
    void provide(platform::ioc::Container& container) override;
};

}  // namespace vindel::provider
