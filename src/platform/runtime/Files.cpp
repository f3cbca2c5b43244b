/*
 * Finds the two directories the app works in and reads, replaces, copies and deletes files through
 * POSIX calls, turning failures into texts made by describe(). Both write overloads and copy go
 * through replaceAtomically(), which owns the temporary file and takes only the step that fills it
 * as a parameter. Text reading is built on byte reading, and the asynchronous form is the same
 * blocking read run from the loop's deferred calls. Nothing is cached: directories are looked up
 * again on each call, so a changed environment variable takes effect at once.
 */
#include "platform/runtime/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/runtime/EventLoop.h"

namespace vindel::platform::runtime {

namespace fs = std::filesystem;

namespace {

std::string describe(std::string_view what, const fs::path& path, int error) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

// A variable set to the empty string counts as unset, so the callers fall through to their next
// choice instead of using an empty path.
const char* nonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

fs::path executableDirectory() {
    char buffer[PATH_MAX];
    // readlink() adds no terminating zero, so the string is built from the returned count.
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return {};
    return fs::path(std::string(buffer, static_cast<std::size_t>(n))).parent_path();
}

fs::path homeDirectory() {
    if (const char* home = nonEmptyEnv("HOME")) return home;
    // The passwd record lives in static storage that a later lookup may overwrite; the result is
    // copied into a path right here.
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
    return {};
}

// A read-only descriptor closed on scope exit.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { if (fd_ >= 0) ::close(fd_); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Gives up ownership: the destructor then sees -1 and closes nothing.
    int release() { int fd = fd_; fd_ = -1; return fd; }

private:
    int fd_;
};

bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        // write() may take fewer bytes than asked. With 100 bytes to go and 60 accepted, the next
        // round starts at byte 60 with 40 left.
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            // errno still holds the write error here; both callers read it straight after a false
            // result.
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Writes through `fill` into a temporary file beside `target`, then renames it over the target.
// `fill` answers 0 on success or an errno value (with `what` naming the failing step).
template <typename Fill>
Status replaceAtomically(const fs::path& target, Fill fill) {
    // A bare name such as "a.txt" has no parent path, so "." stands in. The temporary file must be
    // in the target's own directory because rename() cannot cross file systems.
    fs::path parent = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::string pattern = (parent / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
    // mkostemp() replaces the X's in place, so from here on pattern holds the real temporary name.
    int raw = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (raw < 0) return Status::failure(describe("cannot write", target, errno));
    Fd fd(raw);

    struct stat existing {};
    // mkostemp() creates the file with mode 0600. An existing target passes on its permission
    // bits, so replacing it does not change who may read it.
    if (::stat(target.c_str(), &existing) == 0) ::fchmod(fd.get(), existing.st_mode & 07777);

    std::string what = "cannot write";
    int error = fill(fd.get(), what);
    // The order matters: data is flushed before the rename, so that after a crash the target name
    // does not point at contents that never reached the disk. Each step runs only if all before it
    // succeeded, and error keeps the first failure.
    if (error == 0 && ::fsync(fd.get()) != 0) error = errno;
    // close() can report a late write error, so its result is checked. Releasing first keeps the
    // destructor from closing the same number twice.
    if (error == 0 && ::close(fd.release()) != 0) error = errno;
    if (error == 0 && ::rename(pattern.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(pattern.c_str());
        return Status::failure(describe(what, target, error));
    }
    return Status::success();
}

Status writeData(const fs::path& path, const std::uint8_t* data, std::size_t size) {
    return replaceAtomically(path, [&](int fd, std::string&) { return writeAll(fd, data, size) ? 0 : errno; });
}

}  // namespace

fs::path Files::applicationDirectory() {
    if (const char* env = nonEmptyEnv("VINDEL_APP_DIR")) return env;
    if (fs::path exe = executableDirectory(); !exe.empty()) {
        std::error_code ec;
        // For an executable in /opt/x/bin this gives /opt/x/share/vindel.
        fs::path installed = (exe / ".." / "share" / "vindel").lexically_normal();
        if (fs::is_directory(installed, ec)) return installed;
    }
#ifdef VINDEL_BUILD_APP_DIR
    return VINDEL_BUILD_APP_DIR;
#else
    return fs::current_path();
#endif
}

Result<fs::path> Files::storageDirectory(std::string_view appId) {
    fs::path dir;
    if (const char* env = nonEmptyEnv("VINDEL_STORAGE_DIR")) {
        dir = env;
    } else {
        // The id becomes a single path component, so a separator or a dot name would lead to
        // another directory. With the override above it is not used and not checked.
        if (appId.empty() || appId == "." || appId == ".." || appId.find('/') != std::string_view::npos)
            return Result<fs::path>::failure("invalid application id \"" + std::string(appId) + "\"");
        const char* xdg = nonEmptyEnv("XDG_DATA_HOME");
        if (xdg != nullptr && xdg[0] == '/') {
            dir = fs::path(xdg) / std::string(appId);
        } else {
            fs::path home = homeDirectory();
            if (home.empty()) return Result<fs::path>::failure("no home directory for the storage directory");
            dir = home / ".local" / "share" / std::string(appId);
        }
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec))
        return Result<fs::path>::failure("cannot create storage directory " + dir.string() + ": " +
                                         (ec ? ec.message() : "not a directory"));
    return Result<fs::path>::success(dir);
}

Result<fs::path> Files::resolveInside(const fs::path& directory, std::string_view relative) {
    auto refuse = [&] { return Result<fs::path>::failure("refused file name \"" + std::string(relative) + "\""); };
    if (relative.empty() || relative.find('\0') != std::string_view::npos) return refuse();
    fs::path name(relative);
    if (name.is_absolute() || name.has_root_path()) return refuse();
    // Normalising first exposes hidden climbs: "a/../../b" becomes "../b" and is refused, while
    // "a/../b" becomes "b" and passes. "a/.." becomes ".", the directory itself, and is refused
    // too. The check is purely lexical; symbolic links are not resolved.
    fs::path normal = name.lexically_normal();
    if (normal.empty() || normal == "." || *normal.begin() == "..") return refuse();
    return Result<fs::path>::success(directory / normal);
}

bool Files::exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

Result<Bytes> Files::readBytes(const fs::path& path) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return Result<Bytes>::failure(describe("cannot read", path, errno));
    struct stat info {};
    // open() succeeds on a directory when only reading is asked for, so it is caught here with a
    // clear error.
    if (::fstat(fd.get(), &info) == 0 && S_ISDIR(info.st_mode))
        return Result<Bytes>::failure(describe("cannot read", path, EISDIR));
    Bytes out;
    // The size is only a hint for the allocation. Files under /proc report 0 yet have contents, so
    // the loop reads until end of file.
    if (info.st_size > 0) out.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Result<Bytes>::failure(describe("cannot read", path, errno));
        }
        if (n == 0) break;
        out.insert(out.end(), buffer, buffer + n);
    }
    return Result<Bytes>::success(std::move(out));
}

Result<std::string> Files::readText(const fs::path& path) {
    auto bytes = readBytes(path);
    if (!bytes) return Result<std::string>::failure(bytes.error());
    const Bytes& b = bytes.value();
    // A file holding just the three mark bytes gives an empty string.
    std::size_t skip = (b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) ? 3 : 0;
    return Result<std::string>::success(std::string(b.begin() + static_cast<std::ptrdiff_t>(skip), b.end()));
}

Status Files::write(const fs::path& path, std::string_view data) {
    return writeData(path, reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
}

Status Files::write(const fs::path& path, const Bytes& data) { return writeData(path, data.data(), data.size()); }

Status Files::copy(const fs::path& from, const fs::path& to) {
    Fd in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) return Status::failure(describe("cannot copy", from, errno));
    struct stat info {};
    if (::fstat(in.get(), &info) == 0 && S_ISDIR(info.st_mode)) return Status::failure(describe("cannot copy", from, EISDIR));
    // The source is already open, so copying a file onto itself works: the old contents stay
    // readable through the descriptor until the rename.
    return replaceAtomically(to, [&](int out, std::string& what) {
        std::uint8_t buffer[65536];
        for (;;) {
            ssize_t n = ::read(in.get(), buffer, sizeof buffer);
            if (n < 0) {
                // Saved before the text below is built, since allocating may change errno.
                int error = errno;
                if (error == EINTR) continue;
                // The target's name is appended later, giving "cannot read A to copy it to B:
                // ...".
                what = "cannot read " + from.string() + " to copy it to";
                return error;
            }
            if (n == 0) return 0;
            if (!writeAll(out, buffer, static_cast<std::size_t>(n))) return errno;
        }
    });
}

Status Files::remove(const fs::path& path) {
    if (::remove(path.c_str()) != 0) return Status::failure(describe("cannot delete", path, errno));
    return Status::success();
}

void Files::readTextAsync(EventLoop& loop, fs::path path, std::function<void(Result<std::string>)> done) {
    // The closure owns both path and callback. The read blocks the loop's thread for its duration.
    loop.defer([path = std::move(path), done = std::move(done)] { done(readText(path)); });
}

}  // namespace vindel::platform::runtime
