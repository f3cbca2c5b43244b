/*
 * Reads an application descriptor into plain strings. read() loads the file and hands its text to
 * parse(), which checks the root element's namespace and then looks up each value among the root's
 * direct children. pugixml does not resolve namespaces, so the helpers split the prefix off a name
 * and search the enclosing elements for the declaration that binds it.
 */
#include "platform/runtime/ApplicationDescriptor.h"

#include <pugixml.hpp>

#include "platform/runtime/Files.h"

namespace vindel::platform::runtime {

namespace {

// "app:id" gives "app"; a name without a colon gives an empty prefix, which stands for the default
// namespace.
std::string_view prefixOf(std::string_view qualified) {
    auto colon = qualified.find(':');
    return colon == std::string_view::npos ? std::string_view{} : qualified.substr(0, colon);
}

std::string_view localNameOf(std::string_view qualified) {
    auto colon = qualified.find(':');
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

// The namespace URI an element's prefix is bound to, looking outwards through its ancestors.
std::string_view namespaceOf(pugi::xml_node element) {
    // The returned view points into the document's memory and must not outlive it.
    std::string_view prefix = prefixOf(element.name());
    std::string attribute = prefix.empty() ? "xmlns" : "xmlns:" + std::string(prefix);
    // The innermost declaration wins, as XML scoping requires: for "app:id" the search takes
    // xmlns:app from the element itself, else from its parent, and so on up to the root.
    for (pugi::xml_node n = element; n && n.type() == pugi::node_element; n = n.parent())
        if (pugi::xml_attribute a = n.attribute(attribute.c_str())) return a.value();
    return {};
}

// The first match wins, and elements of the same name in another namespace or nested deeper are
// passed over.
std::string childText(pugi::xml_node root, std::string_view name) {
    for (pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        if (localNameOf(child.name()) == name && namespaceOf(child) == ApplicationDescriptor::NAMESPACE)
            return child.text().get();
    }
    return {};
}

}  // namespace

Result<ApplicationDescriptor> ApplicationDescriptor::parse(std::string_view xml) {
    using R = Result<ApplicationDescriptor>;
    pugi::xml_document doc;
    // load_buffer() parses a private copy, so the caller's text is neither changed nor needed
    // afterwards.
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        return R::failure(std::string("malformed application descriptor: ") + parsed.description() + " at offset " +
                          std::to_string(parsed.offset));
    }
    pugi::xml_node root = doc.document_element();
    if (!root) return R::failure("malformed application descriptor: no root element");
    if (namespaceOf(root) != NAMESPACE)
        return R::failure("not an application descriptor: root element outside " + std::string(NAMESPACE));

    ApplicationDescriptor d;
    // An absent element is no failure here; a caller that needs an id has to check for "" itself.
    d.id = childText(root, "id");
    d.name = childText(root, "name");
    d.versionNumber = childText(root, "versionNumber");
    d.versionLabel = childText(root, "versionLabel");
    return R::success(std::move(d));
}

Result<ApplicationDescriptor> ApplicationDescriptor::read(const std::filesystem::path& path) {
    auto text = Files::readText(path);
    if (!text) return Result<ApplicationDescriptor>::failure(text.error());
    return parse(text.value());
}

}  // namespace vindel::platform::runtime
