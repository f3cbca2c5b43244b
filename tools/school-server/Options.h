#pragma once
// Command line of the school server. Parsing never exits: it reports a text for the caller to print.

#include <optional>
#include <string>
#include <vector>

namespace schoolserver {

struct HostPort {
    std::string host;
    int port = 0;
};

struct Options {
    HostPort http{"127.0.0.1", 62827};
    HostPort announce{"127.0.0.1", 21013};
    bool announceEnabled = true;
    int announceIntervalMs = 250;  // a first start hears one soon after it begins to listen
    std::string announceName = "ESCOLA VINDEL";
    std::string announceGuid = "vindel-school-0001";
    std::optional<std::string> announceText;  // whole datagram, overrides name and guid
    int floodSenders = 0;                     // hostile announcements from this many addresses; 0 = none
    int floodIntervalMs = 1000;               // pause between two flood senders
    std::string fixturesDir;
    std::string logFile;                      // JSON lines, one per request; empty = none
    std::string readyFile;                    // written once listening: the base URL and a newline
    bool requireToken = false;
    std::vector<std::string> faults;          // JSON texts, as POST /__control/fault takes them
    int curriculumScale = 1;                  // copies of each discipline of tree.json (large menus)
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // non-empty: the command line is unusable
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::optional<HostPort> parseHostPort(const std::string& text);
bool isLoopbackHost(const std::string& host);
bool isAnnouncementToken(const std::string& text);  // one or more characters the app's matcher accepts
std::string usage();

}  // namespace schoolserver
