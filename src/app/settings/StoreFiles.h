#pragma once
// Where the local store files live, and the install-copy rule they share: a store file missing from
// the storage directory is first copied there from the application (install) directory when a file of
// that name is installed; otherwise the store is new and makes its own tables.

#include <filesystem>
#include <string_view>

namespace vindel::settings {

struct StoreDirectories {
    std::filesystem::path storage;  // read/write, per user
    std::filesystem::path install;  // read-only application directory

    // The runtime's storage directory of this app and its application directory.
    static StoreDirectories runtime();
};

enum class StoreOrigin {
    Existing,  // the storage file was there already
    Copied,    // it was copied from the install directory
    New,       // neither existed: the store must create its tables
};

// Makes sure the storage directory exists and applies the install-copy rule for `fileName`.
// Throws std::runtime_error when the directory cannot be made or the copy fails.
StoreOrigin locateStore(const StoreDirectories& dirs, std::string_view fileName);

}  // namespace vindel::settings
