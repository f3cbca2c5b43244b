#pragma once
// The application descriptor: an XML file whose root element lives in the descriptor namespace.
// Children are matched by local name in that namespace, whatever prefix the file uses; a missing
// element gives "". Values are the element's text as written (a version "00.0.00" stays so).

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/runtime/Result.h"

namespace vindel::platform::runtime {

struct ApplicationDescriptor {
    static constexpr std::string_view NAMESPACE = "http://ns.vindel.app/application/1.0";
    static constexpr std::string_view FILE_NAME = "vindel-app.xml";  // in the application directory

    std::string id;
    std::string name;
    std::string versionNumber;
    std::string versionLabel;

    // Fails on malformed XML and on a root element outside the descriptor namespace.
    static Result<ApplicationDescriptor> parse(std::string_view xml);
    static Result<ApplicationDescriptor> read(const std::filesystem::path& path);
};

}  // namespace vindel::platform::runtime
