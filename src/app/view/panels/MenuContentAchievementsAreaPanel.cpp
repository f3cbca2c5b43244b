/*
 * Shows a module's results as a column of parts and fetches its past attempts on request.
 * setData() only marks the data invalid; the next draw() copies the module's state into the parts,
 * then recomputes their pivots and scales, then their positions, in that order. Bird and sparkles
 * run on the stage's ambient juggler and must leave it before disposal. Attempt requests go out as
 * an event with a responder, and both answers pass through removeBusy(), so the popup or the error
 * comes after the overlay shared by all areas is dealt with.
 */
#include "app/view/panels/MenuContentAchievementsAreaPanel.h"

#include <cmath>
#include <random>

#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/business/service/vo/report/AttemptRecords.h"
#include "app/error/ServerError.h"
#include "app/control/event/MenuContentAchievementsEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/command/MenuLink.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/view/AmbientJuggler.h"
#include "app/view/menus/MenuContent.h"
#include "app/view/panels/BusyPanel.h"
#include "app/view/popups/MenuContentAchievementsPopup.h"
#include "app/view/popups/PopupBox.h"
#include "platform/controls/Callout.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/events/LifeGuard.h"
#include "platform/ioc/Container.h"

namespace vindel::view::panels {

using business::service::ServiceFault;
using business::service::vo::report::MenuContentAchievementsResponseVO;
using model::Constants;
using platform::display::DisplayObject;
using platform::events::WeakRef;

namespace {
// One reference for the whole program, created on first use. It is weak: the popup manager owns
// the panel, and get() returns null once the panel is destroyed.
WeakRef<BusyPanel>& sharedBusy() {
    static WeakRef<BusyPanel> busy;
    return busy;
}

// Pivots are in unscaled units while width() includes the scale, hence the division: a width of 57
// at scale 0.57 gives 100 and a pivot of 50. A scale of 0 counts as 1 to avoid dividing by zero.
void turnAboutCentre(DisplayObject& o) {
    const double sx = o.scaleX() == 0 ? 1 : o.scaleX(), sy = o.scaleY() == 0 ? 1 : o.scaleY();
    o.setPivot(o.width() / sx / 2, o.height() / sy / 2);
}
}  // namespace

MenuContentAchievementsAreaPanel::MenuContentAchievementsAreaPanel() = default;
MenuContentAchievementsAreaPanel::~MenuContentAchievementsAreaPanel() = default;

// The two helpers are held weakly, so this panel does not keep them alive and has to lock them at
// each use.
void MenuContentAchievementsAreaPanel::inject(platform::ioc::Container& container) {
    dispatcher = &container.dispatcher();
    recheck_ = container.find<control::command::EvaluationRecheck>();
    menu_ = container.find<control::command::MenuLink>();
}

platform::events::EventDispatcher* MenuContentAchievementsAreaPanel::bus() const {
    return dispatcher ? dispatcher : model::Model::DISPATCHER;
}

BusyPanel* MenuContentAchievementsAreaPanel::busyPanel() { return sharedBusy().get(); }

void MenuContentAchievementsAreaPanel::setData(Module module) {
    data_ = std::move(module);
    invalidate(INVALIDATION_FLAG_DATA);
}

std::string MenuContentAchievementsAreaPanel::birdSkinNameFor(int type) {
    std::string digits = std::to_string(type);
    // Type 12 becomes "012"; a type with three or more digits is left as it is.
    return digits.size() >= 3 ? digits : std::string(3 - digits.size(), '0') + digits;
}

std::string MenuContentAchievementsAreaPanel::formatPoints(double points) {
    // Rounds to the nearest whole number, halves away from zero, and sets the sign aside so that
    // no dot can follow the minus: -1234.5 becomes -1235 and then "-1.235", while -123 stays
    // "-123".
    const long long whole = std::llround(points);
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    // Dots go in from the right, so the earlier positions stay valid: "1234567" gets one at 4,
    // then one at 1, giving "1.234.567".
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ".");
    return whole < 0 ? "-" + digits : digits;
}

// ---- Set-up -------------------------------------------------------------------------------------

void MenuContentAchievementsAreaPanel::initialize() {
    // If the text does not parse, particleConfig_ stays empty and the stars are created without
    // sparkles.
    if (!particleConfig_ && !particleConfigXml.empty()) {
        if (auto parsed = platform::particles::parseParticleConfig(particleConfigXml)) particleConfig_ = *parsed.config;
    }
    // The order of the addChild calls is the stacking order, from the background up to the medal.
    // The skin's public pointers are moved from and are null afterwards, so the private raw
    // pointers are the ones to use from here on.
    if (background) {
        background->setTouchable(false);
        background_ = &addChild(std::move(background));
    }
    auto score = std::make_unique<platform::controls::Button>();
    score->addStyleName(BTN_SCORE_NAME);
    score->useHandCursor = true;
    scoreBtn_ = &addChild(std::move(score));
    scoreSub_ = scoreBtn_->on(platform::controls::ControlEvents::TRIGGERED, [this](platform::events::Event&) { openAttempts(); });
    auto achievement = std::make_unique<platform::controls::Button>();
    achievement->addStyleName(BTN_ACHIEVEMENTS_NAME);
    achievement->useHandCursor = true;
    achievementBtn_ = &addChild(std::move(achievement));
    achievementSub_ =
        achievementBtn_->on(platform::controls::ControlEvents::TRIGGERED, [this](platform::events::Event&) { onAchievementTriggered(); });
    if (achievementBlockedDisplay) {
        achievementBlockedDisplay->setTouchable(false);
        achievementBlockedDisplay->setVisible(false);
        egg_ = &addChild(std::move(achievementBlockedDisplay));
    }
    if (animBirdSkeletonData) {
        auto bird = std::make_unique<platform::skeleton::SkeletonAnimation>(animBirdSkeletonData);
        bird->setTouchable(false);
        bird->setVisible(false);
        bird_ = &addChild(std::move(bird));
    }
    std::unique_ptr<DisplayObject>* images[3] = {&star1, &star2, &star3};
    for (int k = 0; k < 3; ++k) {
        // A star missing from the skin leaves its slot null; the later loops test each slot for
        // that reason.
        if (!*images[k]) continue;
        (*images[k])->setTouchable(false);
        stars_[k].image = &addChild(std::move(*images[k]));
        if (particleConfig_ && particleTexture) {
            auto sparkles = std::make_unique<platform::particles::ParticleSystem>(*particleConfig_, particleTexture,
                                                                                 static_cast<std::uint64_t>(k + 1));
            sparkles->setTouchable(false);
            stars_[k].sparkles = &addChild(std::move(sparkles));
            // The ambient juggler belongs to a stage, so it can only be joined while the panel is
            // on one.
            if (auto* s = stage()) AmbientJuggler::forStage(*s).add(*stars_[k].sparkles);
        }
    }
    auto value = std::make_unique<platform::controls::Label>();
    value->addStyleName(TEXT_SCORE_VALUE_NAME);
    value->setTouchable(false);
    scoreValue_ = &addChild(std::move(value));
    if (trophyMedal) {
        trophyMedal->setTouchable(false);
        trophyMedal->setVisible(false);
        medal_ = &addChild(std::move(trophyMedal));
    }
}

void MenuContentAchievementsAreaPanel::draw() {
    const bool data = isInvalid(INVALIDATION_FLAG_DATA), size = isInvalid(INVALIDATION_FLAG_SIZE);
    // Must come before sizing and layout, since it can replace the trophy and the sign's skin and
    // change the points text. Without a module the parts keep their initial state.
    if (data && data_) refresh();
    const double w = background_ ? background_->width() : 0;
    // The area is as wide as the background and gapBackgroundY taller: a background 200 high with
    // the default gap gives 220.
    const double h = (background_ ? background_->height() : 0) + gapBackgroundY;
    setSizeInternal(w, h, Invalidate::No);
    // Pivots and scales are set before the positions, because layoutParts() places parts by their
    // centres and reads their scaled heights.
    if (data || size) resizeParts();
    if (data || size || isInvalid(INVALIDATION_FLAG_LAYOUT)) layoutParts();
}

void MenuContentAchievementsAreaPanel::refresh() {
    const auto& m = *data_;
    platform::display::Juggler* juggler = stage() ? &AmbientJuggler::forStage(*stage()) : nullptr;
    if (m.ConquistaDesbloqueada) {
        birdSkin_ = birdSkinNameFor(m.idTipoConquista);
        if (egg_) egg_->setVisible(false);
        if (bird_) {
            bird_->setVisible(true);
            bird_->skeleton().setSkin(birdSkin_);
            // One generator for all areas, seeded once, so each refresh of an unlocked module
            // picks one of the two loops at random.
            static std::mt19937 coin{std::random_device{}()};
            std::string animation = std::string("default") + (coin() % 2 == 0 ? "1" : "2");
            // A skeleton with only one of the two loops plays that one.
            if (!bird_->data().findAnimation(animation)) animation = animation.back() == '1' ? "default2" : "default1";
            // With neither loop in the skeleton nothing is started; the bird is still shown with
            // its skin.
            if (bird_->data().findAnimation(animation)) bird_->state().setAnimation(0, animation, platform::skeleton::Loop::Forever);
            // refresh() runs for every data change, so the check keeps the bird from being added
            // again.
            if (juggler && !juggler->contains(bird_)) juggler->add(*bird_);
        }
    } else {
        if (egg_) egg_->setVisible(true);
        if (bird_) {
            bird_->setVisible(false);
            // A hidden bird is taken off the juggler so that it is not advanced while the egg is
            // shown.
            if (juggler) juggler->remove(bird_);
        }
    }
    for (int k = 0; k < 3; ++k) {
        // A count of 2 shows the stars at k = 0 and 1 and hides the third; 0 hides all three.
        const bool shown = m.StarsCount >= k + 1;
        if (stars_[k].image) stars_[k].image->setVisible(shown);
        if (auto* sparkles = stars_[k].sparkles) {
            sparkles->setVisible(shown);
            // A system that is already emitting is left alone, so a refresh does not restart its
            // sparkles.
            if (shown && !sparkles->isEmitting()) sparkles->start();
        }
    }
    scoreValue_->setText(formatPoints(m.Pontuacao()));
    if (trophyTypeSelector) {
        const std::string state = std::to_string(m.TrofeuLiberado ? TROPHY_UNLOCKED : 0);
        std::unique_ptr<DisplayObject> old;
        // The old trophy leaves the display list first, because its ownership passes to the
        // selector.
        if (trophy_) old = removeChild(*trophy_);
        auto made = trophyTypeSelector->updateValue(*this, state, std::move(old));
        // Cleared before the result is tested, so that no pointer to the old trophy remains when
        // the selector returns nothing.
        trophy_ = nullptr;
        if (made) {
            made->setTouchable(false);
            // Inserting at the medal's index puts the trophy just beneath it; without a medal it
            // goes on top.
            const std::size_t at = medal_ ? static_cast<std::size_t>(childIndex(*medal_)) : numChildren();
            trophy_ = &addChildAt(std::move(made), at);
        }
    }
    if (medal_) medal_->setVisible(m.LastEvaluationProficiency == 4);
    if (proficiencyTypeSelector) {
        const std::string code = std::to_string(m.LastEvaluationProficiency);
        auto sign = proficiencyTypeSelector->updateValue(*this, code, nullptr);
        // A code without a sign of its own falls back to the one for "0". If that is missing too,
        // the button keeps its present skin.
        if (!sign) sign = proficiencyTypeSelector->updateValue(*this, "0", nullptr);
        if (sign) scoreBtn_->setDefaultSkin(std::move(sign));
    }
}

void MenuContentAchievementsAreaPanel::resizeParts() {
    // The sizes used for the pivots are only current once these controls have been validated.
    scoreBtn_->validate();
    achievementBtn_->validate();
    scoreValue_->validate();
    for (DisplayObject* o : {static_cast<DisplayObject*>(scoreBtn_), static_cast<DisplayObject*>(achievementBtn_),
                             static_cast<DisplayObject*>(scoreValue_), egg_, medal_})
        if (o) turnAboutCentre(*o);
    for (int k = 0; k < 3; ++k) {
        if (auto* star = stars_[k].image) {
            // Measured at full scale and then reduced, so repeated calls give the same result. The
            // middle star (k == 1) keeps its full size and the outer two get 0.57.
            star->setScaleX(1);
            star->setScaleY(1);
            turnAboutCentre(*star);
            const double scale = k == 1 ? 1.0 : 0.57;
            star->setScaleX(scale);
            star->setScaleY(scale);
        }
    }
    if (trophy_) {
        trophy_->setScaleX(1);
        trophy_->setScaleY(1);
        turnAboutCentre(*trophy_);
        trophy_->setScaleX(0.65);
        trophy_->setScaleY(0.65);
    }
}

// Pivots are at the centres for most parts, so a position here is a centre and half a height is
// added to set a top edge.
void MenuContentAchievementsAreaPanel::layoutParts() {
    const double w = background_ ? background_->width() : actualWidth();
    const double cx = w / 2;
    if (background_) background_->setPosition(0, 0);
    achievementBtn_->setPosition(cx, paddingTop);
    if (egg_) egg_->setPosition(cx, paddingTopAchievementBlocked);
    if (bird_) bird_->setPosition(cx + 5, paddingTopBird);
    const double signHeight = scoreBtn_->actualHeight();
    // With the default paddings the sign's top is at 48 + 10 = 58, so a sign 100 high is centred
    // at 108.
    scoreBtn_->setPosition(cx, paddingTopBird + paddingTop + signHeight / 2);
    const double signLeft = scoreBtn_->x() - scoreBtn_->actualWidth() / 2;
    const double signTop = scoreBtn_->y() - signHeight / 2;
    if (auto* s = stars_[0].image) s->setPosition(signLeft + 29, signTop + 35);
    if (auto* s = stars_[2].image) s->setPosition(signLeft + 112, signTop + 35);
    // The middle star's top edge sits gapStar below the sign's top: 58 + 13 = 71 with the
    // defaults, so a star 60 high is centred at 101.
    if (auto* s = stars_[1].image) s->setPosition(cx, paddingTopBird + paddingTop + s->height() / 2 + gapStar);
    for (auto& star : stars_)
        if (star.sparkles && star.image) star.sparkles->setPosition(star.image->x(), star.image->y());
    scoreValue_->setPosition(cx, 140);
    double trophyY = 160;
    if (trophy_) {
        // Keeps the trophy's top edge at 160 whatever its height: 80 high gives a centre of 200
        // and a medal at 203. Without a trophy the medal sits at 163.
        trophyY = 160 + trophy_->height() / 2;
        trophy_->setPosition(cx, trophyY);
    }
    if (medal_) medal_->setPosition(cx, trophyY + 3);
}

// ---- Taps ---------------------------------------------------------------------------------------

void MenuContentAchievementsAreaPanel::onAchievementTriggered() {
    if (!data_) return;
    // A locked achievement sends no event; the hint is attached to the button, as the egg itself
    // is not touchable.
    if (!data_->ConquistaDesbloqueada) {
        auto label = std::make_unique<platform::controls::Label>();
        label->addStyleName(LBL_HINT_NAME);
        label->setText(hintText);
        platform::controls::Callout::show(std::move(label), *achievementBtn_);
        return;
    }
    if (auto* target = bus()) {
        control::event::MenuEvent show(control::event::MenuEvent::SHOW_ACHIEVEMENT, false,
                                       static_cast<DisplayObject*>(achievementBtn_));
        target->dispatchEvent(show);
    }
}

// The overlay goes up before the request is dispatched, so that even an answer given during the
// dispatch finds it in place to be removed.
void MenuContentAchievementsAreaPanel::openAttempts() {
    showBusy();
    Constants::ADD_ACTIVATE_EVENT_BLOCKED = true;
    auto responder = business::service::recordResponder<MenuContentAchievementsResponseVO>(
        whileAlive(*this, [this](const std::shared_ptr<MenuContentAchievementsResponseVO>& answer) {
            if (!disposed_) onAttemptsResult(answer);
        }),
        whileAlive(*this, [this](const ServiceFault& fault) { if (!disposed_) onAttemptsFault(fault); }));
    control::event::MenuContentAchievementsEvent request(responder);
    // Prefers the model's dispatcher to the injected one, the reverse of bus().
    if (auto* target = model::Model::DISPATCHER ? model::Model::DISPATCHER : bus()) target->dispatchEvent(request);
}

void MenuContentAchievementsAreaPanel::onAttemptsResult(const std::shared_ptr<MenuContentAchievementsResponseVO>& answer) {
    business::service::vo::Collection<business::service::vo::Ptr<business::service::vo::report::StudentResumeEvaluationVO>>
        attempts;
    if (answer) attempts = answer->EvaluationsArray();
    // The continuation may run only when the overlay has finished deactivating, so it holds the
    // panel weakly and gives up if the panel or its stage is gone by then.
    WeakRef<MenuContentAchievementsAreaPanel> self = this;
    removeBusy([self, attempts] {
        auto* area = self.get();
        auto* s = area ? area->stage() : nullptr;
        if (!s) return;
        auto popup = std::make_unique<popups::MenuContentAchievementsPopup>(area->recheck_);
        // An absent answer or list reaches the popup as an empty list, not as null.
        popup->setProvider(attempts ? attempts : std::make_shared<std::vector<business::service::vo::Ptr<
                                                    business::service::vo::report::StudentResumeEvaluationVO>>>());
        popups::openPopup(*s, std::move(popup), 0.3);
    });
}

void MenuContentAchievementsAreaPanel::onAttemptsFault(const ServiceFault& fault) {
    // Captures the fault and the menu but not this, so the error is still raised if the area has
    // gone by the time the overlay finishes.
    removeBusy([fault, weakMenu = menu_] {
        const std::string detail = fault.faultDetail.value_or("");
        // A prefix test: "004" and "0041 text" match, "1004" does not. A missing detail counts as
        // empty and does not match.
        if (detail.rfind("004", 0) == 0) {
            throw control::error::ServerError(fault, [] {
                // The overlay may still be up here, since removeBusy() leaves it alone while the
                // menu is resuming.
                if (auto* busy = sharedBusy().get(); busy && busy->parent())
                    busy->parent()->removeChild(*busy, platform::display::Dispose::Yes);
                Constants::NEEDED_LOGOUT = true;
                if (auto* bus = model::Model::DISPATCHER) {
                    control::event::MenuEvent ended(control::event::MenuEvent::INVALID_SESSION_INTERNAL_APP);
                    bus->dispatchEvent(ended);
                }
            });
        }
        auto menu = weakMenu.lock();
        // Other faults are raised only while the menu shows its contents; otherwise they end here
        // without a message.
        if (menu && menu->showsContents())
            throw control::error::ServerError(fault, [weakMenu] {
                if (auto m = weakMenu.lock()) m->unblockAndUnlock();
            });
    });
}

// ---- The shared busy overlay ----------------------------------------------------------------------

bool MenuContentAchievementsAreaPanel::resumingMenu() const {
    auto menu = menu_.lock();
    return menu && menu->inRecoverMode();
}

void MenuContentAchievementsAreaPanel::showBusy() {
    if (resumingMenu()) return;
    auto* s = stage();
    if (!s) return;
    BusyPanel* busy = sharedBusy().get();
    // An overlay that still exists is reused, even one that is just deactivating, so there is one
    // at a time for all areas.
    if (!busy) {
        busy = &platform::controls::PopUpManager::forStage(*s).addPopUp(std::make_unique<BusyPanel>(), platform::controls::Modal::No, platform::controls::Centered::No);
        sharedBusy() = busy;
    }
    if (!busy->active()) busy->activate();
}

// Runs the continuation at once when there is no active overlay or the menu is resuming, and
// otherwise after the deactivation. Callers can therefore put all follow-up work in it.
void MenuContentAchievementsAreaPanel::removeBusy(std::function<void()> then) {
    BusyPanel* busy = sharedBusy().get();
    if (!busy || !busy->active() || resumingMenu()) {
        if (then) then();
        return;
    }
    WeakRef<BusyPanel> ref = busy;
    busy->deactivate([ref, then = std::move(then)] {
        // Another request may have activated the overlay again in the meantime; it then stays up,
        // and only the continuation runs.
        if (auto* b = ref.get(); b && !b->active()) {
            if (auto* s = b->stage()) platform::controls::PopUpManager::forStage(*s).removePopUp(*b, platform::display::Dispose::Yes);
        }
        if (then) then();
    });
}

void MenuContentAchievementsAreaPanel::dispose() {
    disposed_ = true;  // answers that arrive after disposal drop
    scoreSub_ = {};
    achievementSub_ = {};
    // The stage and the children are still reachable here, so the juggler lets go of sparkles and
    // bird before the base dispose takes them down.
    platform::display::Juggler* juggler = stage() ? &AmbientJuggler::forStage(*stage()) : nullptr;
    for (auto& star : stars_) {
        if (!star.sparkles) continue;
        star.sparkles->stop();
        star.sparkles->clear();
        if (juggler) juggler->remove(star.sparkles);
    }
    if (bird_ && juggler) juggler->remove(bird_);
    BrevioControl::dispose();
    // The raw pointers are cleared last, as the loop above still needs them.
    for (auto& star : stars_) star = {};
    bird_ = nullptr;
}

}  // namespace vindel::view::panels
