#pragma once
// The menu's two encrypted stores (the settings and the saved paths) and the saved paths' rows.
//
// Key chain, when the menu view initialises: both stores open with the configured 16-byte key,
// each on its own. A file that cannot be read costs only itself: its readable rows are salvaged into
// a new file with the same key, and when none can be kept it is deleted and made anew; the other
// store keeps its rows. Only when the key cannot make even a new file (tried on a probe file, so the
// old file stays for the next key) are both stores opened again with the key derived from the
// configured password. A failure with that key too is not caught here.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/settings/RecoverSettings.h"
#include "app/settings/StoreFiles.h"
#include "app/settings/StoreKeys.h"

namespace vindel::model { class Model; }

namespace vindel::mediator {

class MenuStores {
public:
    // Where the stores live and which keys open them, each asked at every opening (the runtime's by
    // default; tests give theirs).
    struct Options {
        std::function<settings::StoreDirectories()> directories = [] { return settings::StoreDirectories::runtime(); };
        std::function<settings::StoreKey()> storeKey = [] { return settings::StoreKeys::storeKey(); };
        std::function<std::string()> keyPassword = [] { return settings::StoreKeys::keyPassword(); };
    };

    explicit MenuStores(Options options);

    // Opens both stores (the settings one into the model) with the store key, the derived key when
    // no store can be made with it; a file that cannot be read is traced once and repaired.
    void open(model::Model& model);

    settings::RecoverSettings* recoverSettings() const { return recoverSettings_.get(); }  // null until open
    // The saved paths read at opening, by login; none when no row was kept.
    const std::optional<settings::RecoverSettings::Entries>& savedPaths() const { return savedPaths_; }
    // The saved path of this login, or null.
    const settings::RecoverStateSetting* savedPathOf(const std::string& login) const;
    // Forgets this login's saved path, in the store and in the rows read.
    void forgetSavedPath(const std::string& login);

private:
    void openAll(model::Model& model, const settings::StoreKey& key, const settings::StoreDirectories& dirs);
    // Runs open(); a file it cannot read is reported (a trace line) and repaired, keeping the rows
    // that can still be read, and opened again. Raises when not even a new file works with the key.
    void openRepairing(std::string_view fileName, const settings::StoreKey& key, const settings::StoreDirectories& dirs,
                       const std::function<void()>& open, const std::function<void()>& drop);

    const Options options_;
    std::shared_ptr<settings::RecoverSettings> recoverSettings_;
    std::optional<settings::RecoverSettings::Entries> savedPaths_;
};

}  // namespace vindel::mediator
