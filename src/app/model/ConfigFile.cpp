#include "app/model/ConfigFile.h"

#include "platform/runtime/Files.h"

#include <pugixml.hpp>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "app/base/Trace.h"
#include "app/model/Constants.h"

namespace vindel::model {

using control::util::trace;

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

int clampToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The root `config` element, or null (with a trace line) when the text is not such a document.
pugi::xml_node configRoot(pugi::xml_document& doc, std::string_view xmlText) {
    pugi::xml_parse_result parsed = doc.load_buffer(xmlText.data(), xmlText.size(), pugi::parse_default,
                                                    pugi::encoding_utf8);
    if (!parsed) {
        trace("[ConfigFile] malformed config.xml:", parsed.description(), "at offset", parsed.offset);
        return {};
    }
    pugi::xml_node root = doc.child("config");
    if (!root) trace("[ConfigFile] config.xml has no root element 'config'");
    return root;
}

std::optional<std::string> childText(pugi::xml_node root, std::string_view name) {
    pugi::xml_node node = root.child(std::string(name).c_str());
    if (!node) return std::nullopt;
    return std::string(node.child_value());
}

}  // namespace

// One lookup for the whole app, so config.xml and the assets always come from the same place.
std::filesystem::path ConfigFile::applicationDirectory() { return platform::runtime::Files::applicationDirectory(); }

std::filesystem::path ConfigFile::defaultPath() { return applicationDirectory() / std::string(FILE_NAME); }

int ConfigFile::parseLeadingInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
    double value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) value = value * 10 + (text[i] - '0');
    return clampToInt(negative ? -value : value);
}

int ConfigFile::parseWholeTextInt(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    std::string number(text.substr(begin, end - begin));
    if (number.empty()) return 0;
    // Plain decimal only: sign, digits, one point, optional exponent (no hex, inf or nan).
    for (char c : number)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E')
            return 0;
    char* stop = nullptr;
    double value = std::strtod(number.c_str(), &stop);
    if (stop != number.c_str() + number.size()) return 0;
    return clampToInt(std::trunc(value));
}

bool ConfigFile::applyBaseSettings(std::string_view xmlText) {
    pugi::xml_document doc;
    pugi::xml_node root = configRoot(doc, xmlText);
    auto text = [&](const char* name) { return root ? childText(root, name).value_or("") : std::string(); };

    Constants::ENDPOINT = text("endpoint");
    Constants::DEMO = parseLeadingInt(text("demo"));
    Constants::DATA_REFRESH_TIME = parseWholeTextInt(text("data_refresh_time"));
    Constants::GUID_REFRESH_TIME = parseWholeTextInt(text("guid_refresh_time"));
    Constants::UDP_PORT_IN = parseLeadingInt(text("udp_port_in"));
    Constants::UDP_PORT_OUT = parseLeadingInt(text("udp_port_out"));
    Constants::SERVICE_REQUEST_ATTEMPTS = parseWholeTextInt(text("request_attempts"));
    const int maxAnswer = parseWholeTextInt(text("max_answer_bytes"));
    Constants::MAX_ANSWER_BYTES = maxAnswer > 0 ? maxAnswer : Constants::DEFAULT_MAX_ANSWER_BYTES;
    Constants::RENDER_MODE = text("render_mode");
    if (Constants::RENDER_MODE.empty()) Constants::RENDER_MODE = "auto";
    Constants::PROFILE = text("profile");
    if (Constants::PROFILE.empty()) Constants::PROFILE = "auto";
    if (Constants::ENDPOINT.empty()) Constants::ENDPOINT = std::string(DEFAULT_ENDPOINT);
    return bool(root);
}

bool ConfigFile::readBaseSettings(const std::filesystem::path& path) {
    std::optional<std::string> text = readFile(path);
    if (!text) {
        trace("[ConfigFile] cannot read", path.string());
        applyBaseSettings("");
        return false;
    }
    return applyBaseSettings(*text);
}

std::optional<std::string> ConfigFile::elementText(std::string_view xmlText, std::string_view name) {
    pugi::xml_document doc;
    pugi::xml_node root = configRoot(doc, xmlText);
    if (!root) return std::nullopt;
    return childText(root, name);
}

std::optional<std::string> ConfigFile::readElement(std::string_view name, const std::filesystem::path& path) {
    std::optional<std::string> text = readFile(path);
    if (!text) {
        trace("[ConfigFile] cannot read", path.string());
        return std::nullopt;
    }
    return elementText(*text, name);
}

}  // namespace vindel::model
