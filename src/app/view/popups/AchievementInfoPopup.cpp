/*
 * Builds the popup's children once in initialize, then works in invalidation passes: a data pass
 * turns the record into a state, texts and a skin, a size pass measures, and a layout pass places.
 * The state string set by refreshData steers the later steps, so the order data, skin, size,
 * layout matters. Taps enter through the close button, the audio button and the strip. The first
 * and the last both end in closeStep, which starts the box's closing, and
 * onDeactivateTransitionEnd finishes it.
 */
#include "app/view/popups/AchievementInfoPopup.h"

#include <algorithm>
#include <random>

#include "app/business/service/vo/apps/achievements/AchievementRecords.h"
#include "app/control/event/AppEvent.h"
#include "app/model/Model.h"
#include "app/view/popups/PopupBox.h"
#include "app/view/renderers/AppAchievementItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/Label.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/Sound.h"
#include "platform/runtime/SoundChannel.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace vindel::view::popups {

using business::service::vo::apps::achievements::AchievementVO;
using platform::controls::Button;
namespace ControlEvents = platform::controls::ControlEvents;
using platform::controls::Label;
using platform::display::DisplayObject;

namespace {
// Replaces each "{0}" of the pattern. The search resumes behind the inserted value, so a value
// that itself contains "{0}" cannot loop forever: "{0} / {0}" with "7" is changed at 0, searched
// again from 1, and gives "7 / 7".
std::string fill(std::string pattern, const std::string& value) {
    for (std::size_t at = pattern.find("{0}"); at != std::string::npos; at = pattern.find("{0}", at + value.size()))
        pattern.replace(at, 3, value);
    return pattern;
}

// The parent owns the label; the returned reference stays usable as long as the parent keeps it.
// Labels take no touches, which leaves a tap on the text to the strip beneath them.
Label& addLabel(platform::display::DisplayObjectContainer& parent, const std::string& styleName) {
    auto label = std::make_unique<Label>();
    label->addStyleName(styleName);
    label->setTouchable(false);
    return parent.addChild(std::move(label));
}
}  // namespace

AchievementInfoPopup::AchievementInfoPopup() = default;
AchievementInfoPopup::~AchievementInfoPopup() = default;

void AchievementInfoPopup::initialize() {
    AbstractPopup::initialize();
    auto close = std::make_unique<Button>();
    close->addStyleName(BTN_CLOSE_NAME);
    closeButton_ = &addChild(std::move(close));
    subs_.push_back(closeButton_->on(ControlEvents::TRIGGERED, [this](platform::events::Event&) { closeStep(); }));
    auto audio = std::make_unique<Button>();
    audio->addStyleName(BTN_AUDIO_NAME);
    audioButton_ = &addChild(std::move(audio));
    subs_.push_back(audioButton_->on(ControlEvents::TRIGGERED, [this](platform::events::Event&) { audioStep(); }));
    title_ = &addLabel(*this, LBL_TITLE_NAME);
    // The skin's display object moves into the child list here, so the public field is null
    // afterwards and strip_ is a plain pointer to the child. It is added before the labels so that
    // they lie above it.
    if (descriptionBackground) {
        strip_ = &addChild(std::move(descriptionBackground));
        // Kept apart from subs_ so that moduleLink can drop this one subscription while the
        // buttons keep theirs.
        stripSub_ = strip_->on(platform::display::DisplayEvents::TOUCH, [this](platform::events::Event& e) {
            auto* t = dynamic_cast<platform::display::TouchEvent*>(&e);
            if (t && t->getTouch(strip_, platform::display::TouchPhase::Began)) moduleLink();
        });
    }
    axisCaption_ = &addLabel(*this, LBL_MESSAGE_TITLE_NAME);
    axisValue_ = &addLabel(*this, LBL_MESSAGE_DATA_NAME);
    moduleCaption_ = &addLabel(*this, LBL_MESSAGE_TITLE_NAME);
    moduleValue_ = &addLabel(*this, LBL_MESSAGE_DATA_NAME);
    description_ = &addLabel(*this, LBL_DESCRIPTION_NAME);
    if (achievementBlockedDisplay) {
        egg_ = &addChild(std::move(achievementBlockedDisplay));
        egg_->setTouchable(false);
    }
    // Without skeleton data bird_ stays null, and later uses check for that.
    if (achievementsSkeletonData)
        bird_ = &addChild(std::make_unique<platform::skeleton::SkeletonAnimation>(achievementsSkeletonData));
}

void AchievementInfoPopup::draw() {
    // The flags are read once at the start, so all the steps below decide on the same picture of
    // what changed.
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool layoutInvalid = isInvalid(INVALIDATION_FLAG_LAYOUT);
    if (dataInvalid) {
        refreshData();
        refreshSkin();
    }
    if (sizeInvalid) sizePopup();
    if (sizeInvalid || layoutInvalid) layoutPopup();
}

void AchievementInfoPopup::refreshData() {
    // Without a record the labels keep their texts and currentState_ its last value, at first
    // STATE_UNACHIEVED; refreshSkin still runs after this.
    if (!data) return;
    const auto& bird = data->Bird();
    // A record without a bird counts as state 0 with an empty name, so the code below needs no
    // further null checks.
    const int state = bird ? bird->AchievementStateTypeId : 0;
    const std::string name = bird ? bird->AchievementTypeName.value_or(std::string()) : std::string();
    std::string pattern;
    std::string title = name;
    if (state == AchievementVO::UNLOCKEDMAX) {
        currentState_ = STATE_ACHIEVEDMAX;
        pattern = strDescriptionPerfect;
    } else if (state == AchievementVO::UNLOCKED) {
        currentState_ = STATE_ACHIEVED;
        pattern = allowModuleNavigation ? strDescriptionAlmost : strDescriptionAlmostSimple;
    } else {
        currentState_ = STATE_UNACHIEVED;
        // Only LOCKED hides the name behind the blocked title; another state that ends in this
        // branch still shows the bird's name.
        if (state == AchievementVO::LOCKED) title = strTitleBlocked;
        pattern = allowModuleNavigation ? strDescriptionBlocked : strDescriptionBlockedSimple;
    }
    title_->setText(title);
    // The score goes into whichever pattern the state chose; a pattern without "{0}" is shown as
    // it is.
    description_->setText(fill(pattern, std::to_string(data->Score)));
    axisCaption_->setText(strAxisTitle);
    axisValue_->setText(fill(strMessageData, data->AxisName.value_or(std::string())));
    moduleCaption_->setText(strModuleTitle);
    moduleValue_->setText(fill(strMessageData, data->ModuleName.value_or(std::string())));
    currentSkinName_ = renderers::AppAchievementItemRenderer::skinNameOf(bird ? bird->AchievementTypeId : 0);
}

// Relies on currentState_ and currentSkinName_, so it must follow refreshData.
void AchievementInfoPopup::refreshSkin() {
    if (!background_) {
        // With nullptr the selector makes a new object, otherwise it updates the one passed in. If
        // it makes none, background_ stays null and the next data pass tries again.
        if (auto made = backgroundTypeSelector.updateValue(nullptr, currentState_)) {
            made->setTouchable(false);
            // Index 0 puts the background behind the children that initialize has already added.
            background_ = &addChildAt(std::move(made), 0);
        }
    } else {
        backgroundTypeSelector.updateValue(background_, currentState_);
    }
    const bool unachieved = currentState_ == STATE_UNACHIEVED;
    if (egg_) egg_->setVisible(unachieved);
    if (bird_) {
        auto* s = stage();
        if (unachieved) {
            bird_->setVisible(false);
            // A hidden bird is taken off the juggler so that it is not animated unseen.
            if (s) s->juggler().remove(bird_);
        } else {
            bird_->setVisible(true);
            const auto* skin = bird_->skeleton().skin();
            // The skin is set only when it differs from the current one, so a repeated data pass
            // does not apply it again.
            if (!skin || skin->name() != currentSkinName_) bird_->skeleton().setSkin(currentSkinName_);
            const int pick = renderers::AppAchievementItemRenderer::random(1, 2);
            // The picked number is appended to ANIM_DEFAULT to form the animation's name; each
            // data pass in an achieved state picks anew and restarts the loop.
            bird_->state().setAnimation(0, renderers::AppAchievementItemRenderer::ANIM_DEFAULT + std::to_string(pick), platform::skeleton::Loop::Forever);
            bird_->refreshPose();
            // The check keeps a second data pass from adding the bird twice.
            if (s && !s->juggler().contains(bird_)) s->juggler().add(*bird_);
        }
    }
    audioButton_->setVisible(!unachieved);
    if (!icon_) {
        // The flag matters only while there is no icon; once made, the icon just follows the
        // state.
        if (allowModuleNavigation)
            if (auto made = iconTypeSelector.updateValue(nullptr, currentState_)) {
                made->setTouchable(false);
                icon_ = &addChild(std::move(made));
            }
    } else {
        iconTypeSelector.updateValue(icon_, currentState_);
    }
}

// Measures from top to bottom and adds up the height in sum. It also leaves headerHeight_, the
// egg's pivot and validated children behind, which layoutPopup builds on.
void AchievementInfoPopup::sizePopup() {
    const bool unachieved = currentState_ == STATE_UNACHIEVED;
    const double width = std::max(minWidth(), actualWidth());
    const double iw = width - paddingLeft() - paddingRight();
    const double mw = width - messagePaddingLeft - messagePaddingRight;
    double sum = paddingTop() + paddingBottom();

    closeButton_->validate();
    headerHeight_ = closeButton_->actualHeight() > 0 ? closeButton_->actualHeight() : 65;
    audioButton_->validate();
    const double a = audioButton_->actualWidth();
    double e = 0;
    if (egg_) {
        auto b = egg_->localBounds();
        e = b.width;
        // The pivot at half height lets layoutPopup centre the egg by giving the header's middle
        // as y.
        egg_->setPivot(0, b.height / 2);
    }
    // Without navigation the icon is not shown, yet its room counts, so the text keeps its width.
    double iconWidth = 0, iconHeight = 0;
    if (auto tex = iconTypeSelector.valueForState(currentState_)) {
        iconWidth = tex->width();
        iconHeight = tex->height();
    }

    // The title gets what the picture and, when achieved, the audio button leave over. With iw
    // 400, titleGap 10, birdWidth 80 and a button of 40 that is 400 - 10 - 130 = 260; with an egg
    // of 60 it is 330. The lower limit of 0 covers a very narrow popup.
    title_->setMaxWidth(std::max(0.0, iw - titleGap - (unachieved ? e : birdWidth + a + titleGap)));
    title_->validate();
    sum += headerHeight_ + gap;

    for (auto* label : {axisCaption_, axisValue_, moduleCaption_, moduleValue_}) {
        label->setWidth(mw);
        label->setMaxWidth(mw);
        // Validated now because the heights read below depend on the width just set.
        label->validate();
    }
    // These gaps must match the steps of y in layoutPopup, or the content and the popup's height
    // drift apart.
    sum += axisCaption_->actualHeight() + messageGap;
    sum += axisValue_->actualHeight() + gap;
    sum += moduleCaption_->actualHeight() + messageGap;
    sum += moduleValue_->actualHeight() + messageGap;

    // Three paddings: before the text, between text and icon, and after the icon. With iw 400, an
    // icon of 50 and padding 10 the text gets 320.
    const double dw = std::max(0.0, iw - iconWidth - 3 * descriptionPadding);
    description_->setWidth(dw);
    description_->setMaxWidth(dw);
    description_->validate();
    // The taller of text and icon decides, with messageGap above and below: text 40, icon 56 and
    // gap 5 give 66.
    const double d = std::max(description_->actualHeight(), iconHeight) + 2 * messageGap;
    sum += d;
    if (strip_) {
        strip_->setWidth(iw);
        strip_->setHeight(d);
    }

    const double height = std::max(minHeight(), sum);
    if (background_) background_->setSize(width, height);
    // Runs inside a draw pass, so the new size must not ask for another one.
    setSizeInternal(width, height, Invalidate::No);
}

// Can run without sizePopup in the same pass; it then uses the sizes and headerHeight_ of the last
// measuring.
void AchievementInfoPopup::layoutPopup() {
    const bool unachieved = currentState_ == STATE_UNACHIEVED;
    double titleX = 0;
    if (!unachieved) {
        // Places the bird's origin, not its top left corner: with paddingLeft 10, birdWidth 100
        // and a header of 65 it lands at x 80, y 52.
        if (bird_) bird_->setPosition(paddingLeft() + 0.7 * birdWidth, 0.8 * headerHeight_);
        titleX = paddingLeft() + birdWidth + titleGap;
    } else {
        const double e = egg_ ? egg_->localBounds().width : 0;
        if (egg_) egg_->setPosition(paddingLeft(), 0.5 * headerHeight_);
        titleX = paddingLeft() + e + titleGap;
    }
    closeButton_->setPosition(actualWidth() - closeButton_->actualWidth(), 0);
    title_->setPosition(titleX, paddingTop() + (headerHeight_ - title_->actualHeight()) / 2);
    audioButton_->setPosition(titleX + title_->actualWidth() + titleGap,
                              paddingTop() + (headerHeight_ - audioButton_->actualHeight()) / 2);

    double y = paddingTop() + headerHeight_ + gap;
    axisCaption_->setPosition(messagePaddingLeft, y);
    y += axisCaption_->actualHeight() + messageGap;
    axisValue_->setPosition(messagePaddingLeft, y);
    y += axisValue_->actualHeight() + gap;
    moduleCaption_->setPosition(messagePaddingLeft, y);
    y += moduleCaption_->actualHeight() + messageGap;
    moduleValue_->setPosition(messagePaddingLeft, y);
    y += moduleValue_->actualHeight() + messageGap;
    // The strip still has the height that sizePopup gave it, and both text and icon are centred
    // within it.
    const double stripHeight = strip_ ? strip_->height() : description_->actualHeight() + 2 * messageGap;
    if (strip_) strip_->setPosition(paddingLeft(), y);
    description_->setPosition(paddingLeft() + descriptionPadding, y + (stripHeight - description_->actualHeight()) / 2);
    if (icon_) {
        auto b = icon_->localBounds();
        icon_->setPosition(description_->x() + description_->actualWidth() + descriptionPadding,
                           y + (stripHeight - b.height) / 2);
    }
}

void AchievementInfoPopup::closeStep() {
    // Closing starts once; later taps, or a close after the link was used, do nothing.
    if (closing_) return;
    closing_ = true;
    // The box leaves the stack only if it is on top, and before its closing animation starts.
    if (auto* stack = popupStack.get()) stack->popIfTop(owner());
    setTouchable(false);
    if (auto* box = owner()) box->deactivate();
}

void AchievementInfoPopup::onDeactivateTransitionEnd(platform::events::Event&) {
    // Moved to a local first, since the member goes away with the popup while the callback still
    // has to run.
    Callback then = std::move(callback);
    closeBox(std::move(then));  // `this` is gone afterwards
}

void AchievementInfoPopup::moduleLink() {
    if (!allowModuleNavigation || closing_) return;
    stripSub_.reset();
    // The shared pointer is taken before closing begins, so the record for the event no longer
    // depends on the popup. It is null when there is no record or no bird, and the event is sent
    // all the same.
    std::shared_ptr<AchievementVO> bird = data ? data->Bird() : nullptr;
    closeStep();
    if (auto* bus = model::Model::DISPATCHER) {
        control::event::AppEvent show(control::event::AppEvent::SHOW_MODULE, false, bird);
        bus->dispatchEvent(show);
    }
}

void AchievementInfoPopup::audioStep() {
    if (!getSoundFunction) return;
    auto sound = getSoundFunction(data.get());
    // Without a new sound the song already playing goes on; it is stopped only when another one
    // replaces it.
    if (!sound) return;
    if (currentSoundChannel_) currentSoundChannel_->stop();
    currentSoundChannel_ = sound->play(0);
}

void AchievementInfoPopup::dispose() {
    // Done before the base class's dispose, while stage() can still lead to the juggler that holds
    // the bird.
    if (auto* s = stage(); s && bird_) s->juggler().remove(bird_);
    if (currentSoundChannel_) currentSoundChannel_->stop();
    subs_.clear();
    stripSub_.reset();
    AbstractPopup::dispose();
    backgroundTypeSelector = {};
    iconTypeSelector = {};
    currentSoundChannel_.reset();
}

}  // namespace vindel::view::popups
