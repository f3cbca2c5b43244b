#pragma once
// Reads a runtime stack-trace text into its head (error class and message) and its frames.
//
// The text is split at every tab followed by "at " (the frame marker). A frame with debug
// information ends in "[<source path>:<line>]"; without it the file is made from the frame's
// qualified name. Parsing never fails: text it cannot read gives empty fields.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vindel::control::command {

struct StackTraceLine {
    std::string file;         // source path
    std::string number;       // line number as text
    std::string method;       // with "()" at its end
    std::string className;
    std::string packagePath;
};

class StackTrace {
public:
    std::string errorClassName;
    std::string message;
    std::vector<StackTraceLine> lines;  // newest first, as in the text
    std::string srcPath;

    explicit StackTrace(std::string srcPath = {}) : srcPath(std::move(srcPath)) {}

    // One entry per frame, oldest first: "filename", "lineno", "method" and "code" (always none).
    struct Frame {
        std::string filename;
        long lineno = 0;
        std::string method;
        std::optional<std::string> code;
    };
    std::vector<Frame> frames() const;

private:
    char separator() const { return !srcPath.empty() && srcPath.front() == '/' ? '/' : '\\'; }
};

class StackTraceParser {
public:
    static inline const std::string SOURCE_EXTENSION = ".cpp";  // appended to files made from names

    static StackTrace parseStackTrace(const std::string& srcPath, std::string_view text);
    static std::string trim(std::string_view text);
};

}  // namespace vindel::control::command
