#include "app/settings/StoreFiles.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include "app/model/AppDescriptor.h"
#include "app/model/ConfigFile.h"
#include "platform/runtime/ApplicationDescriptor.h"
#include "platform/runtime/Files.h"

namespace vindel::settings {

namespace fs = std::filesystem;
using platform::runtime::Files;

namespace {
constexpr std::string_view kFallbackAppId = "app.vindel.mobile";

std::string appId(const fs::path& installDir) {
    auto descriptor = platform::runtime::ApplicationDescriptor::read(installDir / model::AppDescriptor::FILE_NAME);
    if (descriptor && !descriptor.value().id.empty()) return descriptor.value().id;
    return std::string(kFallbackAppId);
}
}  // namespace

StoreDirectories StoreDirectories::runtime() {
    StoreDirectories dirs;
    dirs.install = model::ConfigFile::applicationDirectory();
    auto storage = Files::storageDirectory(appId(dirs.install));
    if (!storage) throw std::runtime_error("no storage directory: " + storage.error());
    dirs.storage = storage.value();
    return dirs;
}

StoreOrigin locateStore(const StoreDirectories& dirs, std::string_view fileName) {
    std::error_code ec;
    fs::create_directories(dirs.storage, ec);
    if (ec) throw std::runtime_error("cannot make " + dirs.storage.string() + ": " + ec.message());
    const fs::path target = dirs.storage / fileName;
    if (Files::exists(target)) return StoreOrigin::Existing;
    const fs::path installed = dirs.install / fileName;
    if (!dirs.install.empty() && Files::exists(installed)) {
        auto copied = Files::copy(installed, target);
        if (!copied) throw std::runtime_error("cannot copy " + installed.string() + ": " + copied.error());
        return StoreOrigin::Copied;
    }
    return StoreOrigin::New;
}

}  // namespace vindel::settings
