#pragma once
// The endpoint search's stored files in app storage: "ip.xml" (the chosen endpoint) and
// "servers.xml" (the known endpoints). Written as UTF-8 with an XML declaration and one element per
// line; "&", "<" and ">" are escaped and characters XML 1.0 cannot carry (C0 controls other than
// tab, line feed and carriage return) are left out, so no name from the network or the keyboard
// can make a file unreadable. Files are replaced whole (written aside, then renamed).
//
// A file that cannot be read or parsed, or a choice with an empty address, reads as absent and is
// deleted.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/view/popups/vo/ConnectionEndpointVO.h"

namespace vindel::control::command {

using view::popups::vo::ConnectionEndpointPtr;
using view::popups::vo::ConnectionEndpointVO;

struct StoredChoice {
    std::string ip;
    std::string name;
    std::string guid;  // "" when the file has none
    bool isOnline = false;
};

struct SavedServer {
    std::string ip;
    std::string name;
    bool isOnline = false;
};

class EndpointFiles {
public:
    static inline const std::string IP_FILE = "ip.xml";
    static inline const std::string SERVERS_FILE = "servers.xml";

    explicit EndpointFiles(std::filesystem::path storageDirectory) : dir_(std::move(storageDirectory)) {}

    std::filesystem::path ipFile() const { return dir_ / IP_FILE; }
    std::filesystem::path serversFile() const { return dir_ / SERVERS_FILE; }

    bool hasStoredChoice() const;
    std::optional<StoredChoice> readStoredChoice() const;
    // False when the file could not be written.
    bool writeStoredChoice(const ConnectionEndpointVO& endpoint, bool rememberUser, bool stayConnected) const;
    void deleteStoredChoice() const;

    bool hasSavedList() const;
    std::optional<std::vector<SavedServer>> readSavedList() const;
    bool writeSavedList(const std::vector<ConnectionEndpointPtr>& endpoints) const;
    void deleteSavedList() const;

    // The text as an element body: escaped, without the characters XML 1.0 cannot carry.
    static std::string elementText(std::string_view text);

private:
    bool replace(const std::filesystem::path& path, const std::string& content) const;

    std::filesystem::path dir_;
};

}  // namespace vindel::control::command
