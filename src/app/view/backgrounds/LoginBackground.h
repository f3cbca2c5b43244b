#pragma once
// The animated landscape behind the login screen and the first menu screens: a sky whose colour
// follows the local hour and then moves to the next phase every 60 s (0.5 s cross-fade), a white
// haze at the top, two tinted ground strips that zoom in with the menu depth, a ground fill below
// them, drifting clouds and rain that comes at random.
//
// Weather while active: cloud pass ("intro" at time scale 0.7) -> pause of random(15) s -> next
// pass; the rain timer (60 to 180 s) draws rain with even odds, which then starts at the end of the
// running pass, plays "intro" and "loop" for 60 to 180 s and ends with "out"; then a cloud pass
// and a new rain timer. Deactivation stops the phases, the weather and every pending call.
//
// Everything runs on the frame clock. The level applied by navigateTo() is recorded, so
// navigateNext()/navigatePrevious() step from the level shown.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/view/backgrounds/AbstractBackground.h"
#include "platform/display/Texture.h"
#include "platform/events/Subscription.h"

namespace vindel::platform::display {
class ColorMatrixFilter;
class DelayedCall;
class Quad;
class TiledImage;
}  // namespace vindel::platform::display
namespace vindel::platform::skeleton {
class SkeletonAnimation;
class SkeletonData;
}  // namespace vindel::platform::skeleton

namespace vindel::control::util { struct DeviceServices; }

namespace vindel::view::backgrounds {

class LoginBackground : public AbstractBackground {
public:
    static constexpr std::uint32_t COLOR_MORNING = 0x7BCFFF;
    static constexpr std::uint32_t COLOR_NOON = 0x008ADD;
    static constexpr std::uint32_t COLOR_AFTERNOON = 0xE7A23B;
    static constexpr std::uint32_t COLOR_NIGHT = 0x190F62;
    static constexpr std::uint32_t COLOR_RAIN = 0x333333;
    static constexpr std::uint32_t GROUND_FILL_COLOR = 0xADEA9B;
    static constexpr double PHASE_FADE_SECONDS = 0.5;


    // The sky colour of an hour, and the phase colours that follow it, next first.
    static std::uint32_t colorOfHour(int hour);
    static std::array<std::uint32_t, 4> phaseOrderOfHour(int hour);

    // The sky follows the devices' local hour; the weather's pauses and rain are its random numbers.
    explicit LoginBackground(std::shared_ptr<const control::util::DeviceServices> devices);
    ~LoginBackground() override;

    // ---- Skins (set by the theme before initialisation) -------------------------------------
    std::shared_ptr<const platform::display::ColorMatrixFilter> groundBackFilter;
    std::shared_ptr<const platform::display::ColorMatrixFilter> groundFrontFilter;
    platform::display::TexturePtr groundTexture;
    platform::display::TexturePtr cloudsTexture;
    platform::display::TexturePtr rainTexture;
    std::shared_ptr<const platform::skeleton::SkeletonData> cloudsData;  // over cloudsTexture
    std::shared_ptr<const platform::skeleton::SkeletonData> rainData;    // over rainTexture

    void navigateNext() override;
    void navigatePrevious() override;
    void navigateTo(int index, Animate animate) override final;
    void activate() override;
    void deactivate() override;

    platform::display::Juggler* weatherClock() const;
    void startClouds();
    void resetRainTimer();
    void startRain();
    void stopRain();
    void showDarkenSky();
    void hideDarkenSky();
    // After a lost graphics context: one frame with the ground at scale 1, then back.
    void onLostContextTexturesRestoredEvent();
    // Runs onLostContextTexturesRestoredEvent() on each "texturesRestored" notice of `source` (the
    // stage), for as long as this background lives.
    void listenForRestoredTextures(platform::events::EventDispatcher& source);

    // ---- State, for the owner and tests -----------------------------------------------------
    std::uint32_t skyColor() const;
    const std::vector<std::uint32_t>& timeOrder() const { return timeOrder_; }
    int level() const { return index_; }
    double currentGroundScale() const { return currentGroundScale_; }
    double originalGroundY() const { return originalGroundY_; }
    bool willRain() const { return willRain_; }
    bool isRaining() const;
    bool areCloudsShowing() const;
    platform::display::DisplayObjectContainer* grounds() const { return grounds_; }
    platform::skeleton::SkeletonAnimation* clouds() const { return clouds_; }
    platform::skeleton::SkeletonAnimation* rain() const { return rain_; }
    void dispose() override;

protected:
    void initialize() override;
    void draw() override;
    void render(platform::display::Painter& painter, double parentAlpha) override;

private:
    std::shared_ptr<const control::util::DeviceServices> devices_;
    void resize();
    void sizeStrips();
    void layout();
    void applyLevel(int level, bool animate);
    void nextPhase();
    void crossFadeSky(std::uint32_t color);
    void onCloudsComplete();
    void onRainOutComplete();
    void hideClouds();
    void hideRain();
    void cancel(std::shared_ptr<platform::display::DelayedCall>& call);
    std::uint32_t currentColor();

    platform::display::Quad* sky_ = nullptr;
    platform::display::Quad* gradient_ = nullptr;
    platform::display::Quad* groundFill_ = nullptr;
    platform::display::DisplayObjectContainer* grounds_ = nullptr;
    platform::display::TiledImage* groundBack_ = nullptr;
    platform::display::TiledImage* groundFront_ = nullptr;
    platform::skeleton::SkeletonAnimation* clouds_ = nullptr;
    platform::skeleton::SkeletonAnimation* rain_ = nullptr;
    std::vector<std::unique_ptr<platform::display::Quad>> rectPool_;

    std::vector<std::uint32_t> timeOrder_;
    std::shared_ptr<platform::display::DelayedCall> timeChangeCall_;
    std::shared_ptr<platform::display::DelayedCall> startRainCall_;
    std::shared_ptr<platform::display::DelayedCall> nextCloudsCall_;
    std::shared_ptr<platform::display::DelayedCall> stopRainCall_;
    bool willRain_ = false;
    bool rainEnding_ = false;
    int index_ = 1;
    double originalGroundY_ = 0;
    bool hasRestPosition_ = false;
    double currentGroundScale_ = 1;
    bool groundsScaleInvalid_ = false;
    bool flattenedOnce_ = false;
    platform::events::Subscription cloudsWatch_, rainWatch_, texturesRestored_;
};

}  // namespace vindel::view::backgrounds
