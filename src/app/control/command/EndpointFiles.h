#pragma once
// The endpoint search's stored files in app storage: "ip.xml" (the chosen endpoint) and
// "servers.xml" (the known endpoints). Written as UTF-8 with an XML declaration and one element per
// line; "&", "<" and ">" are escaped and characters XML 1.0 cannot carry (C0 controls other than
// tab, line feed and carriage return) are left out, so no name from the network or the keyboard
// can make a file unreadable. Files are replaced whole through Files::write, so a reader, or a second
// copy of the app writing at the same time, never meets half a file.
//
// Reading reports what it found (absent, unreadable, read) and deletes nothing: the search decides
// which file goes and which failure follows. A damaged saved list can be repaired: the whole
// entries before the damage are kept.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/business/service/vo/endpoint/ConnectionEndpointVO.h"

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

enum class FileRead { Absent, Unreadable, Read };

struct ChoiceRead {
    FileRead status = FileRead::Absent;
    StoredChoice choice;  // when read; its ip may be empty
    std::string version;  // the validation file's `version`
};

struct ListRead {
    FileRead status = FileRead::Absent;
    std::vector<SavedServer> servers;  // when read; entries without an address left out
};

class EndpointFiles {
public:
    static inline const std::string IP_FILE = "ip.xml";
    static inline const std::string SERVERS_FILE = "servers.xml";
    static inline const std::string VALIDATION_FILE = "appleValidation_vn.xml";

    explicit EndpointFiles(std::filesystem::path storageDirectory) : dir_(std::move(storageDirectory)) {}

    std::filesystem::path ipFile() const { return dir_ / IP_FILE; }
    std::filesystem::path serversFile() const { return dir_ / SERVERS_FILE; }
    std::filesystem::path validationCopy() const { return dir_ / VALIDATION_FILE; }

    // A stored choice: ip.xml or the validation copy (any root element with the same children).
    static ChoiceRead loadChoice(const std::filesystem::path& path);
    ListRead loadSavedList() const;
    // The same readings of a file's text (Unreadable or Read).
    static ChoiceRead parseChoice(std::string_view xml);
    static ListRead parseSavedList(std::string_view xml);

    bool hasStoredChoice() const;
    // The choice of ip.xml when it reads with an address.
    std::optional<StoredChoice> readStoredChoice() const;
    // False when the file could not be written.
    bool writeStoredChoice(const ConnectionEndpointVO& endpoint, bool rememberUser, bool stayConnected) const;
    void deleteStoredChoice() const;

    bool hasSavedList() const;
    std::optional<std::vector<SavedServer>> readSavedList() const;  // when it reads

    bool hasValidationCopy() const;
    // The bytes as they came; false when they could not be written whole.
    bool writeValidationCopy(const std::string& bytes) const;
    std::optional<std::string> readValidationCopy() const;
    void deleteValidationCopy() const;
    bool writeSavedList(const std::vector<ConnectionEndpointPtr>& endpoints) const;
    void deleteSavedList() const;
    // An unreadable saved list rewritten with the whole entries before its damage (those returned),
    // or deleted when none is left or it cannot be rewritten.
    std::vector<SavedServer> repairSavedList() const;

    // The text as an element body: escaped, without the characters XML 1.0 cannot carry.
    static std::string elementText(std::string_view text);

private:
    bool replace(const std::filesystem::path& path, const std::string& content) const;

    std::filesystem::path dir_;
};

}  // namespace vindel::control::command
