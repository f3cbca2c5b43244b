#pragma once
// Loads named assets from files and answers them by name.
//
// enqueue() adds files (under a given name, or their base name) and folders (every file, under its
// base name). loadQueue() loads images first, then atlases (XML with an <atlas> root, over the
// image named by its "image" attribute), then bitmap fonts (XML with a <font> root; registered under
// their page name; the page is a loose image or an atlas region of that name), then the rest: other
// XML and JSON as text, sounds (.wav, .ogg, .mp3) as path + bytes. Progress goes from 0 to 1 and
// reports 1 exactly once, after the last file. Files that fail are skipped and listed in errors().
//
// PNG files start decoding on worker threads as soon as they are queued (and atlas or font pages
// named only by their XML, when the queue starts loading), so the decoding runs beside whatever
// the loop does meanwhile; loading an image then takes its decoded pixels. A lookup that misses
// while a queue is still loading finishes that queue first, so what is loaded after the first
// screen shows is never missed by an early lookup.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/BitmapFont.h"
#include "platform/display/TextureAtlas.h"
#include "platform/events/EventDispatcher.h"

namespace vindel::platform::runtime {
class EventLoop;
}

namespace vindel::platform::display {

class FontRegistry;

struct SoundAsset {
    std::filesystem::path path;
    std::vector<std::uint8_t> bytes;
};

class AssetManager : public events::EventDispatcher {
public:
    explicit AssetManager(FontRegistry* fonts = nullptr);  // nullptr = FontRegistry::global()
    ~AssetManager() override;

    void enqueue(const std::filesystem::path& fileOrFolder);
    void enqueue(std::string name, const std::filesystem::path& file);
    std::size_t numQueuedAssets() const { return queue_.size(); }

    // Loads everything queued now, reporting progress after each file.
    void loadQueue(const std::function<void(double ratio)>& onProgress = {});
    // Loads one file per loop turn (deferred), reporting progress after each.
    void loadQueue(runtime::EventLoop& loop, std::function<void(double ratio)> onProgress);
    bool isLoading() const { return loading_; }

    TexturePtr texture(const std::string& name) const;  // a loose image or any atlas region
    std::vector<TexturePtr> textures(const std::string& prefix) const;
    TextureAtlasPtr atlas(const std::string& name) const;
    BitmapFontPtr font(const std::string& name) const;
    const SoundAsset* sound(const std::string& name) const;
    const std::string* xml(const std::string& name) const;
    const std::string* json(const std::string& name) const;

    void addTexture(const std::string& name, TexturePtr texture) { textures_[name] = std::move(texture); }
    void addAtlas(const std::string& name, TextureAtlasPtr atlas) { atlases_[name] = std::move(atlas); }

    const std::vector<std::string>& errors() const { return errors_; }
    void purge();

private:
    // Queue order: the items that need no picture first, while the pictures decode on their
    // threads; then images before the atlases over them, atlases before fonts whose pages are regions.
    enum class Kind { Xml, Json, Sound, Other, Image, Atlas, Font };
    struct Decoded {
        std::optional<render::Bitmap> pixels;
        std::string error;
    };
    struct Ahead {
        std::future<Decoded> result;
        std::optional<std::pair<int, int>> cachedSize;  // its kept pixels are there: their size
    };
    struct Item {
        std::string name;
        std::filesystem::path file;
        Kind kind;
        std::string text;  // XML kinds: the contents, read when sorting
    };
    void prepare();
    void load(Item& item);
    void decodeAhead(const std::filesystem::path& png);
    TexturePtr takeTexture(const std::filesystem::path& png, std::string* error);
    void finishLoading() const;  // a lookup missed while loading
    bool canFinish() const { return loading_ && !inLoad_ && loaded_ < loadingItems_.size(); }
    template <class Map>
    auto lookUp(const Map& map, const std::string& name) const -> const typename Map::mapped_type*;

    FontRegistry* fonts_;
    std::vector<Item> queue_;
    std::vector<Item> loadingItems_;
    std::size_t loaded_ = 0;
    bool loading_ = false;
    bool inLoad_ = false;
    std::map<std::string, TexturePtr> textures_;
    std::map<std::string, TextureAtlasPtr> atlases_;
    std::map<std::string, BitmapFontPtr> fonts2_;
    std::map<std::string, SoundAsset> sounds_;
    std::map<std::string, std::string> xml_, json_;
    std::vector<std::string> errors_;
    std::map<std::filesystem::path, Ahead> decoding_;
};

}  // namespace vindel::platform::display
