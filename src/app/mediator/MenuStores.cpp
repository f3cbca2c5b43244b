/*
 * Opens the settings store and the saved paths, going from the mildest remedy to the strongest.
 * open() runs openAll() with the store key and, if that raises, once more with the derived key.
 * openAll() hands each store to openRepairing() as a pair of steps, one that opens and one that
 * drops, so the repair logic knows nothing of either store. The rows read at opening stay in
 * savedPaths_, from which forgetSavedPath() later removes single logins.
 */
#include "app/mediator/MenuStores.h"

#include <filesystem>

#include "app/base/Trace.h"
#include "app/model/Model.h"
#include "app/settings/Settings.h"
#include "platform/sql/Salvage.h"

namespace vindel::mediator {

MenuStores::MenuStores(Options options) : options_(std::move(options)) {}

void MenuStores::open(model::Model& model) {
    // Key and directories are asked for once per opening, so both stores, and the second pass too,
    // work on the same place.
    const settings::StoreKey key = options_.storeKey();
    const settings::StoreDirectories dirs = options_.directories();
    settings::registerNavigationAliases();
    try {
        openAll(model, key, dirs);
        return;
    } catch (const std::exception&) {
        // No store can be made with this key at all.
    }
    openAll(model, settings::StoreKeys::generateKey(options_.keyPassword()), dirs);
}

// The pointer leads into savedPaths_ and is void once forgetSavedPath() erases the row or the
// stores are opened again.
const settings::RecoverStateSetting* MenuStores::savedPathOf(const std::string& login) const {
    if (!savedPaths_) return nullptr;
    auto it = savedPaths_->find(login);
    return it == savedPaths_->end() ? nullptr : &it->second;
}

void MenuStores::forgetSavedPath(const std::string& login) {
    if (recoverSettings_) recoverSettings_->deleteState(login);
    if (savedPaths_) {
        savedPaths_->erase(login);
        // The last row takes the map with it, so "no saved paths" has one form, the same as after
        // an opening that found none.
        if (savedPaths_->empty()) savedPaths_.reset();
    }
}

void MenuStores::openAll(model::Model& model, const settings::StoreKey& key, const settings::StoreDirectories& dirs) {
    // Lets go of whatever a first pass opened before the second pass tries another key on the same
    // files.
    model.settings = nullptr;
    recoverSettings_ = nullptr;
    savedPaths_.reset();
    // Each store on its own: a broken file costs neither the other store nor its own readable rows.
    openRepairing(
        settings::Settings::FILE_NAME, key, dirs, [&] { model.createSettings(key, dirs); },
        [&] { model.settings = nullptr; });
    openRepairing(
        settings::RecoverSettings::FILE_NAME, key, dirs,
        [&] {
            auto store = std::make_shared<settings::RecoverSettings>(key, dirs);
            store->getSettings([this](const std::optional<settings::RecoverSettings::Entries>& rows) {
                if (rows && !rows->empty()) savedPaths_ = *rows;
            });
            // Published only after the rows were asked for without an exception, so a store that
            // failed half way is never seen from outside.
            recoverSettings_ = std::move(store);
        },
        [&] {
            recoverSettings_ = nullptr;
            // Rows may already have been taken when the opening failed; they go together with
            // their store.
            savedPaths_.reset();
        });
}

void MenuStores::openRepairing(std::string_view fileName, const settings::StoreKey& key,
                               const settings::StoreDirectories& dirs, const std::function<void()>& open,
                               const std::function<void()>& drop) {
    std::string failure;
    try {
        open();
        return;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    drop();  // closed before its file is touched
    namespace fs = std::filesystem;
    const fs::path path = dirs.storage / std::string(fileName);
    std::error_code ignored;
    platform::sql::SalvageReport salvaged;
    try {
        salvaged = platform::sql::salvage(path, key);
        // With no row kept there is nothing to reopen, and control falls through to making the
        // file anew.
        if (salvaged.rowsKept > 0) {
            // Still inside the try: if the salvaged file does not open either, the catch drops the
            // store and the file is made anew.
            open();
            control::util::trace("[MenuMediator.SQLiteInitializer]", fileName, "could not be read (" + failure + "):",
                                 "repaired,", salvaged.rowsKept, salvaged.complete ? "rows kept" : "readable rows kept, the rest lost");
            return;
        }
    } catch (const std::exception&) {
        drop();
    }
    // Nothing to keep. A key that cannot make even a new file leaves the file alone for the next key.
    const fs::path probe = fs::path(path) += ".probe";
    // Clears a probe that an earlier run may have left, so that the test really creates a file.
    fs::remove(probe, ignored);
    try {
        platform::sql::Database::open(probe, key, platform::sql::Mode::Create);
    } catch (const std::exception&) {
        fs::remove(probe, ignored);
        // Leaves before the real file is removed. The exception ends openAll(), and open() turns
        // to the derived key with the old file still in place.
        throw;
    }
    fs::remove(probe, ignored);
    // Reached only after the key has proved able to create a file. An error in removing is ignored
    // here; the open() that follows shows whether the path is usable, and its exception goes to
    // the caller.
    fs::remove(path, ignored);
    open();
    control::util::trace("[MenuMediator.SQLiteInitializer]", fileName, "could not be read (" + failure + "):",
                         "made anew, nothing in it could be kept");
}

}  // namespace vindel::mediator
