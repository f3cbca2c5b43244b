#pragma once
// "config.xml" of the application directory: root element `config`, one child element of text
// per setting, in any order. Start-up reads the base settings into Constants once; the endpoint
// search reads single endpoint elements again whenever it needs them.
//
// A missing or malformed file is not fatal: every base setting takes its "absent" value (0,
// "auto", "http://localhost:8080") and a trace line says what went wrong.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vindel::model {

class ConfigFile {
public:
    ConfigFile() = delete;

    static constexpr std::string_view FILE_NAME = "config.xml";
    static constexpr std::string_view DEFAULT_ENDPOINT = "http://localhost:8080";

    // The application directory: $VINDEL_APP_DIR when set, else the build's resource dir.
    static std::filesystem::path applicationDirectory();
    static std::filesystem::path defaultPath();  // applicationDirectory() / "config.xml"

    // Reads the base settings into Constants. Answers false when the file was missing or
    // malformed (the defaults are then in place).
    static bool readBaseSettings(const std::filesystem::path& path = defaultPath());
    static bool applyBaseSettings(std::string_view xmlText);

    // The text of one child element of `config`; nullopt when the file or the element is missing.
    static std::optional<std::string> readElement(std::string_view name,
                                                  const std::filesystem::path& path = defaultPath());
    static std::optional<std::string> elementText(std::string_view xmlText, std::string_view name);

    // "21013abc" -> 21013: the decimal number at the start, after blanks; else 0.
    static int parseLeadingInt(std::string_view text);
    // " 3 " -> 3, "3.9" -> 3, "3a" -> 0: the whole text, blanks around allowed, must be a number.
    static int parseWholeTextInt(std::string_view text);
};

}  // namespace vindel::model
