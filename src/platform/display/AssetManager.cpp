/*
 * Loads queued files into maps by name, either in one go or one item per turn of an event loop.
 * enqueue() collects the files, prepare() sorts them by kind, and load() turns each into a
 * texture, atlas, font, sound or text. PNGs may be decoded ahead on other threads; decoding_ holds
 * those results until takeTexture() collects them, and only the thread that uses the manager
 * touches its members. A lookup that misses while a queue is loading finishes the queue first.
 * Failed items are noted in errors_ and the rest go on.
 */
#include "platform/display/AssetManager.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <pugixml.hpp>

#include "platform/display/FontRegistry.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::platform::display {

namespace {
// The whole file in one read of its size (start-up reads about a hundred of them).
template <class Bytes>
std::optional<Bytes> readWhole(const std::filesystem::path& file) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return std::nullopt;
    struct stat st {};
    // If the size cannot be read, the buffer starts at one byte and the loop below doubles it
    // until the file ends.
    const std::size_t size = ::fstat(::fileno(f), &st) == 0 && st.st_size > 0 ? std::size_t(st.st_size) : 0;
    Bytes out(size + 1, 0);  // one byte more shows whether the file ends where its size said
    // A file of 100 bytes gets a buffer of 101; 100 bytes read leaves it unfilled, so the end was
    // reached without a second read.
    std::size_t got = std::fread(out.data(), 1, out.size(), f);
    while (got == out.size()) {  // it grew since: read on to its end
        out.resize(out.size() * 2);
        got += std::fread(out.data() + got, 1, out.size() - got, f);
    }
    // The error flag has to be taken before fclose, after which f may no longer be used.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    out.resize(got);
    return out;
}
std::optional<std::string> readFile(const std::filesystem::path& file) { return readWhole<std::string>(file); }

// Large pictures (the atlases) are inflated once: their decoded pixels are kept in a ".cache"
// folder beside them, keyed on the PNG's size and time, and later starts read those whole. A folder
// that cannot be written (an installed app) keeps none and decodes every time.
constexpr std::size_t kCachedPixelsAtLeast = 256 * 256;
constexpr char kCacheMagic[8] = {'v', 'd', 'l', 'r', 'g', 'b', 'a', '1'};

// Written and read as raw memory, so the order and size of these fields are the file format. A
// change to them, or to how the pixels are stored, needs another kCacheMagic, or old files would
// be misread.
struct CacheHeader {
    char magic[8];
    std::uint64_t pngSize;
    std::int64_t pngTime;
    std::uint32_t width, height;
};

// "art/ui.png" is kept as "art/.cache/ui.png.rgba".
std::filesystem::path pixelCacheOf(const std::filesystem::path& png) {
    return png.parent_path() / ".cache" / (png.filename().string() + ".rgba");
}

// The PNG's key: its size and time (nothing when either cannot be read).
std::optional<CacheHeader> cacheKeyOf(const std::filesystem::path& png) {
    // Two error codes, because a second call that succeeds would clear the error of the first.
    std::error_code sizeEc, timeEc;
    CacheHeader key{};
    std::memcpy(key.magic, kCacheMagic, sizeof key.magic);
    key.pngSize = std::filesystem::file_size(png, sizeEc);
    key.pngTime = std::filesystem::last_write_time(png, timeEc).time_since_epoch().count();
    if (sizeEc || timeEc) return std::nullopt;
    return key;
}

// The header of an open cache file, when it is the one of `key` and the file holds all its pixels.
std::optional<CacheHeader> validHeader(std::FILE* f, const std::filesystem::path& cache, const CacheHeader& key) {
    CacheHeader h{};
    std::error_code ec;
    const auto size = std::filesystem::file_size(cache, ec);
    // The size must match exactly: a 512 x 512 picture needs the header plus 1,048,576 bytes, so a
    // cut-off file is refused. The product is taken in 64 bits. On success the file stands just
    // behind the header, where readPixelCache() goes on reading.
    if (std::fread(&h, sizeof h, 1, f) == 1 && std::memcmp(h.magic, key.magic, sizeof h.magic) == 0 &&
        h.pngSize == key.pngSize && h.pngTime == key.pngTime && h.width > 0 && h.height > 0 && h.width <= 16384 &&
        h.height <= 16384 && !ec && size == sizeof h + std::uint64_t(h.width) * h.height * 4)
        return h;
    return std::nullopt;
}

// The size of the pixels kept for `png`, when they are there and whole.
std::optional<CacheHeader> cachedHeaderOf(const std::filesystem::path& png) {
    // Reads the header alone, which is cheap enough to do on the calling thread before the pixels
    // are wanted.
    const auto key = cacheKeyOf(png);
    if (!key) return std::nullopt;
    const auto cache = pixelCacheOf(png);
    std::FILE* f = std::fopen(cache.c_str(), "rb");
    if (!f) return std::nullopt;
    auto h = validHeader(f, cache, *key);
    std::fclose(f);
    return h;
}

std::optional<render::Bitmap> readPixelCache(const std::filesystem::path& cache, const CacheHeader& key) {
    std::FILE* f = std::fopen(cache.c_str(), "rb");
    if (!f) return std::nullopt;
    std::optional<render::Bitmap> out;
    if (auto h = validHeader(f, cache, key)) {
        render::Bitmap bitmap(static_cast<int>(h->width), static_cast<int>(h->height), render::Bitmap::Unfilled{});
        const std::size_t bytes = std::size_t(h->width) * h->height * 4;
        // A short read gives nothing, so a partly filled bitmap never gets out and decodePng()
        // falls back to the PNG.
        if (std::fread(bitmap.data(), 1, bytes, f) == bytes) out = std::move(bitmap);
    }
    std::fclose(f);
    return out;
}

// Failure is silent, since the cache only saves time: the caller already has its pixels.
void writePixelCache(const std::filesystem::path& cache, const CacheHeader& key, const render::Bitmap& bitmap) {
    std::error_code ec;
    std::filesystem::create_directories(cache.parent_path(), ec);
    if (ec) return;
    // Beside it, then renamed over it: another copy reading or writing it sees a whole file.
    static std::atomic<unsigned> serial{0};
    // The process id keeps two running copies apart, and the atomic serial keeps apart the
    // decoding threads of one copy.
    const auto tmp = cache.parent_path() /
                     ("." + cache.filename().string() + "." + std::to_string(::getpid()) + "." + std::to_string(serial++));
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return;
    CacheHeader h = key;
    h.width = static_cast<std::uint32_t>(bitmap.width());
    h.height = static_cast<std::uint32_t>(bitmap.height());
    const std::size_t bytes = std::size_t(h.width) * h.height * 4;
    bool ok = std::fwrite(&h, sizeof h, 1, f) == 1 && std::fwrite(bitmap.data(), 1, bytes, f) == bytes;
    // fclose comes first in the test so that the file is closed even after a failed write; it also
    // writes out what is still buffered, so its own failure counts too.
    ok = std::fclose(f) == 0 && ok;
    if (ok) std::filesystem::rename(tmp, cache, ec);
    if (!ok || ec) std::filesystem::remove(tmp, ec);
}

// The key is taken before decoding. If the PNG is replaced meanwhile, the pixels are stored under
// the old key, and the next start rejects them instead of showing a stale picture.
std::optional<render::Bitmap> decodePng(const std::filesystem::path& png, std::string* error) {
    const auto key = cacheKeyOf(png);
    if (!key) return render::Bitmap::loadPng(png, error);
    const auto cache = pixelCacheOf(png);
    if (auto cached = readPixelCache(cache, *key)) return cached;
    auto decoded = render::Bitmap::loadPng(png, error);
    // 256 x 256 just reaches the limit and is kept; 255 x 256 is decoded each time.
    if (decoded && std::size_t(decoded->width()) * decoded->height() >= kCachedPixelsAtLeast)
        writePixelCache(cache, *key, *decoded);
    return decoded;
}

std::string lowerExtension(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char may hold.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}
}  // namespace

AssetManager::AssetManager(FontRegistry* fonts) : fonts_(fonts ? fonts : &FontRegistry::global()) {}
AssetManager::~AssetManager() = default;

void AssetManager::enqueue(const std::filesystem::path& fileOrFolder) {
    std::error_code ec;
    if (std::filesystem::is_directory(fileOrFolder, ec)) {
        std::vector<std::filesystem::path> files;
        for (auto it = std::filesystem::recursive_directory_iterator(fileOrFolder, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            // Kept pixel files are not assets, so the walk does not go down into ".cache".
            if (it->is_directory() && it->path().filename() == ".cache") it.disable_recursion_pending();
            else if (it->is_regular_file()) files.push_back(it->path());
        }
        // Directory order is unspecified. Sorting makes it the same on every run, which matters
        // because the name is the file's stem: of "a/hero.png" and "b/hero.png", the one loaded
        // later replaces the other under "hero".
        std::sort(files.begin(), files.end());
        for (auto& f : files) enqueue(f.stem().string(), f);
        return;
    }
    enqueue(fileOrFolder.stem().string(), fileOrFolder);
}

void AssetManager::enqueue(std::string name, const std::filesystem::path& file) {
    // Decoding starts here, so it can run while the rest is still being queued.
    if (lowerExtension(file) == ".png") decodeAhead(file);
    queue_.push_back({std::move(name), file, Kind::Other, {}});
}

void AssetManager::decodeAhead(const std::filesystem::path& png) {
    // A few at a time: the rest decode on the loop's thread when their turn comes.
    constexpr std::size_t kMaxAhead = 8;
    // An entry stays until takeTexture() collects it, so finished decodes count towards the limit
    // too. That also bounds the decoded pixels held in memory.
    if (decoding_.count(png) || decoding_.size() >= kMaxAhead) return;
    Ahead ahead;
    if (auto h = cachedHeaderOf(png)) ahead.cachedSize = {static_cast<int>(h->width), static_cast<int>(h->height)};
    // The task copies the path and touches no member, so it needs no lock.
    ahead.result = std::async(std::launch::async, [png] {
        Decoded d;
        d.pixels = decodePng(png, &d.error);
        return d;
    });
    decoding_.emplace(png, std::move(ahead));
}

// Takes one of three ways: a picture not decoded ahead is decoded here; one with kept pixels
// becomes a pending texture of known size; any other waits for its decode to finish.
TexturePtr AssetManager::takeTexture(const std::filesystem::path& png, std::string* error) {
    auto it = decoding_.find(png);
    if (it == decoding_.end()) {
        auto pixels = decodePng(png, error);
        return pixels ? Texture::fromBitmap(std::move(*pixels)) : nullptr;
    }
    if (const auto size = it->second.cachedSize) {
        // Kept pixels of a known size: the queue goes on while they are read, and the first
        // draw (or upload) of the picture waits for them.
        auto result = std::make_shared<std::future<Decoded>>(std::move(it->second.result));
        decoding_.erase(it);
        return Texture::fromSource(render::TextureSource::pending(size->first, size->second, [result, png] {
            Decoded d = result->get();
            // The load has long returned by now, so a failure can no longer go into errors_; it is
            // printed, and an empty bitmap stands in.
            if (!d.pixels) std::fprintf(stderr, "%s: %s\n", png.string().c_str(), d.error.c_str());
            return d.pixels ? std::move(*d.pixels) : render::Bitmap();
        }));
    }
    Decoded d = it->second.result.get();
    decoding_.erase(it);
    if (!d.pixels) {
        if (error) *error = d.error;
        return nullptr;
    }
    return Texture::fromBitmap(std::move(*d.pixels));
}

void AssetManager::prepare() {
    loadingItems_ = std::move(queue_);
    // A moved-from vector is valid but of unspecified content, so it is emptied explicitly for the
    // next enqueue().
    queue_.clear();
    loaded_ = 0;
    for (Item& item : loadingItems_) {
        std::string ext = lowerExtension(item.file);
        if (ext == ".png") {
            item.kind = Kind::Image;
        } else if (ext == ".xml" || ext == ".fnt" || ext == ".pex") {
            auto text = readFile(item.file);
            item.text = text.value_or("");
            pugi::xml_document doc;
            // The root element decides the kind, not the extension; any other root, or text that
            // does not parse, is kept as plain Xml.
            std::string root = doc.load_buffer(item.text.data(), item.text.size()) ? doc.document_element().name() : "";
            item.kind = root == "atlas" ? Kind::Atlas : root == "font" ? Kind::Font : Kind::Xml;
            // A page no image of the queue brings: start decoding it now.
            // Read off the document just parsed: the descriptors are large and parsed again when loaded.
            std::optional<std::string> page;
            if (item.kind == Kind::Atlas && doc.document_element().attribute("image"))
                page = doc.document_element().attribute("image").value();
            // Only page 0 is used. The default of -1 keeps a page without an id from passing as 0.
            if (item.kind == Kind::Font)
                for (auto p : doc.document_element().child("pages").children("page"))
                    if (p.attribute("id").as_int(-1) == 0) {
                        page = p.attribute("file").value();
                        break;
                    }
            if (page && !page->empty()) {
                const std::string pageName = std::filesystem::path(*page).stem().string();
                const bool queued = std::any_of(loadingItems_.begin(), loadingItems_.end(),
                                                [&](const Item& i) { return i.name == pageName && lowerExtension(i.file) == ".png"; });
                // For "ui/main.xml" naming "main.png" this is "ui/main.png". It must be built just
                // as load() builds it, because decoding_ is keyed on the path and a different
                // spelling would miss the decode.
                const auto file = item.file.parent_path() / *page;
                if (!queued && !textures_.count(pageName) && std::filesystem::exists(file)) decodeAhead(file);
            }
        } else if (ext == ".json") {
            item.kind = Kind::Json;
        } else if (ext == ".wav" || ext == ".ogg" || ext == ".mp3") {
            item.kind = Kind::Sound;
        }
    }
    // The order of the values in Kind is the load order. Atlases and fonts look for their page
    // among the loaded textures, so images have to come first; otherwise the page would be taken
    // from its file a second time.
    std::stable_sort(loadingItems_.begin(), loadingItems_.end(),
                     [](const Item& a, const Item& b) { return static_cast<int>(a.kind) < static_cast<int>(b.kind); });
}

void AssetManager::load(Item& item) {
    // Its own lookups must not finish the queue from inside one of its items.
    inLoad_ = true;
    // Resets the flag on each way out, including the early returns on failure and exceptions.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{inLoad_};
    std::string error;
    auto fail = [&](const std::string& why) { errors_.push_back(item.file.string() + ": " + why); };
    switch (item.kind) {
        case Kind::Image: {
            if (auto tex = takeTexture(item.file, &error)) textures_[item.name] = std::move(tex);
            else fail(error);
            break;
        }
        case Kind::Atlas: {
            auto imageFile = TextureAtlas::imageFileOf(item.text);
            if (!imageFile) return fail("atlas without an image attribute");
            std::string imageName = std::filesystem::path(*imageFile).stem().string();
            // A page already loaded under its stem is shared. One taken from its file below serves
            // this atlas only and gets no entry in textures_.
            TexturePtr image = texture(imageName);
            if (!image) image = takeTexture(item.file.parent_path() / *imageFile, &error);
            if (!image) return fail("atlas image: " + error);
            if (auto atlas = TextureAtlas::parse(item.text, image, &error)) atlases_[item.name] = std::move(atlas);
            else fail(error);
            break;
        }
        case Kind::Font: {
            std::string pageFile = BitmapFont::pageFileOf(item.text);
            std::string pageName = std::filesystem::path(pageFile).stem().string();
            TexturePtr page = texture(pageName);
            if (!page && !pageFile.empty()) page = takeTexture(item.file.parent_path() / pageFile, &error);
            if (!page) return fail("font page \"" + pageName + "\" not found");
            auto font = BitmapFont::parse(item.text, page, &error);
            if (!font) return fail(error);
            fonts_->add(font->pageName(), font);
            // The font can be found by the descriptor's name as well as by its own pageName().
            fonts2_[item.name] = font;
            fonts2_[font->pageName()] = font;
            break;
        }
        // The text is moved out, so an item can be loaded only once; loaded_ sees to that.
        case Kind::Xml: xml_[item.name] = std::move(item.text); break;
        case Kind::Json: {
            if (auto text = readFile(item.file)) json_[item.name] = std::move(*text);
            else fail("cannot read");
            break;
        }
        case Kind::Sound: {
            auto bytes = readWhole<std::vector<std::uint8_t>>(item.file);
            if (!bytes) return fail("cannot read");
            sounds_[item.name] = SoundAsset{item.file, std::move(*bytes)};
            break;
        }
        // Files of unknown type load nothing and raise no error, but they count in the progress.
        case Kind::Other: break;
    }
}

void AssetManager::loadQueue(const std::function<void(double)>& onProgress) {
    prepare();
    loading_ = true;
    std::size_t total = loadingItems_.size();
    // loaded_ is read afresh each round, because a lookup made inside onProgress may have finished
    // the queue. Four items report 0.25, 0.5, 0.75 and then 1.0 below; an empty queue reports 1.0
    // alone.
    while (loaded_ < total) {
        load(loadingItems_[loaded_]);
        ++loaded_;
        if (onProgress && loaded_ < total) onProgress(static_cast<double>(loaded_) / total);
    }
    loadingItems_.clear();
    loading_ = false;
    if (onProgress) onProgress(1.0);
}

void AssetManager::loadQueue(runtime::EventLoop& loop, std::function<void(double)> onProgress) {
    prepare();
    loading_ = true;
    // The manager may be destroyed between two turns, so each turn checks this reference before it
    // touches a member.
    events::WeakRef<EventDispatcher> self(this);
    // The pending turn holds the step; the step holds itself only weakly, so the chain ends with
    // the last turn (the queue's end, or the loop's destruction while loading).
    auto step = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> weakStep = step;
    *step = [this, self, weakStep, &loop, onProgress = std::move(onProgress)] {
        if (!self) return;
        std::size_t total = loadingItems_.size();
        // Nothing is left here when the queue was empty or finishLoading() ran between turns; the
        // turn then goes straight to the end.
        if (loaded_ < total) {
            load(loadingItems_[loaded_]);
            ++loaded_;
        }
        if (loaded_ >= total) {
            loadingItems_.clear();
            loading_ = false;
            if (onProgress) onProgress(1.0);
            return;
        }
        // No member is used after this call, so the callback may destroy the manager; the next
        // turn finds self empty and stops.
        if (onProgress) onProgress(static_cast<double>(loaded_) / total);
        if (auto again = weakStep.lock()) loop.defer([again] { (*again)(); });
    };
    loop.defer([step] { (*step)(); });
}

// Loads the remaining items at once, from within a const lookup, hence the const_cast.
// loadingItems_ and loading_ are left alone, since the loop or turn that started the queue still
// has to close it.
void AssetManager::finishLoading() const {
    // The queue's own turns find nothing left and end it as usual (progress 1 included).
    auto* self = const_cast<AssetManager*>(this);
    while (self->loaded_ < self->loadingItems_.size()) {
        self->load(self->loadingItems_[self->loaded_]);
        ++self->loaded_;
    }
}

// Single pictures win over atlas regions of the same name, and atlases are asked in map order. The
// retry relies on canFinish() answering false once nothing is left to load; otherwise an unknown
// name would recurse forever.
TexturePtr AssetManager::texture(const std::string& name) const {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    for (auto& [n, atlas] : atlases_)
        if (auto tex = atlas->texture(name)) return tex;
    if (canFinish()) {
        finishLoading();
        return texture(name);
    }
    return nullptr;
}

// The map gives each name once, sorted as text: "run_10" comes before "run_2", so frame numbers
// keep their order only when padded with zeros.
std::vector<TexturePtr> AssetManager::textures(const std::string& prefix) const {
    if (canFinish()) finishLoading();
    std::map<std::string, TexturePtr> found;
    for (auto& [n, atlas] : atlases_)
        for (auto& name : atlas->names(prefix)) found.emplace(name, atlas->texture(name));
    for (auto& [n, tex] : textures_)
        if (n.starts_with(prefix)) found.emplace(n, tex);
    std::vector<TexturePtr> out;
    for (auto& [n, tex] : found) out.push_back(tex);
    return out;
}

// Answers the entry of `name`, finishing a queue still loading when it is not there yet.
template <class Map>
auto AssetManager::lookUp(const Map& map, const std::string& name) const -> const typename Map::mapped_type* {
    // The answer points into the map itself, so it must not be used after purge().
    auto it = map.find(name);
    if (it == map.end() && canFinish()) {
        finishLoading();
        it = map.find(name);
    }
    return it == map.end() ? nullptr : &it->second;
}

TextureAtlasPtr AssetManager::atlas(const std::string& name) const {
    const auto* found = lookUp(atlases_, name);
    return found ? *found : nullptr;
}

BitmapFontPtr AssetManager::font(const std::string& name) const {
    const auto* found = lookUp(fonts2_, name);
    return found ? *found : nullptr;
}

const SoundAsset* AssetManager::sound(const std::string& name) const { return lookUp(sounds_, name); }

const std::string* AssetManager::xml(const std::string& name) const { return lookUp(xml_, name); }

const std::string* AssetManager::json(const std::string& name) const { return lookUp(json_, name); }

void AssetManager::purge() {
    textures_.clear();
    atlases_.clear();
    fonts2_.clear();
    sounds_.clear();
    xml_.clear();
    json_.clear();
    errors_.clear();
    // Dropping a future from std::async waits for its task, so this blocks until the decodes still
    // running are done.
    decoding_.clear();
}

}  // namespace vindel::platform::display
