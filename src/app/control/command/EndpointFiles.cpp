#include "app/control/command/EndpointFiles.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <pugixml.hpp>

#include "platform/runtime/Files.h"

namespace vindel::control::command {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

void element(std::string& out, std::string_view name, std::string_view text) {
    out += '<';
    out += name;
    out += '>';
    out += EndpointFiles::elementText(text);
    out += "</";
    out += name;
    out += ">\n";
}

std::optional<std::string> slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

bool present(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// Unreadable (not well-formed XML, no element) or read.
FileRead parseDocument(std::string_view content, pugi::xml_document& doc) {
    if (!doc.load_buffer(content.data(), content.size(), pugi::parse_default, pugi::encoding_utf8))
        return FileRead::Unreadable;
    return doc.document_element() ? FileRead::Read : FileRead::Unreadable;
}

// Absent, unreadable (not a file, not readable, not well-formed XML, no element) or read.
FileRead loadDocument(const fs::path& path, pugi::xml_document& doc) {
    if (!present(path)) return FileRead::Absent;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return FileRead::Unreadable;
    auto content = slurp(path);
    if (!content) return FileRead::Unreadable;
    return parseDocument(*content, doc);
}

ChoiceRead choiceOf(const pugi::xml_document& doc, FileRead status) {
    ChoiceRead read;
    read.status = status;
    if (status != FileRead::Read) return read;
    pugi::xml_node root = doc.document_element();
    read.choice.ip = root.child("ip").text().as_string();
    read.choice.name = root.child("name").text().as_string();
    read.choice.guid = root.child("guid").text().as_string();
    read.choice.isOnline = std::string_view(root.child("is_online").text().as_string()) == "1";
    read.version = root.child("version").text().as_string();
    return read;
}

ListRead listOf(const pugi::xml_document& doc, FileRead status) {
    ListRead read;
    read.status = status;
    if (status != FileRead::Read) return read;
    for (pugi::xml_node server : doc.document_element().children("server")) {
        SavedServer saved{server.child("ip").text().as_string(), server.child("name").text().as_string(),
                          std::string_view(server.child("is_online").text().as_string()) == "1"};
        if (!saved.ip.empty()) read.servers.push_back(std::move(saved));
    }
    return read;
}

void removeFile(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

std::string savedListDocument(const std::vector<SavedServer>& servers) {
    std::string out(kDeclaration);
    out += "<root>\n";
    for (const auto& server : servers) {
        out += "<server>\n";
        element(out, "ip", server.ip);
        element(out, "name", server.name);
        element(out, "is_online", server.isOnline ? "1" : "0");
        out += "</server>\n";
    }
    out += "</root>\n";
    return out;
}

std::vector<SavedServer> serversOf(const pugi::xml_document& doc) {
    std::vector<SavedServer> servers;
    for (pugi::xml_node server : doc.document_element().children("server")) {
        SavedServer saved{server.child("ip").text().as_string(), server.child("name").text().as_string(),
                          std::string_view(server.child("is_online").text().as_string()) == "1"};
        if (!saved.ip.empty()) servers.push_back(std::move(saved));
    }
    return servers;
}

}  // namespace

std::string EndpointFiles::elementText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') continue;
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        // Kept as references: a parser would turn a raw CR into LF.
        case '\r': out += "&#13;"; break;
        default: out += ch;
        }
    }
    return out;
}

bool EndpointFiles::replace(const fs::path& path, const std::string& content) const {
    std::error_code ec;
    // Each start stores the same choice again: a durable rewrite of the same bytes would make it
    // wait on the disk for nothing.
    if (fs::is_regular_file(path, ec)) {
        if (auto current = slurp(path); current && *current == content) return true;
    }
    fs::create_directories(path.parent_path(), ec);
    return platform::runtime::Files::write(path, content).ok();
}

bool EndpointFiles::hasStoredChoice() const { return present(ipFile()); }

ChoiceRead EndpointFiles::loadChoice(const fs::path& path) {
    pugi::xml_document doc;
    const FileRead status = loadDocument(path, doc);
    return choiceOf(doc, status);
}

ChoiceRead EndpointFiles::parseChoice(std::string_view xml) {
    pugi::xml_document doc;
    const FileRead status = parseDocument(xml, doc);
    return choiceOf(doc, status);
}

std::optional<StoredChoice> EndpointFiles::readStoredChoice() const {
    ChoiceRead read = loadChoice(ipFile());
    if (read.status != FileRead::Read || read.choice.ip.empty()) return std::nullopt;
    return read.choice;
}

bool EndpointFiles::writeStoredChoice(const ConnectionEndpointVO& endpoint, bool rememberUser,
                                      bool stayConnected) const {
    const std::string name = endpoint.message ? (*endpoint.message)[1] : std::string();
    const std::string guid = endpoint.message ? (*endpoint.message)[2] : std::string();
    std::string out(kDeclaration);
    out += "<root>\n";
    element(out, "ip", endpoint.ip);
    element(out, "name", name);
    if (!guid.empty()) element(out, "guid", guid);
    element(out, "is_online", endpoint.online ? "1" : "0");
    element(out, "rememberuser", rememberUser ? "1" : "0");
    element(out, "stayconnected", stayConnected ? "1" : "0");
    out += "</root>\n";
    return replace(ipFile(), out);
}

void EndpointFiles::deleteStoredChoice() const { removeFile(ipFile()); }

bool EndpointFiles::hasSavedList() const { return present(serversFile()); }

ListRead EndpointFiles::loadSavedList() const {
    pugi::xml_document doc;
    const FileRead status = loadDocument(serversFile(), doc);
    return listOf(doc, status);
}

ListRead EndpointFiles::parseSavedList(std::string_view xml) {
    pugi::xml_document doc;
    const FileRead status = parseDocument(xml, doc);
    return listOf(doc, status);
}

std::optional<std::vector<SavedServer>> EndpointFiles::readSavedList() const {
    ListRead read = loadSavedList();
    if (read.status != FileRead::Read) return std::nullopt;
    return std::move(read.servers);
}

bool EndpointFiles::writeSavedList(const std::vector<ConnectionEndpointPtr>& endpoints) const {
    std::vector<SavedServer> servers;
    for (const auto& endpoint : endpoints) {
        if (!endpoint) continue;
        std::string name = endpoint->name ? *endpoint->name : endpoint->message ? (*endpoint->message)[1] : std::string();
        servers.push_back({endpoint->ip, std::move(name), endpoint->online});
    }
    return replace(serversFile(), savedListDocument(servers));
}

std::vector<SavedServer> EndpointFiles::repairSavedList() const {
    std::vector<SavedServer> kept;
    // A file cut short (the usual damage) still holds its first entries whole: read up to the last
    // closed entry, with the root closed after it.
    if (auto content = slurp(serversFile())) {
        const auto last = content->rfind("</server>");
        if (last != std::string::npos) {
            std::string head = content->substr(0, last + 9) + "</root>";
            pugi::xml_document doc;
            if (doc.load_buffer(head.data(), head.size(), pugi::parse_default, pugi::encoding_utf8) &&
                doc.document_element())
                kept = serversOf(doc);
        }
    }
    if (kept.empty() || !replace(serversFile(), savedListDocument(kept))) {
        removeFile(serversFile());
        kept.clear();
    }
    return kept;
}

void EndpointFiles::deleteSavedList() const { removeFile(serversFile()); }

bool EndpointFiles::hasValidationCopy() const { return present(validationCopy()); }

bool EndpointFiles::writeValidationCopy(const std::string& bytes) const { return replace(validationCopy(), bytes); }

std::optional<std::string> EndpointFiles::readValidationCopy() const { return slurp(validationCopy()); }

void EndpointFiles::deleteValidationCopy() const { removeFile(validationCopy()); }

}  // namespace vindel::control::command
