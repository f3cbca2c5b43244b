/*
 * Turns the text of a stack trace into an error class, a message and one record per frame.
 * parseStackTrace cuts the text at its frame marks and gives each piece to parseFrame, whose
 * helpers scan the same frame independently for method, path and line number. A part that is not
 * found stays empty instead of failing the parse. frames() later turns the records into output
 * frames, in reverse order.
 */
#include "app/control/command/StackTraceParser.h"

#include <cctype>
#include <cstdlib>

namespace vindel::control::command {

namespace {

// The cast matters: isalnum is undefined for negative values, which a plain char can hold for
// non-ASCII bytes.
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool isMethodChar(char c) { return isWordChar(c) || c == '<' || c == '>'; }
bool isPathChar(char c) { return isWordChar(c) || c == '/' || c == '.'; }
bool isFileChar(char c) { return isWordChar(c) || c == '.' || c == ':'; }

// The first run of method characters after ':', '|' or '/' that is directly followed by "()".
std::string findMethod(std::string_view frame) {
    for (std::size_t i = 0; i < frame.size(); ++i) {
        if (frame[i] != ':' && frame[i] != '|' && frame[i] != '/') continue;
        std::size_t end = i + 1;
        while (end < frame.size() && isMethodChar(frame[end])) ++end;
        // In "a.b::Cls/run()" the run "Cls" is passed over because '/' follows it, and "run" is
        // taken because "()" does.
        if (end > i + 1 && frame.substr(end, 2) == "()") return std::string(frame.substr(i + 1, end - i - 1)) + "()";
    }
    return {};
}

// The first run of path characters after '[' that ends at ':'.
std::optional<std::string> findSourcePath(std::string_view frame) {
    for (std::size_t i = 0; i < frame.size(); ++i) {
        if (frame[i] != '[') continue;
        std::size_t end = i + 1;
        while (end < frame.size() && isPathChar(frame[end])) ++end;
        // The run must stop exactly at ':', so "[/s/Cls.x:42]" gives "/s/Cls.x", while a bracket
        // without a line number gives nothing.
        if (end > i + 1 && end < frame.size() && frame[end] == ':') return std::string(frame.substr(i + 1, end - i - 1));
    }
    return std::nullopt;
}

// The first run of digits standing between ':' and ']'.
std::string findLineNumber(std::string_view frame) {
    for (std::size_t i = 0; i < frame.size(); ++i) {
        if (frame[i] != ':') continue;
        std::size_t end = i + 1;
        while (end < frame.size() && std::isdigit(static_cast<unsigned char>(frame[end]))) ++end;
        // The closing ']' is required, so the colons of "::" and digits elsewhere in the frame do
        // not match.
        if (end > i + 1 && end < frame.size() && frame[end] == ']') return std::string(frame.substr(i + 1, end - i - 1));
    }
    return {};
}

// The first run of file characters followed by '(', '|' or '/', with '.', '|', ':' made '/'.
std::string fileFromName(std::string_view frame) {
    for (std::size_t i = 0; i < frame.size();) {
        if (!isFileChar(frame[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < frame.size() && isFileChar(frame[end])) ++end;
        if (end < frame.size() && (frame[end] == '(' || frame[end] == '|' || frame[end] == '/')) {
            std::string file(frame.substr(i, end - i));
            for (char& c : file)
                if (c == '.' || c == '|' || c == ':') c = '/';
            // "a.b.Main()" gives "a/b/Main" plus the extension.
            return file + StackTraceParser::SOURCE_EXTENSION;
        }
        // Skips the whole rejected run, since a start further inside it would stop at the same
        // character.
        i = end;
    }
    return StackTraceParser::SOURCE_EXTENSION;
}

// "a.b::Cls/run()[/s/Cls.x:42]" gives package "a.b", class "Cls", method "run()", file "/s/Cls.x"
// and number "42".
StackTraceLine parseFrame(std::string_view frame) {
    StackTraceLine line;
    line.method = findMethod(frame);
    std::optional<std::string> source = findSourcePath(frame);
    const std::size_t bracket = frame.find('[');
    // Without a '[' the head is empty, so class and package stay empty and the file name is
    // derived from the whole frame.
    const std::string_view head = bracket == std::string_view::npos ? std::string_view{} : frame.substr(0, bracket);
    if (auto colons = head.find("::"); colons != std::string_view::npos) {
        line.packagePath = std::string(head.substr(0, colons));
        std::string_view rest = head.substr(colons + 2);
        line.className = std::string(rest.substr(0, rest.find('/')));
    } else if (auto anon = head.find("$0:"); anon != std::string_view::npos) {
        line.className = line.packagePath = std::string(head.substr(0, anon));
    } else {
        line.className = std::string(head);
    }
    if (source) {
        line.file = *source;
        line.number = findLineNumber(frame);
    } else {
        // The number is left empty here, and frames() turns that into 0.
        line.file = fileFromName(frame);
    }
    return line;
}

}  // namespace

std::string StackTraceParser::trim(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return std::string(text.substr(begin, end - begin));
}

StackTrace StackTraceParser::parseStackTrace(const std::string& srcPath, std::string_view text) {
    StackTrace trace(srcPath);
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find("\tat "); at != std::string_view::npos; at = text.find("\tat ", start)) {
        pieces.push_back(text.substr(start, at - start));
        // 4 is the length of the mark: a tab, "at" and a space.
        start = at + 4;
    }
    pieces.push_back(text.substr(start));

    // There is always a first piece, because the rest of the text is added even when no mark was
    // found.
    std::string_view head = pieces.front();
    if (auto sep = head.find(": "); sep != std::string_view::npos) {
        trace.errorClassName = trim(head.substr(0, sep));
        trace.message = trim(head.substr(sep + 2));
    } else {
        // Without ": " the first character is dropped. The empty test is needed because substr(1)
        // throws on an empty view.
        trace.message = trim(head.empty() ? head : head.substr(1));
    }
    for (std::size_t i = 1; i < pieces.size(); ++i) trace.lines.push_back(parseFrame(pieces[i]));
    return trace;
}

std::vector<StackTrace::Frame> StackTrace::frames() const {
    std::vector<Frame> out;
    // Walks backwards, so the frame that stands last in the text comes out first.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        Frame f;
        f.filename = it->file;
        // The prefix is added only when srcPath occurs nowhere in the name, which keeps paths that
        // already contain it from getting it twice.
        if (!srcPath.empty() && f.filename.find(srcPath) == std::string::npos)
            f.filename = srcPath + separator() + f.filename;
        f.lineno = std::strtol(it->number.c_str(), nullptr, 10);
        f.method = it->method;
        out.push_back(std::move(f));
    }
    return out;
}

}  // namespace vindel::control::command
