#pragma once
// Skins chosen by a state name: a picture per state, given to an existing image (resized to the
// new picture) or to a new one. A state without a picture gives nothing.

#include <map>
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"

namespace vindel::brevio::skins {

class ImageTypeSelector {
public:
    void setValueForState(platform::display::TexturePtr texture, const std::string& state) {
        values_[state] = std::move(texture);
    }
    platform::display::TexturePtr valueForState(const std::string& state) const {
        auto it = values_.find(state);
        return it == values_.end() ? nullptr : it->second;
    }
    // Re-skins `old` when given (answers null then), else answers a new image; null for no picture.
    std::unique_ptr<platform::display::Image> updateValue(platform::display::Image* old, const std::string& state) const {
        auto texture = valueForState(state);
        if (!texture) return nullptr;
        if (old) {
            old->setTexture(texture);
            old->readjustSize();
            return nullptr;
        }
        return std::make_unique<platform::display::Image>(texture);
    }

private:
    std::map<std::string, platform::display::TexturePtr> values_;
};

class Scale9TypeSelector {
public:
    void setValueForState(platform::display::Scale9Textures textures, const std::string& state) {
        values_[state] = std::move(textures);
    }
    const platform::display::Scale9Textures* valueForState(const std::string& state) const {
        auto it = values_.find(state);
        return it == values_.end() || !it->second.texture ? nullptr : &it->second;
    }
    std::unique_ptr<platform::display::Scale9Image> updateValue(platform::display::Scale9Image* old,
                                                                const std::string& state) const {
        const auto* textures = valueForState(state);
        if (!textures) return nullptr;
        if (old) {
            old->setTextures(*textures);
            return nullptr;
        }
        return std::make_unique<platform::display::Scale9Image>(*textures);
    }

private:
    std::map<std::string, platform::display::Scale9Textures> values_;
};

}  // namespace vindel::brevio::skins
