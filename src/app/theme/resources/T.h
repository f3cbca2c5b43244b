#pragma once
// The texture names of the loaded atlases (and the one loose image "khan_academy_popup"). Every
// skin fetches its pictures through these constants; the atlas data must hold each fetched name.

#include <string>

namespace vindel::theme::resources {

struct T final {
    T() = delete;

#define VINDEL_TEXTURE_NAME(constant, name, fetched) static inline const std::string constant = name;
#include "app/theme/resources/TextureNames.inc"
#undef VINDEL_TEXTURE_NAME
};

}  // namespace vindel::theme::resources
