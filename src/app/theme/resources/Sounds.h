#pragma once
// The app's sounds are the files of the app folder "audios/birds", one per achievement bird,
// fetched by file name without extension (the "achievements" bundle maps "id_<type>" to that name).

#include <string>

namespace vindel::theme::resources {

struct Sounds final {
    Sounds() = delete;
    static inline const std::string BIRDS_FOLDER = "audios/birds";  // relative to the app dir
};

}  // namespace vindel::theme::resources
