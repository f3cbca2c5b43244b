#pragma once
// The theme beans that style the views, in their fixed order. Each gets the Theme and registers its
// initialisers in its postConstruct(); the ones that read skeleton files read them from the
// app dir's generated assets.

#include <filesystem>

#include "platform/ioc/BeanProvider.h"

namespace vindel::provider {

class ThemeProvider : public platform::ioc::BeanProvider {
public:
    explicit ThemeProvider(std::filesystem::path appDir = {});  // empty: <app dir>/assets
    void provide(platform::ioc::Container& container) override;

private:
    std::filesystem::path appDir_;
};

}  // namespace vindel::provider
