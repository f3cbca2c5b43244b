/*
 * Shows the end panel of a question or of a completed module and plays its sequence. show() only
 * sets a flag; the next draw() fills in the texts, sizes and places the parts, and starts the
 * animation. A completed module runs through the skeleton's intro, the points count-down, the
 * skeleton's exit, the message slide and the points box, while otherwise only the message slides
 * in. Each step starts the next from a completion callback, and a step whose parts are missing
 * passes straight on. finish() ends the sequence with END_ANIMATION_EVENT.
 */
#include "app/apps/evaluation/ResumePanel.h"

#include <algorithm>

#include <cmath>

#include "app/apps/evaluation/AppEvaluationEvent.h"
#include "app/base/Trace.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/Label.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureAtlas.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace vindel::apps::evaluation {

using platform::controls::Button;
using platform::controls::Label;
using platform::display::DisplayObject;
using platform::display::Transition;
using platform::skeleton::SkeletonAnimation;

namespace {
std::string replaceToken(std::string text, const std::string& token, const std::string& value) {
    // Replaces the first occurrence only: "Won: {0}" with "Gold" gives "Won: Gold". A text without
    // the token comes back unchanged.
    if (auto at = text.find(token); at != std::string::npos) text.replace(at, token.size(), value);
    return text;
}
}  // namespace

ResumePanel::ResumePanel() = default;
ResumePanel::~ResumePanel() = default;

void ResumePanel::show() {
    // moduleCompleted is read again for the texts, the box and the layout, so it must be set
    // before this call and stay put until the sequence ends.
    invalidate(moduleCompleted ? INVALIDATION_FLAG_APP_ACHIEVEMENT : INVALIDATION_FLAG_APP_MESSAGE);
}

DisplayObject* ResumePanel::messageBox() const { return moduleCompleted ? bg1_ : bg2_; }

void ResumePanel::draw() {
    const bool all = isInvalid(INVALIDATION_FLAG_ALL);
    const bool size = isInvalid(INVALIDATION_FLAG_SIZE), layoutFlag = isInvalid(INVALIDATION_FLAG_LAYOUT);
    // A full invalidation does not count for the three flags below, so it neither creates the
    // children nor starts an animation.
    const bool activate = !all && isInvalid(INVALIDATION_FLAG_APP_ACTIVATE);
    const bool message = !all && isInvalid(INVALIDATION_FLAG_APP_MESSAGE);
    const bool achievement = !all && isInvalid(INVALIDATION_FLAG_APP_ACHIEVEMENT);
    setSizeInternal(needsWidth() ? actualWidth() : explicitWidth(), needsHeight() ? actualHeight() : explicitHeight(), Invalidate::No);
    if (activate) createChildren();
    // The order matters: the text decides the message's height, that decides the box's height, and
    // layout() needs both.
    if (message || achievement) setTexts();
    if (size || activate || message || achievement) resize();
    if (size || layoutFlag || activate || message || achievement) layout();
    // Played last, because the slide takes the positions just laid out as its targets.
    if (message) playMessageAnimation();
    if (achievement) playEndAnimation();
}

void ResumePanel::createChildren() {
    // The skin parts are moved out below, so this must run only once.
    if (created_) return;
    created_ = true;
    for (auto* slot : {&backgroundLabel1, &backgroundLabel2}) {
        if (!*slot) continue;
        (*slot)->setVisible(false);
        // Children are added from back to front: message boxes, message, points box, skeleton,
        // counted points, and the tap area on top.
        DisplayObject& added = addChild(std::move(*slot));
        (slot == &backgroundLabel1 ? bg1_ : bg2_) = &added;
    }
    auto label = std::make_unique<Label>();
    label->addStyleName(RESUMEPANEL_LBL_MESSAGE_NAME);
    label->setVisible(false);
    message_ = &addChild(std::move(label));
    if (backgroundPoints) {
        auto box = std::make_unique<platform::display::DisplayObjectContainer>();
        box->setVisible(false);
        // The plain pointer stays valid when the box is handed over below, as only its ownership
        // moves.
        bgPoints_ = &box->addChild(std::move(backgroundPoints));
        auto pl = std::make_unique<Label>();
        pl->addStyleName(RESUMEPANEL_LBL_POINTS_NAME);
        pointsLabel_ = &box->addChild(std::move(pl));
        pointsBox_ = &addChild(std::move(box));
    }
    // The skeleton is optional. Without the texture or either text, or when reading fails, neither
    // skeleton_ nor animationPoints_ is set, and the sequence goes on to the message.
    if (animationTexture && !animationXML.empty() && !animationJSON.empty()) {
        std::string error;
        auto atlas = platform::display::TextureAtlas::parse(animationXML, animationTexture, &error);
        auto read = atlas ? SkeletonAnimation::readData(animationJSON, atlas, static_cast<float>(animationScale))
                          : platform::skeleton::SkeletonReadResult{};
        if (read.data) {
            auto sk = std::make_unique<SkeletonAnimation>(read.data);
            sk->setVisible(false);
            sk->setTouchable(false);
            skeleton_ = &addChild(std::move(sk));
            auto counted = std::make_unique<Label>();
            counted->addStyleName(RESUMEPANEL_LBL_ANIMATIONPOINTS_NAME);
            counted->setVisible(false);
            animationPoints_ = &addChild(std::move(counted));
        } else {
            // Without an atlas the parser's message is traced, otherwise the skeleton reader's.
            control::util::trace("[ResumePanel]", atlas ? read.error : error);
        }
    }
    auto button = std::make_unique<Button>();
    // At alpha 0 the button is only a tap area over the message box; finish() makes it visible to
    // touch when there are achievements.
    button->setDefaultSkin(std::make_unique<platform::display::Quad>(8, 8, 0xFFFFFF));
    button->setAlpha(0);
    button->setVisible(false);
    achievementButton_ = &addChild(std::move(button));
    achievementButton_->addEventListener(platform::controls::ControlEvents::TRIGGERED, [this](platform::events::Event&) {
        dispatchEvent(AppEvaluationEvent(AppEvaluationEvent::ACHIEVEMENTS_EVENT));
    });
}

void ResumePanel::setTexts() {
    const std::string value = std::to_string(points);
    if (pointsLabel_) pointsLabel_->setText(value);
    if (animationPoints_) animationPoints_->setText(value);
    if (!message_) return;
    // Only the completed message with an achievement has a token to fill in.
    if (moduleCompleted)
        message_->setText(hasAchievements ? replaceToken(messageWithAchievement, "{0}", strAchievement) : messageWithoutAchievement);
    else
        message_->setText(messageNext);
}

void ResumePanel::resize() {
    if (!created_) return;
    const double W = actualWidth();
    // A panel 1000 wide gives a box of 720 by 130 and a message width of 648.
    const double bw = std::floor(0.72 * W);
    double bh = std::floor(0.13 * W);
    double messageWidth = 0.9 * bw;
    if (moduleCompleted && bgPoints_) {
        // The points box stands centred on the message box's left edge: the message, centred on
        // the panel, keeps clear of the half of it that lies over the box.
        const double pointsRight = (W - bw) / 2 + bgPoints_->width() * pointAnimationScale / 2;
        // With that panel and a points box 200 wide at scale 1, the box reaches to 140 + 100 =
        // 240, so the message gets 2 * (500 - 240 - 8) = 504. The factor 2 keeps it centred.
        messageWidth = std::min(messageWidth, 2 * (W / 2 - pointsRight - 8));
    }
    // In a narrow panel the width above can turn negative; 1 is the floor.
    message_->setWidth(std::max(1.0, messageWidth));
    message_->validate();
    // The box grows with a tall message but never falls below its share of the panel's width.
    if (message_->actualHeight() > bh) bh = message_->actualHeight();
    boxHeight_ = bh;
    if (auto* box = messageBox()) {
        box->setWidth(bw);
        box->setHeight(bh);
    }
    // The tap area matches the message box in size, and in position in layout().
    achievementButton_->setSize(bw, bh);
    if (pointsLabel_ && bgPoints_) {
        pointsLabel_->setWidth(bgPoints_->width());
        pointsLabel_->setMaxWidth(bgPoints_->width());
    }
    if (animationPoints_) {
        animationPoints_->setWidth(200);
        animationPoints_->setScale(animationScale);
    }
}

void ResumePanel::layout() {
    if (!created_) return;
    // The top padding shrinks with a small animation but does not grow with a large one: 100
    // becomes 50 at scale 0.5 and stays 100 at scale 2.
    double top = paddingTop() * (animationScale < 1 ? animationScale : 1);
    DisplayObject* box = messageBox();
    // Without a box the same share of the width as in resize() stands in for it.
    const double bw = box ? box->width() : std::floor(0.72 * actualWidth());
    // Centred in height, then raised by the padding: a panel of 600, a box of 130 and a padding of
    // 20 give 215.
    if (!moduleCompleted) top = (actualHeight() - boxHeight_) / 2 - paddingTop();
    const double boxX = (actualWidth() - bw) / 2;
    if (box) box->setPosition(boxX, top);
    if (pointsBox_ && bgPoints_) {
        pointsLabel_->validate();
        pointsLabel_->setPosition((bgPoints_->width() - pointsLabel_->actualWidth()) / 2,
                                  (bgPoints_->height() - pointsLabel_->actualHeight()) / 2 - 5);
        // With the pivot in its middle, the points box grows evenly around its position when
        // popPoints() scales it.
        pointsBox_->setPivot(bgPoints_->width() / 2, bgPoints_->height() / 2);
        pointsBox_->setPosition(boxX, top + 10);
    }
    achievementButton_->setPosition(boxX, top);
    message_->validate();
    message_->setPosition((actualWidth() - message_->actualWidth()) / 2, top + (boxHeight_ - message_->actualHeight()) / 2);
    if (skeleton_) skeleton_->setPosition(animationAnchorPoints.x, animationAnchorPoints.y);
    // Each pass moves the counted points by half the anchor again (on a 4:3 screen the anchor is 0).
    animationPointsPosition.x += animationAnchorPoints.x / 2;
    animationPointsPosition.y += animationAnchorPoints.y / 2;
    if (animationPoints_) {
        animationPoints_->validate();
        // The pivot makes animationPointsPosition the centre of the number, not its corner.
        animationPoints_->setPivot(animationPoints_->actualWidth() / 2, animationPoints_->actualHeight() / 2);
        animationPoints_->setPosition(animationPointsPosition.x, animationPointsPosition.y);
    }
}

// ---- End animation (completed module) ------------------------------------------------------------

void ResumePanel::playEndAnimation() {
    if (!skeleton_) {
        // Without a skeleton countDown() passes on to the message.
        countDown();
        return;
    }
    auto intro = skeleton_->state().setAnimation(0, "intro", platform::skeleton::Loop::Once);
    // Queued behind the intro, it keeps the figure moving until playOut() replaces it.
    skeleton_->state().addAnimation(0, "loop", platform::skeleton::Loop::Forever, 0);
    intro->onComplete = [self = weakRef()](platform::skeleton::TrackEntry&) {
        if (auto* me = dynamic_cast<ResumePanel*>(self.get())) me->countDown();
    };
    // The skeleton advances only while the juggler drives it; endAnimationDone() takes it out
    // again.
    if (auto* s = stage()) s->juggler().add(*skeleton_);
    skeleton_->setVisible(true);
}

void ResumePanel::countDown() {
    auto* s = stage();
    if (!animationPoints_ || !s) {
        playOut();
        return;
    }
    animationPoints_->setVisible(true);
    // The panel is the sole owner of the counter and the tween holds it weakly. Once dispose()
    // resets it, the tween no longer touches the label.
    counter_ = std::make_shared<double>(points);
    std::weak_ptr<double> counter = counter_;
    auto* label = animationPoints_;
    s->juggler()
        .tween(*animationPoints_, COUNT_DOWN_SECONDS)
        .animate([counter] { auto c = counter.lock(); return c ? *c : 0.0; },
                 [counter, label](double v) {
                     if (auto c = counter.lock()) {
                         *c = v;
                         // The fraction is cut off, so 12.7 shows as "12".
                         label->setText(std::to_string(static_cast<long long>(std::trunc(v))));
                     }
                 },
                 0)
        .onComplete([self = weakRef()] {
            if (auto* me = dynamic_cast<ResumePanel*>(self.get())) me->playOut();
        });
}

void ResumePanel::playOut() {
    if (animationPoints_) animationPoints_->setVisible(false);
    if (!skeleton_) {
        endAnimationDone();
        return;
    }
    // The exit depends on the result: "out1" with achievements, "out2" without.
    auto out = skeleton_->state().setAnimation(0, hasAchievements ? "out1" : "out2", platform::skeleton::Loop::Once);
    out->onEnd = [self = weakRef()](platform::skeleton::TrackEntry&) {
        if (auto* me = dynamic_cast<ResumePanel*>(self.get())) me->endAnimationDone();
    };
}

void ResumePanel::endAnimationDone() {
    if (skeleton_)
        if (auto* s = stage()) s->juggler().remove(skeleton_);  // it keeps its last pose
    playMessageAnimation();
}

// ---- Message animation ---------------------------------------------------------------------------

void ResumePanel::playMessageAnimation() {
    DisplayObject* box = messageBox();
    auto* s = stage();
    if (!message_ || !box || !s) {
        // Without the box the sequence still ends, so the session does not stay untouchable.
        finish();
        return;
    }
    // The laid-out positions are kept before both parts move out past the left edge. A box 720
    // wide laid out at 140 slides from -720 to 140.
    const double labelX = message_->x(), boxX = box->x();
    message_->setX(-message_->width());
    box->setX(-box->width());
    message_->setVisible(true);
    box->setVisible(true);
    s->juggler().tween(*message_, 0.5, Transition::EaseOutBounce).animate("x", labelX);
    // Both slides last equally long, so the box alone carries the next step.
    s->juggler().tween(*box, 0.5, Transition::EaseOutBounce).animate("x", boxX).onComplete([self = weakRef()] {
        if (auto* me = dynamic_cast<ResumePanel*>(self.get())) me->popPoints();
    });
}

void ResumePanel::popPoints() {
    auto* s = stage();
    // Without a completed module there are no points to show, and the sequence ends here.
    if (!moduleCompleted || !pointsBox_ || !s) {
        finish();
        return;
    }
    pointsBox_->flatten();
    // Scale and alpha are reset so that a repeated run starts from the same picture.
    pointsBox_->setScale(1);
    pointsBox_->setAlpha(0);
    pointsBox_->setVisible(true);
    s->juggler().tween(*pointsBox_, 0.5).fadeTo(1);
    // The growth takes 1 second and the fade 0.5, so the end hangs on the growth.
    s->juggler().tween(*pointsBox_, 1, Transition::EaseOutBounce).scaleTo(pointAnimationScale).onComplete([self = weakRef()] {
        if (auto* me = dynamic_cast<ResumePanel*>(self.get())) me->finish();
    });
}

void ResumePanel::finish() {
    if (hasAchievements && achievementButton_) achievementButton_->setVisible(true);  // still at alpha 0
    dispatchEventWith(END_ANIMATION_EVENT);
}

void ResumePanel::dispose() {
    // Done while the panel still has its stage, so that no tween keeps running on a part about to
    // be disposed.
    if (auto* s = stage()) {
        if (skeleton_) s->juggler().remove(skeleton_);
        for (DisplayObject* d : {static_cast<DisplayObject*>(message_), bg1_, bg2_, static_cast<DisplayObject*>(pointsBox_),
                                 static_cast<DisplayObject*>(animationPoints_)})
            if (d) s->juggler().removeTweens(d);
    }
    counter_.reset();
    backgroundLabel1.reset();
    backgroundLabel2.reset();
    backgroundPoints.reset();
    animationTexture = nullptr;
    // The parts belong to the container, which disposes of them below; here only the plain
    // pointers are cleared.
    bg1_ = bg2_ = bgPoints_ = nullptr;
    message_ = pointsLabel_ = animationPoints_ = nullptr;
    pointsBox_ = nullptr;
    skeleton_ = nullptr;
    achievementButton_ = nullptr;
    BrevioControl::dispose();
}

}  // namespace vindel::apps::evaluation
