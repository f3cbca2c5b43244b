/*
 * Supplies app tests with the build tree's resources and with a rewritten copy of its config. The
 * asset manager and the text bundles are built on first use and then shared, so their load cost
 * falls once per process, while TestAppDir gives a single test its own directory and environment.
 * schoolServerConfig takes and returns the whole config text, the shape editConfig needs once its
 * ports are bound.
 */
#include "AppResources.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <stdexcept>
#include <sstream>

#include "app/theme/resources/EmbeddedResources.h"

namespace vindel::apptest {

std::filesystem::path appDir() { return VINDEL_TEST_APP_DIR; }

platform::display::AssetManager& sharedAssets() {
    static auto* assets = [] {
        auto* a = new platform::display::AssetManager();  // kept for the whole binary: textures outlive stages
        theme::resources::EmbeddedResources::enqueue(*a, appDir());
        theme::resources::EmbeddedResources::enqueueAfterStart(*a, appDir());
        a->loadQueue();
        return a;
    }();
    return *assets;
}

brevio::utils::LocaleManager& sharedLocale() {
    // Held by a pointer that is not deleted, so references handed out stay valid through static
    // destruction.
    static auto* locale = [] {
        auto* l = new brevio::utils::LocaleManager({"pt_BR"});
        l->loadBundleFile(appDir(), "pt_BR", "locale");
        l->loadBundleFile(appDir(), "pt_BR", "errors");
        return l;
    }();
    return *locale;
}

int freeUdpPort() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) throw std::runtime_error("no UDP socket");
    // Zero-initialised, so the bind asks for port 0 and the kernel chooses; getsockname then reads
    // the choice back.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot pick a UDP port");
    }
    ::close(fd);
    return ntohs(a.sin_port);
}

std::string schoolServerConfig(std::string config, int httpPort, int udpIn, int udpOut) {
    config = std::regex_replace(config, std::regex(R"(>https?://[^<{]*<)"), ">http://127.0.0.1:9<");
    config = std::regex_replace(config, std::regex(R"(<offline_endpoint>[^<]*<)"),
                                "<offline_endpoint>http://{0}:" + std::to_string(httpPort) + "<");
    config = std::regex_replace(config, std::regex(R"(<udp_port_in>\d+<)"), "<udp_port_in>" + std::to_string(udpIn) + "<");
    config = std::regex_replace(config, std::regex(R"(<udp_port_out>\d+<)"), "<udp_port_out>" + std::to_string(udpOut) + "<");
    return config;
}

TestAppDir::TestAppDir(const std::filesystem::path& root,
                       const std::function<std::string(const std::string&)>& editConfig)
    : path_(root / "app") {
    namespace fs = std::filesystem;
    const fs::path built = appDir();
    fs::create_directories(path_);
    // config.xml must not be linked: the write below would go through the link and change the
    // built file.
    for (const auto& entry : fs::directory_iterator(built))
        if (entry.path().filename() != "config.xml") fs::create_symlink(entry.path(), path_ / entry.path().filename());
    std::ifstream in(built / "config.xml", std::ios::binary);
    std::stringstream config;
    config << in.rdbuf();
    std::ofstream(path_ / "config.xml") << editConfig(config.str());
    fs::create_directories(root / "storage");
    appDirEnv_.emplace("VINDEL_APP_DIR", path_.c_str());
    storageEnv_.emplace("VINDEL_STORAGE_DIR", (root / "storage").c_str());
}

}  // namespace vindel::apptest
