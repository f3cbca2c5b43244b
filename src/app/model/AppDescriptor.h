#pragma once
// The application descriptor: name, version number and version label, read into Constants
// (APP_NAME, APP_VERSION_BUILD = the number without its dots, APP_VERSION_LABEL). Elements are
// matched by local name inside the descriptor's own namespace; an absent element gives "".

#include <filesystem>
#include <string>
#include <string_view>

namespace vindel::model {

class AppDescriptor {
public:
    AppDescriptor() = delete;

    static constexpr std::string_view FILE_NAME = "vindel-app.xml";
    static constexpr std::string_view NAMESPACE = "http://ns.vindel.app/application/1.0";

    static std::filesystem::path defaultPath();  // in the application directory
    // Answers false (values then "") when the file is missing or malformed.
    static bool read(const std::filesystem::path& path = defaultPath());
    static bool apply(std::string_view xmlText);
};

}  // namespace vindel::model
