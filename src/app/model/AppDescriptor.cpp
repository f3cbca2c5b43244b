#include "app/model/AppDescriptor.h"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/base/Trace.h"
#include "app/model/ConfigFile.h"
#include "app/model/Constants.h"

namespace vindel::model {

using control::util::trace;

namespace {

std::string_view localName(const char* qualified) {
    std::string_view name(qualified);
    std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string childByLocalName(pugi::xml_node root, std::string_view name) {
    for (pugi::xml_node child : root.children())
        if (child.type() == pugi::node_element && localName(child.name()) == name) return child.child_value();
    return {};
}

}  // namespace

std::filesystem::path AppDescriptor::defaultPath() {
    return ConfigFile::applicationDirectory() / std::string(FILE_NAME);
}

bool AppDescriptor::apply(std::string_view xmlText) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xmlText.data(), xmlText.size());
    pugi::xml_node root = parsed ? doc.document_element() : pugi::xml_node();
    if (!root) trace("[AppDescriptor] malformed application descriptor:", parsed.description());

    Constants::APP_NAME = childByLocalName(root, "name");
    std::string number = childByLocalName(root, "versionNumber");
    number.erase(std::remove(number.begin(), number.end(), '.'), number.end());
    Constants::APP_VERSION_BUILD = number;
    Constants::APP_VERSION_LABEL = childByLocalName(root, "versionLabel");
    return bool(root);
}

bool AppDescriptor::read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        trace("[AppDescriptor] cannot read", path.string());
        apply("");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return apply(text.str());
}

}  // namespace vindel::model
