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

// The document's `root`, or an empty node when the file is missing, unreadable or not our XML.
bool loadRoot(const fs::path& path, pugi::xml_document& doc) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    if (!doc.load_buffer(content.data(), content.size(), pugi::parse_default, pugi::encoding_utf8)) return false;
    return std::string_view(doc.document_element().name()) == "root";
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

bool EndpointFiles::hasStoredChoice() const {
    std::error_code ec;
    return fs::exists(ipFile(), ec);
}

std::optional<StoredChoice> EndpointFiles::readStoredChoice() const {
    if (!hasStoredChoice()) return std::nullopt;
    pugi::xml_document doc;
    StoredChoice choice;
    if (loadRoot(ipFile(), doc)) {
        pugi::xml_node root = doc.document_element();
        choice.ip = root.child("ip").text().as_string();
        choice.name = root.child("name").text().as_string();
        choice.guid = root.child("guid").text().as_string();
        choice.isOnline = std::string_view(root.child("is_online").text().as_string()) == "1";
        if (!choice.ip.empty()) return choice;
    }
    deleteStoredChoice();
    return std::nullopt;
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

bool EndpointFiles::hasSavedList() const {
    std::error_code ec;
    return fs::exists(serversFile(), ec);
}

std::optional<std::vector<SavedServer>> EndpointFiles::readSavedList() const {
    if (!hasSavedList()) return std::nullopt;
    pugi::xml_document doc;
    if (!loadRoot(serversFile(), doc)) {
        deleteSavedList();
        return std::nullopt;
    }
    std::vector<SavedServer> servers;
    for (pugi::xml_node server : doc.document_element().children("server")) {
        SavedServer saved{server.child("ip").text().as_string(), server.child("name").text().as_string(),
                          std::string_view(server.child("is_online").text().as_string()) == "1"};
        if (!saved.ip.empty()) servers.push_back(std::move(saved));
    }
    return servers;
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

}  // namespace vindel::control::command
