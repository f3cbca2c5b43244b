#include "app/control/command/EndpointFiles.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <pugixml.hpp>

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
    fs::create_directories(path.parent_path(), ec);
    fs::path aside = path;
    aside += ".tmp";
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << content;
        out.flush();
        if (!out) {
            out.close();
            removeFile(aside);
            return false;
        }
    }
    fs::rename(aside, path, ec);
    if (ec) removeFile(aside);
    return !ec;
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
    std::string out(kDeclaration);
    out += "<root>\n";
    for (const auto& endpoint : endpoints) {
        if (!endpoint) continue;
        std::string name = endpoint->name ? *endpoint->name : endpoint->message ? (*endpoint->message)[1] : std::string();
        out += "<server>\n";
        element(out, "ip", endpoint->ip);
        element(out, "name", name);
        element(out, "is_online", endpoint->online ? "1" : "0");
        out += "</server>\n";
    }
    out += "</root>\n";
    return replace(serversFile(), out);
}

void EndpointFiles::deleteSavedList() const { removeFile(serversFile()); }

bool EndpointFiles::hasValidationCopy() const { return present(validationCopy()); }

bool EndpointFiles::writeValidationCopy(const std::string& bytes) const { return replace(validationCopy(), bytes); }

std::optional<std::string> EndpointFiles::readValidationCopy() const { return slurp(validationCopy()); }

void EndpointFiles::deleteValidationCopy() const { removeFile(validationCopy()); }

}  // namespace vindel::control::command
