#pragma once
// The theme beans that style the views, in their fixed order. Each gets the Theme and registers its
// initialisers in its postConstruct(); the ones that read skeleton files read them from the
// app dir's generated assets.

#include <filesystem>
#include <span>
#include <string_view>

#include "platform/ioc/BeanProvider.h"

namespace vindel::provider {

class ThemeProvider : public platform::ioc::BeanProvider {
public:
    // One theme bean: its name, and how it goes into a container (with the assets folder).
    struct Bean {
        std::string_view name;
        void (*add)(platform::ioc::Container& container, const std::filesystem::path& assetsDir);
    };
    static std::span<const Bean> beans();  // in creation order

    explicit ThemeProvider(std::filesystem::path appDir = {});  // empty: <app dir>/assets
    void provide(platform::ioc::Container& container) override;
    std::filesystem::path assetsDir() const;  // what the beans read skeletons from

private:
    std::filesystem::path appDir_;
};

}  // namespace vindel::provider
