/*
 * Stacks sky, haze, ground and weather as children sized from the view, and drives them with
 * delayed calls, tweens and skeleton animations. draw() sizes before it lays out, and the first
 * layout records the ground's rest position from which applyLevel() works out each depth.
 * activate() starts three chains: sky phases, cloud passes and the rain timer. The timer merely
 * sets willRain_; the end of a cloud pass reads it and either starts the rain or schedules the
 * next pass, so clouds and rain take turns.
 */
#include "app/view/backgrounds/LoginBackground.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <random>

#include "app/control/util/DeviceServices.h"
#include "app/base/EventPayload.h"
#include "app/model/Constants.h"
#include "app/view/AmbientJuggler.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TiledImage.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace vindel::view::backgrounds {

using model::Constants;
using platform::display::Quad;
using platform::skeleton::SkeletonAnimation;

namespace {
constexpr double kLevelTweenSeconds = 0.4;

std::string animationName(const platform::events::Event& e) {
    if (const auto* s = mediator::payloadAs<std::string>(e.data)) return *s;
    return {};
}
}  // namespace

// Hour 0 falls through to the night colour together with 19 to 23, and so does a value outside the
// day.
std::uint32_t LoginBackground::colorOfHour(int hour) {
    if (hour >= 1 && hour <= 6) return COLOR_MORNING;
    if (hour >= 7 && hour <= 12) return COLOR_NOON;
    if (hour >= 13 && hour <= 18) return COLOR_AFTERNOON;
    return COLOR_NIGHT;
}

// The current colour comes last, so a full turn of the list ends where it began: hour 8 is noon
// and gives afternoon, night, morning, noon.
std::array<std::uint32_t, 4> LoginBackground::phaseOrderOfHour(int hour) {
    switch (colorOfHour(hour)) {
        case COLOR_MORNING: return {COLOR_NOON, COLOR_AFTERNOON, COLOR_NIGHT, COLOR_MORNING};
        case COLOR_NOON: return {COLOR_AFTERNOON, COLOR_NIGHT, COLOR_MORNING, COLOR_NOON};
        case COLOR_AFTERNOON: return {COLOR_NIGHT, COLOR_MORNING, COLOR_NOON, COLOR_AFTERNOON};
        default: return {COLOR_MORNING, COLOR_NOON, COLOR_AFTERNOON, COLOR_NIGHT};
    }
}

LoginBackground::LoginBackground(std::shared_ptr<const control::util::DeviceServices> devices)
    : devices_(std::move(devices)) {}
LoginBackground::~LoginBackground() = default;

// ---- Building -----------------------------------------------------------------------------------

void LoginBackground::initialize() {
    // Children are added from back to front, so this order is the drawing order. Each part is made
    // only when missing; the ground strips, clouds and rain also need their texture or data set
    // beforehand.
    const std::uint32_t color = currentColor();
    if (!sky_) {
        sky_ = &addChild(std::make_unique<Quad>(1, 1, color));
        sky_->setTouchable(false);
    }
    if (!gradient_) {
        gradient_ = &addChild(std::make_unique<Quad>(1, 1, 0xFFFFFF));
        gradient_->setVertexAlpha(Quad::TopLeft, 0);
        gradient_->setVertexAlpha(Quad::TopRight, 0);
        gradient_->setTouchable(false);
    }
    if (!groundFill_) {
        groundFill_ = &addChild(std::make_unique<Quad>(1, 1, GROUND_FILL_COLOR));
        groundFill_->setBlendMode(platform::display::BlendMode::None);
        groundFill_->setTouchable(false);
    }
    if (!grounds_ && groundTexture) {
        grounds_ = &addChild(std::make_unique<platform::display::DisplayObjectContainer>());
        grounds_->setTouchable(false);
        groundBack_ = &grounds_->addChild(std::make_unique<platform::display::TiledImage>(groundTexture, 1, 1));
        groundFront_ = &grounds_->addChild(std::make_unique<platform::display::TiledImage>(groundTexture, 1, 1));
        for (auto* strip : {groundBack_, groundFront_}) strip->setSmoothing(false);
        if (groundBackFilter) groundBack_->setFilter(groundBackFilter);
        if (groundFrontFilter) groundFront_->setFilter(groundFrontFilter);
    }
    if (!clouds_ && cloudsData) {
        clouds_ = &addChild(std::make_unique<SkeletonAnimation>(cloudsData));
        // Stays hidden until startClouds() shows it; the rain likewise waits for the end of a
        // cloud pass.
        clouds_->setVisible(false);
        clouds_->setTouchable(false);
    }
    if (!rain_ && rainData) {
        rain_ = &addChild(std::make_unique<SkeletonAnimation>(rainData));
        rain_->setVisible(false);
        rain_->setTouchable(false);
    }
}

void LoginBackground::draw() {
    const double w = needsWidth() ? (stage() ? stage()->stageWidth() : 0) : explicitWidth();
    const double h = needsHeight() ? (stage() ? stage()->stageHeight() : 0) : explicitHeight();
    setSizeInternal(w, h, Invalidate::No);
    const bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    if (sizeInvalid) resize();
    if (sizeInvalid || isInvalid(INVALIDATION_FLAG_LAYOUT)) layout();
    // Flattening waits for the first sizing and layout, since the strips are created at size 1 by
    // 1.
    if (!flattenedOnce_ && grounds_) {
        grounds_->flatten();
        flattenedOnce_ = true;
    }
}

void LoginBackground::resize() {
    const double W = actualWidth(), H = actualHeight();
    sky_->setSize(W, H);
    gradient_->setSize(W, std::round(0.4 * H));
    // Only the width changes here; layout() sets the height once it knows the ground's lower edge.
    groundFill_->setSize(W, groundFill_->localBounds().height);
    sizeStrips();
    for (auto* anim : {clouds_, rain_}) {
        if (!anim) continue;
        anim->setScaleX(W / Constants::STAGE_WIDTH);
        anim->setScaleY(H / 600.0);
    }
}

// Five tiles across the view for the back strip, three for the front one.
void LoginBackground::sizeStrips() {
    if (!grounds_ || !groundTexture || groundTexture->width() <= 0) return;
    const double W = actualWidth();
    const double texW = groundTexture->width(), texH = groundTexture->height();
    // With W = 1000 and a texture 400 wide the scale is 0.5, so five tiles of 200 cover the strip;
    // the height follows the same scale.
    groundBack_->setTileScale(W / 5 / texW);
    groundBack_->setSize(W, texH * groundBack_->tileScale());
    groundFront_->setTileScale(W / 3 / texW);
    groundFront_->setSize(W, texH * groundFront_->tileScale());
}

void LoginBackground::layout() {
    const double W = actualWidth(), H = actualHeight();
    double lowerEdge = std::round(0.64 * H);
    if (grounds_) {
        groundFront_->setY(20);
        const auto local = grounds_->localBounds();
        // The centre pivot makes a zoom grow the strips evenly around their middle. y therefore
        // names the centre, and half the height is added to keep the top edge at 30% of the view.
        grounds_->setPivot(local.width / 2, local.height / 2);
        grounds_->setX(W / 2);
        grounds_->setY(std::round(0.3 * H) + local.height / 2);
        if (!hasRestPosition_) {
            // Taken once, at the first layout; applyLevel() multiplies this y by the level's
            // factor.
            originalGroundY_ = grounds_->y();
            hasRestPosition_ = true;
        }
        lowerEdge = grounds_->y() + grounds_->height() / 2;
    }
    groundFill_->setY(lowerEdge);
    // Clamped so that a ground reaching below the view gives a fill of height 0, not a negative
    // one.
    groundFill_->setSize(W, std::max(0.0, H - lowerEdge));
}

void LoginBackground::render(platform::display::Painter& painter, double parentAlpha) {
    // After a texture loss a scale above 1 is first set back to 1, and that pass draws nothing. A
    // pass that finds it at 1 draws the ground, and only then clears the flag and brings back the
    // level's scale.
    if (groundsScaleInvalid_ && grounds_) {
        if (grounds_->scaleX() > 1) {
            grounds_->setScale(1);
            return;
        }
        Canvas::render(painter, parentAlpha);
        groundsScaleInvalid_ = false;
        grounds_->setScale(currentGroundScale_);
        return;
    }
    Canvas::render(painter, parentAlpha);
}

void LoginBackground::onLostContextTexturesRestoredEvent() {
    if (!grounds_) return;
    // Filters and the flattened strips are rebuilt at scale 1; render() restores the level's scale
    // after drawing once.
    grounds_->setScale(1);
    for (auto* strip : {groundBack_, groundFront_}) strip->refreshFilter();
    sizeStrips();
    grounds_->unflatten();
    grounds_->flatten();
    groundsScaleInvalid_ = true;
}

void LoginBackground::listenForRestoredTextures(platform::events::EventDispatcher& source) {
    texturesRestored_ = source.on(platform::display::DisplayEvents::TEXTURES_RESTORED,
                                  [this](platform::events::Event&) { onLostContextTexturesRestoredEvent(); });
}

// ---- Levels -------------------------------------------------------------------------------------

void LoginBackground::navigateTo(int index, Animate animate) {
    if (!grounds_) return;
    // A level outside 1 to 3 becomes 1, whereas the next and previous steps stop at the ends: next
    // from 3 stays at 3.
    index_ = index >= 1 && index <= 3 ? index : 1;
    applyLevel(index_, animate == Animate::Yes);
}

void LoginBackground::navigateNext() { navigateTo(std::min(index_ + 1, 3), Animate::Yes); }
void LoginBackground::navigatePrevious() { navigateTo(std::max(index_ - 1, 1), Animate::Yes); }

void LoginBackground::applyLevel(int level, bool animate) {
    double scale = 1, factor = 1;
    if (level == 2) scale = 1.4, factor = 1.2;
    else if (level == 3) scale = 3, factor = 1.6;
    // A rest position of 300 gives 360 at level 2 and 480 at level 3, so the ground sinks as it
    // grows.
    const double y = originalGroundY_ * factor;
    currentGroundScale_ = scale;
    auto* j = clock();
    if (animate && j) {
        // Drops a running zoom first, or two tweens would set the same scale and y.
        j->removeTweens(grounds_);
        j->tween(*grounds_, kLevelTweenSeconds).scaleTo(scale).animate("y", y);
    } else {
        grounds_->setScale(scale);
        grounds_->setY(y);
    }
}

// ---- Activation ---------------------------------------------------------------------------------

void LoginBackground::activate() {
    if (auto* j = clock()) {
        // The call object is kept over a deactivation and added again here; the contains() test
        // keeps a second activation from adding it twice.
        if (!timeChangeCall_) {
            timeChangeCall_ = j->repeatCall([this] { nextPhase(); }, Constants::TIME_CHANGE_DURACTION, 0, this);
        } else if (!j->contains(timeChangeCall_.get())) {
            j->add(timeChangeCall_);
        }
    }
    startClouds();
    resetRainTimer();
}

void LoginBackground::deactivate() {
    // The phase call is only taken off the clock, while the weather calls are discarded, since the
    // weather starts afresh on activation.
    if (auto* j = clock(); j && timeChangeCall_) j->remove(timeChangeCall_.get());
    cancel(startRainCall_);
    cancel(nextCloudsCall_);
    cancel(stopRainCall_);
    hideClouds();
    hideRain();
}

void LoginBackground::cancel(std::shared_ptr<platform::display::DelayedCall>& call) {
    if (!call) return;
    if (auto* j = clock()) j->remove(call.get());
    call->cancel();
    call.reset();
}

// ---- Sky ----------------------------------------------------------------------------------------

std::uint32_t LoginBackground::currentColor() {
    // Also refills timeOrder_ from the same hour, so the phases continue from the colour returned.
    const int hour = devices_->localHour();
    const auto order = phaseOrderOfHour(hour);
    timeOrder_.assign(order.begin(), order.end());
    return colorOfHour(hour);
}

// During a cross-fade this is still the old colour; the quad takes the new one when the fade ends.
std::uint32_t LoginBackground::skyColor() const { return sky_ ? sky_->color() : colorOfHour(devices_->localHour()); }

void LoginBackground::nextPhase() {
    if (timeOrder_.empty()) return;
    const std::uint32_t color = timeOrder_.front();
    // The colour taken goes to the back, so the list turns endlessly: afternoon, night, morning,
    // noon becomes night, morning, noon, afternoon.
    timeOrder_.erase(timeOrder_.begin());
    timeOrder_.push_back(color);
    crossFadeSky(color);
}

void LoginBackground::crossFadeSky(std::uint32_t color) {
    auto* j = clock();
    if (!sky_) return;
    if (!j) {
        sky_->setColor(color);
        return;
    }
    std::unique_ptr<Quad> made;
    if (!rectPool_.empty()) {
        made = std::move(rectPool_.back());
        rectPool_.pop_back();
    } else {
        made = std::make_unique<Quad>(1, 1);
    }
    // A pooled rectangle takes the present size: the view may have been resized since.
    made->setSize(actualWidth(), actualHeight());
    made->setColor(color);
    made->setAlpha(1);
    made->setTouchable(false);
    const int skyIndex = childIndex(*sky_);
    // Inserted at the sky's own index, the rectangle lands directly beneath it, and fading the sky
    // out uncovers the new colour.
    Quad* rect = &addChildAt(std::move(made), static_cast<std::size_t>(std::max(0, skyIndex)));
    j->removeTweens(sky_);
    j->tween(*sky_, PHASE_FADE_SECONDS).fadeTo(0).onComplete([this, rect, color] {
        // The sky takes the colour and full alpha while the rectangle still shows it, so removing
        // the rectangle changes nothing on screen.
        sky_->setColor(color);
        sky_->setAlpha(1);
        if (rect->parent() == this) {
            auto back = removeChild(*rect);
            rectPool_.push_back(std::unique_ptr<Quad>(static_cast<Quad*>(back.release())));
        }
    });
}

void LoginBackground::showDarkenSky() {
    if (auto* j = clock(); j && timeChangeCall_) j->remove(timeChangeCall_.get());
    crossFadeSky(COLOR_RAIN);
}

void LoginBackground::hideDarkenSky() {
    // The sky keeps its present colour until the resumed phase call next fires.
    if (auto* j = clock(); j && timeChangeCall_ && !j->contains(timeChangeCall_.get())) j->add(timeChangeCall_);
}

// ---- Weather ------------------------------------------------------------------------------------

// Clouds and rain are the login's idle weather: they run on the stage's ambient clock (a clock given
// to the background drives them as it drives the rest).
platform::display::Juggler* LoginBackground::weatherClock() const {
    if (juggler) return juggler;
    auto* s = stage();
    return s ? &AmbientJuggler::forStage(*s) : nullptr;
}

void LoginBackground::startClouds() {
    auto* j = clock();
    if (!clouds_ || !j) return;
    // A direct call may arrive while the next pass is still scheduled; cancelling that one
    // prevents a second start.
    cancel(nextCloudsCall_);
    clouds_->setVisible(true);
    clouds_->state().setTimeScale(Constants::CLOUDS_SPEED);
    clouds_->state().setAnimation(0, "intro", platform::skeleton::Loop::Once);
    if (auto* w = weatherClock()) w->add(*clouds_);
    cloudsWatch_ = clouds_->on(SkeletonAnimation::ANIMATION_COMPLETE, [this](platform::events::Event& e) {
        if (animationName(e) == "intro") onCloudsComplete();
    });
}

void LoginBackground::onCloudsComplete() {
    auto* j = clock();
    if (!j) return;
    // No next cloud pass is scheduled in this branch, as onRainOutComplete() starts it after the
    // rain.
    if (willRain_ && rain_) {
        willRain_ = false;
        hideClouds();
        rain_->setVisible(true);
        rain_->state().setAnimation(0, "intro", platform::skeleton::Loop::Once);
        // Queued behind the intro on the same track; it repeats until stopRain() replaces it or
        // hideRain() clears the track.
        rain_->state().addAnimation(0, "loop", platform::skeleton::Loop::Forever);
        if (auto* w = weatherClock()) w->add(*rain_);
        cancel(stopRainCall_);
        stopRainCall_ = j->delayCall([this] { stopRain(); }, devices_->random(Constants::RAIN_MAX_INTERVAL) + 60, this);
        return;
    }
    cloudsWatch_.reset();
    cancel(nextCloudsCall_);
    nextCloudsCall_ = j->delayCall([this] { startClouds(); }, devices_->random(Constants::CLOUDS_MAX_RANDOM_DELAY), this);
}

void LoginBackground::resetRainTimer() {
    auto* j = clock();
    if (!j) return;
    cancel(startRainCall_);
    startRainCall_ = j->delayCall([this] { startRain(); }, devices_->random(Constants::RAIN_MAX_INTERVAL) + 60, this);
}

// Only a decision: the rain itself waits for the end of a cloud pass.
void LoginBackground::startRain() { willRain_ = devices_->random(400) > 200; }

void LoginBackground::stopRain() {
    willRain_ = false;
    stopRainCall_.reset();
    auto* w = weatherClock();
    // Rain that is not on the weather clock is not playing, so there is no "out" to run.
    if (!rain_ || !w || !w->contains(rain_)) return;
    rain_->state().setAnimation(0, "out", platform::skeleton::Loop::Once);
    rainWatch_ = rain_->on(SkeletonAnimation::ANIMATION_COMPLETE, [this](platform::events::Event& e) {
        if (animationName(e) == "out") onRainOutComplete();
    });
}

void LoginBackground::onRainOutComplete() {
    hideRain();
    startClouds();
    resetRainTimer();
}

void LoginBackground::hideClouds() {
    if (!clouds_) return;
    clouds_->setVisible(false);
    cloudsWatch_.reset();
    clouds_->state().clearTracks();
    if (auto* w = weatherClock()) w->remove(clouds_);
}

void LoginBackground::hideRain() {
    if (!rain_) return;
    rain_->setVisible(false);
    rainWatch_.reset();
    rain_->state().clearTracks();
    if (auto* w = weatherClock()) w->remove(rain_);
}

bool LoginBackground::isRaining() const { return rain_ && rain_->visible(); }
bool LoginBackground::areCloudsShowing() const { return clouds_ && clouds_->visible(); }

void LoginBackground::dispose() {
    if (isDisposed()) return;
    // The delayed calls and the sky tween capture this object, so they come off the clock before
    // the base class is disposed.
    if (auto* j = clock()) {
        if (timeChangeCall_) j->remove(timeChangeCall_.get());
        for (auto* anim : {clouds_, rain_})
            if (anim) j->remove(anim);
        if (sky_) j->removeTweens(sky_);
        if (grounds_) j->removeTweens(grounds_);
    }
    timeChangeCall_.reset();
    cancel(startRainCall_);
    cancel(nextCloudsCall_);
    cancel(stopRainCall_);
    cloudsWatch_.reset();
    rainWatch_.reset();
    rectPool_.clear();
    timeOrder_.clear();
    Canvas::dispose();
}

}  // namespace vindel::view::backgrounds
