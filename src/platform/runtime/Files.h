#pragma once
// The app's two directories and the file operations the app uses on them.
//
// Application directory (read-only resources: config.xml, the descriptor, install copies of the
// stores), first of:
//   1. $VINDEL_APP_DIR;
//   2. <directory of the executable>/../share/vindel, when it exists (an installed app);
//   3. the build tree's resource folder, fixed at configure time (running from the build tree).
// Storage directory (read/write, per user), first of:
//   1. $VINDEL_STORAGE_DIR (tests);
//   2. $XDG_DATA_HOME/<app id>, when XDG_DATA_HOME is an absolute path;
//   3. ~/.local/share/<app id>.
// It is created on first use.
//
// Every operation reports failure as a value with an error text; none throws. Writes and copies
// are atomic: the data goes to a temporary file beside the target, which is then renamed over it,
// so a reader sees the old file or the new one, never a part.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Result.h"

namespace vindel::platform::runtime {

class EventLoop;

using Bytes = std::vector<std::uint8_t>;

class Files {
public:
    Files() = delete;

    static std::filesystem::path applicationDirectory();
    // Creates the directory (and its parents) when missing.
    static Result<std::filesystem::path> storageDirectory(std::string_view appId);

    // `relative` inside `directory`; fails for absolute names and names that climb out with "..",
    // so a name that came from outside cannot reach another file.
    static Result<std::filesystem::path> resolveInside(const std::filesystem::path& directory,
                                                       std::string_view relative);

    static bool exists(const std::filesystem::path& path);

    // The whole file as UTF-8 text, without a leading byte-order mark.
    static Result<std::string> readText(const std::filesystem::path& path);
    static Result<Bytes> readBytes(const std::filesystem::path& path);

    // Replaces the file atomically; the parent directory must exist.
    static Status write(const std::filesystem::path& path, std::string_view data);
    static Status write(const std::filesystem::path& path, const Bytes& data);

    // Copies `from` over `to` (replacing it atomically when it exists).
    static Status copy(const std::filesystem::path& from, const std::filesystem::path& to);

    // Removes a file or an empty directory; a missing one is an error.
    static Status remove(const std::filesystem::path& path);

    // Reads the text on a later loop turn and hands the result to `done` there; never calls
    // `done` inside this call. Holds nothing of the caller: capture a WeakRef when the receiver
    // may die first.
    static void readTextAsync(EventLoop& loop, std::filesystem::path path,
                              std::function<void(Result<std::string>)> done);
};

}  // namespace vindel::platform::runtime
