/*
 * Turns an achievement record into a tile in two steps: refreshData() reduces it to an item type,
 * a skin name, a state and a branch type, and refreshSkin() applies these to the pictures and the
 * bird. createParts() must have run first, because refreshSkin() uses the info button without a
 * check. The bird is animated by one of two jugglers, the stage's own or the ambient one, and
 * setBirdOnClock() is the place that moves it between them. Delayed calls on the stage's juggler
 * vary the idle loop and end the answer to a tap, so dispose() has to take them off while the
 * stage can still be reached.
 */
#include "app/view/renderers/AppAchievementItemRenderer.h"

#include <random>

#include "app/business/service/vo/apps/achievements/AchievementVO.h"
#include "app/error/ErrorCodes.h"
#include "app/error/VDLError.h"
#include "app/control/event/AppEvent.h"
#include "app/model/Model.h"
#include "app/view/AmbientJuggler.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/List.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace vindel::view::renderers {

using business::service::vo::apps::achievements::AchievementVO;
using control::error::ErrorCodes;
using control::error::ItemRendererError;
using control::error::VDLError;
using platform::controls::Button;
namespace ControlEvents = platform::controls::ControlEvents;
using platform::display::DisplayObject;
using platform::skeleton::SkeletonAnimation;

namespace {
// Registers once, during static initialisation; the constructor mentions the constant only so that
// it counts as used.
const bool kIdentityRegistered = [] {
    platform::controls::registerItemIdentity<AchievementVO>();
    return true;
}();

// A refresh failure that is already the type error passes on as it is.
struct TypeError : VDLError {
    using VDLError::VDLError;
};
}  // namespace

// Both bounds are included and lo must not exceed hi. The engine is seeded on the first call and
// then shared by every caller of this default.
std::function<int(int, int)> AppAchievementItemRenderer::random = [](int lo, int hi) {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(lo, hi)(engine);
};

// A negative id matches neither padded range and comes out as plain text, -1 as "-1".
std::string AppAchievementItemRenderer::skinNameOf(int typeId) {
    if (typeId >= 0 && typeId < 10) return "00" + std::to_string(typeId);
    if (typeId >= 10 && typeId < 100) return "0" + std::to_string(typeId);
    return std::to_string(typeId);
}

// Index 0 has its own picture and the later ones repeat B, C, D, E: index 4 gives E and index 5
// gives B again. The last item gets a "b" appended, which spells the _FINAL constants: index 5 of
// 6 is "tipo_b" + "b" = "tipo_bb". A count of 0 means the length is unknown, and no item is then
// treated as last.
std::string AppAchievementItemRenderer::branchTypeOf(int index, std::size_t count) {
    const bool last = count > 0 && index == static_cast<int>(count) - 1;
    std::string type;
    if (index <= 0) type = BG_TYPE_A;
    else switch (index % 4) {
            case 1: type = BG_TYPE_B; break;
            case 2: type = BG_TYPE_C; break;
            case 3: type = BG_TYPE_D; break;
            default: type = BG_TYPE_E; break;
        }
    return last ? type + "b" : type;
}

AppAchievementItemRenderer::AppAchievementItemRenderer() : RecordItemRenderer(UNPLACED) { (void)kIdentityRegistered; }

AppAchievementItemRenderer::~AppAchievementItemRenderer() = default;

void AppAchievementItemRenderer::setOwner(platform::controls::List* owner) {
    if (owner_ == owner) return;
    owner_ = owner;
    // The branch type depends on the length of the owner's data provider, so a new owner calls for
    // a data refresh even when the record stays the same.
    invalidate(INVALIDATION_FLAG_DATA);
}

void AppAchievementItemRenderer::setItemSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    invalidate(INVALIDATION_FLAG_SELECTED);
    dispatchEventWith(ControlEvents::CHANGE);
}

// Looks at both jugglers, as a bird answering a tap is on the stage's own one. Without a stage the
// answer is false.
bool AppAchievementItemRenderer::isBirdOnClock() const {
    auto* s = stage();
    return bird_ && s && (s->juggler().contains(bird_) || AmbientJuggler::forStage(*s).contains(bird_));
}

void AppAchievementItemRenderer::draw() {
    const bool all = isInvalid(INVALIDATION_FLAG_ALL);
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool layoutInvalid = isInvalid(INVALIDATION_FLAG_LAYOUT);
    setSizeInternal(needsWidth() ? 0 : explicitWidth(), needsHeight() ? 0 : explicitHeight(), Invalidate::No);
    // Parts come before the refresh that fills them, and sizing comes before layout, which reads
    // the button's validated height.
    if (all) createParts();
    if (dataInvalid && data_.has_value()) {
        // The type error goes through untouched, while other exceptions are handed to
        // reportFailure(). If that throws, the rest of this draw is skipped; if an alert is
        // already up it returns, and the skin refresh and layout still run.
        try {
            refreshData();
        } catch (const TypeError&) {
            throw;
        } catch (const std::exception& e) {
            reportFailure("refreshData", e.what());
        }
        try {
            refreshSkin();
        } catch (const std::exception& e) {
            reportFailure("refreshSkin", e.what());
        }
    }
    if (dataInvalid || sizeInvalid) resizeParts();
    if (dataInvalid || sizeInvalid || layoutInvalid) layoutParts();
}

// The flag is raised before the throw, and the callback given to the error is what lowers it
// again. Until that callback runs, further failures from any tile are dropped without a trace.
void AppAchievementItemRenderer::reportFailure(const std::string& where, const std::string& what) {
    if (ERROR_ISSHOWING) return;
    ERROR_ISSHOWING = true;
    throw ItemRendererError("[AppAchievementItemRenderer." + where + "] " + what, ErrorCodes::TYPE_UNDEFINED,
                            [] { ERROR_ISSHOWING = false; });
}

// Each part is guarded by its own pointer, so a repeated "all" pass adds no duplicates, and a part
// whose source was not set earlier can still be made later. The order of the calls is the stacking
// order: bird, egg, button, badge; the branch is later inserted at 0, behind them all.
void AppAchievementItemRenderer::createParts() {
    if (!dispatcher) dispatcher = model::Model::DISPATCHER;
    if (!bird_ && achievementsSkeletonData) {
        bird_ = &addChild(std::make_unique<SkeletonAnimation>(achievementsSkeletonData));
        subs_.push_back(bird_->on(platform::display::DisplayEvents::TOUCH, [this](platform::events::Event& e) {
            auto* t = dynamic_cast<platform::display::TouchEvent*>(&e);
            if (t && t->getTouch(bird_, platform::display::TouchPhase::Began)) playTouch();
        }));
    }
    if (!egg_ && achievementBlockedDisplay) {
        // The move hands the display to the child list and empties the skin field; egg_ is a plain
        // pointer to what the tile now owns. The badge is handled the same way.
        egg_ = &addChild(std::move(achievementBlockedDisplay));
        egg_->setTouchable(false);
    }
    if (!infoButton_) {
        auto button = std::make_unique<Button>();
        button->addStyleName(BTN_INFO_NAME);
        infoButton_ = &addChild(std::move(button));
        subs_.push_back(infoButton_->on(ControlEvents::TRIGGERED, [this](platform::events::Event&) { onInfoTriggered(); }));
    }
    if (!badge_ && achievementNewDisplay) {
        badge_ = &addChild(std::move(achievementNewDisplay));
        badge_->setTouchable(false);
    }
}

void AppAchievementItemRenderer::refreshData() {
    const auto& record = item();
    if (!record)
        throw TypeError("[AppAchievementItemRenderer.refreshData] - data deve ser do tipo 'ConquistaVO'!", ErrorCodes::TYPE);
    // Locked wins over viewed: a locked record that was never looked at shows the egg and no "new"
    // badge.
    if (record->AchievementStateTypeId == AchievementVO::LOCKED) currentItemType_ = TYPE_BLOCK;
    else currentItemType_ = record->IsViewed ? TYPE_OLD : TYPE_NEW;
    currentSkinName_ = skinNameOf(record->AchievementTypeId);
    currentAchievementState_ = record->AchievementStateTypeId;
    // Without an owner or a provider the count is 0, so the tile gets a non-final branch.
    const std::size_t count = owner_ && owner_->dataProvider() ? owner_->dataProvider()->length() : 0;
    currentBGType_ = branchTypeOf(static_cast<int>(index_), count);
}

void AppAchievementItemRenderer::refreshSkin() {
    // Given nullptr the selector makes a new picture, otherwise it updates the existing one in
    // place. When it makes none, branch_ stays null and the next refresh tries again.
    if (!branch_) {
        if (auto made = backgroundTypeSelector.updateValue(nullptr, currentBGType_)) {
            made->setTouchable(false);
            branch_ = &addChildAt(std::move(made), 0);
        }
    } else {
        backgroundTypeSelector.updateValue(branch_, currentBGType_);
    }
    // A reused tile whose new type has no picture (the single tile) shows none.
    if (branch_) branch_->setVisible(backgroundTypeSelector.valueForState(currentBGType_) != nullptr);

    const std::string state = std::to_string(currentAchievementState_);
    if (!infoPicture_) {
        if (auto made = buttonInfoTypeSelector.updateValue(nullptr, state)) {
            // The raw pointer is taken before the move, since the button owns the picture
            // afterwards. Later changes happen inside that picture, so the button has to be told
            // through its skin flag.
            infoPicture_ = made.get();
            infoButton_->setDefaultSkin(std::move(made));
        }
    } else {
        buttonInfoTypeSelector.updateValue(infoPicture_, state);
        infoButton_->invalidate(INVALIDATION_FLAG_SKIN);
    }

    if (egg_) egg_->setVisible(currentItemType_ == TYPE_BLOCK);
    if (badge_) badge_->setVisible(currentItemType_ == TYPE_NEW);
    if (bird_) {
        if (currentItemType_ == TYPE_BLOCK) {
            bird_->setVisible(false);
            setBirdOnClock(false);
        } else {
            bird_->setVisible(true);
            const auto* skin = bird_->skeleton().skin();
            if (!skin || skin->name() != currentSkinName_) bird_->skeleton().setSkin(currentSkinName_);
            bird_->setScaleX(random(0, 1) == 0 ? 1 : -1);
            startIdle();
        }
    }
    // A branch type with no entry leaves the position empty, which layoutParts() reads as (0, 0).
    auto it = positionTypeSelector.find(currentBGType_);
    currentAchievementPosition_ = it == positionTypeSelector.end() ? std::nullopt : std::optional(it->second);
}

void AppAchievementItemRenderer::startIdle() {
    bird_->state().setAnimation(0, ANIM_DEFAULT + std::to_string(random(1, 3)), platform::skeleton::Loop::Forever);
    bird_->refreshPose();
    setBirdOnClock(true);
    auto* s = stage();
    if (!s) return;
    // A reused tile may still have a call pending from its previous record; removing it keeps one
    // idle change per tile.
    if (idleCall_) s->juggler().remove(idleCall_.get());
    platform::events::WeakRef<DisplayObject> self = weakRef();
    // After a random wait of 0 to 5 seconds (2350 gives 2.35) the loop is picked again, so birds
    // started together drift apart. The weak reference is tested before any member is read,
    // because the tile may be gone by then.
    idleCall_ = s->juggler().delayCall(
        [this, self] {
            if (!self || !bird_ || !bird_->visible()) return;
            bird_->state().setAnimation(0, ANIM_DEFAULT + std::to_string(random(1, 3)), platform::skeleton::Loop::Forever);
        },
        random(0, 5000) / 1000.0, this);
}

// The touch animation plays once with an idle loop queued behind it, so the bird never stops on
// its last touch pose.
void AppAchievementItemRenderer::playTouch() {
    if (!bird_ || !bird_->visible()) return;
    const std::string touch = ANIM_TOUCH + std::to_string(random(1, 3));
    bird_->state().setAnimation(0, touch, platform::skeleton::Loop::Once);
    bird_->state().addAnimation(0, ANIM_DEFAULT + std::to_string(random(1, 2)), platform::skeleton::Loop::Forever, 0);
    // The answer to a tap plays on every frame; the idle loop after it on the ambient clock.
    setBirdOnClock(true, true);
    auto* s = stage();
    if (!s) return;
    // On a second tap the older call would put the bird back on the ambient clock in the middle of
    // the new animation, so it is removed first.
    if (touchCall_) s->juggler().remove(touchCall_.get());
    // The return to the ambient clock waits as long as the touch animation lasts; an animation
    // that is not found counts as 0.
    const auto* played = bird_->data().findAnimation(touch);
    platform::events::WeakRef<DisplayObject> self = weakRef();
    touchCall_ = s->juggler().delayCall(
        [this, self] {
            if (self && bird_ && bird_->visible()) setBirdOnClock(true);
        },
        played ? played->duration : 0, this);
}

// The bird is taken off the other juggler before it joins the wanted one, as being on both would
// advance it twice. Switching off clears both, whichever everyFrame says. Without a stage nothing
// happens.
void AppAchievementItemRenderer::setBirdOnClock(bool on, bool everyFrame) {
    auto* s = stage();
    if (!bird_ || !s) return;
    platform::display::Juggler& frames = s->juggler();
    platform::display::Juggler& ambient = AmbientJuggler::forStage(*s);
    platform::display::Juggler& wanted = everyFrame ? frames : ambient;
    platform::display::Juggler& other = everyFrame ? ambient : frames;
    if (other.contains(bird_)) other.remove(bird_);
    const bool there = wanted.contains(bird_);
    if (on && !there) wanted.add(*bird_);
    if (!on && there) wanted.remove(bird_);
}

void AppAchievementItemRenderer::resizeParts() {
    if (infoButton_) {
        // The button's actual size is current only after validation, and both this pivot and
        // layoutParts() read it. The pivots are centres, so the positions set later are centres
        // too.
        infoButton_->validate();
        infoButton_->setPivot(infoButton_->actualWidth() / 2, infoButton_->actualHeight() / 2);
    }
    if (badge_) {
        auto b = badge_->localBounds();
        badge_->setPivot(b.width / 2, b.height / 2);
    }
    if (egg_) {
        auto b = egg_->localBounds();
        egg_->setPivot(b.width / 2, b.height / 2);
    }
}

// With the point at (100, 200), a gap of 10, an egg 80 high and a button 40 high, the egg lands at
// y 180, the button at 200 + 10 - 10 = 200 and the badge at 220.
void AppAchievementItemRenderer::layoutParts() {
    const auto p = currentAchievementPosition_.value_or(platform::display::Point{0, 0});
    if (bird_) bird_->setPosition(p.x, p.y);
    if (egg_) egg_->setPosition(p.x, p.y - egg_->localBounds().height / 4);
    if (infoButton_) infoButton_->setPosition(p.x, p.y + gap - infoButton_->actualHeight() / 4);
    if (badge_) badge_->setPosition(p.x, p.y + 2 * gap);
}

void AppAchievementItemRenderer::onInfoTriggered() {
    // This copy of the shared pointer keeps the record alive if a listener changes the tile's item
    // during the dispatch.
    const auto record = item();
    if (!record) return;
    const bool wasViewed = record->IsViewed;
    control::event::AppEvent event(control::event::AppEvent::ACHIEVEMENT_INFO, false, record);
    event.extra = wasViewed;
    if (auto* bus = dispatcher ? dispatcher : model::Model::DISPATCHER) bus->dispatchEvent(event);
    // The record is marked after the dispatch, so listeners still find it as it was before the
    // tap. The data flag then makes the next draw hide the "new" badge.
    if (!wasViewed) {
        record->IsViewed = true;
        invalidate(INVALIDATION_FLAG_DATA);
    }
}

void AppAchievementItemRenderer::dispose() {
    // This and the two removals below need stage() and the bird, so they come before the base
    // class's dispose().
    setBirdOnClock(false);
    if (auto* s = stage(); s && idleCall_) s->juggler().remove(idleCall_.get());
    if (auto* s = stage(); s && touchCall_) s->juggler().remove(touchCall_.get());
    idleCall_.reset();
    subs_.clear();
    BrevioControl::dispose();
    dispatcher = nullptr;
    backgroundTypeSelector = {};
    positionTypeSelector.clear();
    buttonInfoTypeSelector = {};
}

}  // namespace vindel::view::renderers
