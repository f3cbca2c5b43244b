/*
 * Shows one image whose texture follows a signal level. Setters store the new state and invalidate
 * the data flag; draw() then picks the texture and takes the image's size as the panel's own.
 */
#include "app/view/panels/ConnectivityIndicatorPanel.h"

namespace vindel::view::panels {

void ConnectivityIndicatorPanel::setIntensity(int level) {
    if (level == intensity_) return;
    intensity_ = level;
    invalidate(INVALIDATION_FLAG_DATA);
}

void ConnectivityIndicatorPanel::setIndicator(std::unique_ptr<platform::display::Image> image) {
    // Only an image already handed to the display list is removed here; one still pending is freed
    // by the assignment below.
    if (indicator_ && !pendingIndicator_ && indicator_->parent() == this)
        removeChild(*indicator_, platform::display::Dispose::Yes);
    pendingIndicator_ = std::move(image);
    indicator_ = pendingIndicator_.get();
    if (indicator_ && isInitialized()) addChild(std::move(pendingIndicator_));
    invalidate(INVALIDATION_FLAG_DATA);
}

void ConnectivityIndicatorPanel::initialize() {
    if (pendingIndicator_) addChild(std::move(pendingIndicator_));
}

void ConnectivityIndicatorPanel::draw() {
    if (isInvalid(INVALIDATION_FLAG_DATA) && indicator_ && !intensityTextures.empty()) {
        // Out-of-range levels use the nearest texture: with four textures, 7 gives index 3 and -2
        // gives 0.
        const auto i = static_cast<std::size_t>(std::clamp(intensity_, 0, static_cast<int>(intensityTextures.size()) - 1));
        if (intensityTextures[i] && intensityTextures[i] != indicator_->texture()) {
            indicator_->setTexture(intensityTextures[i]);
            indicator_->readjustSize();
        }
    }
    if (indicator_) setSizeInternal(indicator_->width(), indicator_->height(), Invalidate::No);
}

}  // namespace vindel::view::panels
