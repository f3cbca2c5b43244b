/*
 * Builds the login screen, lays it out and moves its parts in and out. Initialisation moves the
 * skin's parts into the display tree and makes the controls still lacking; drawing then sizes
 * before it places, since positions come from measured sizes. The entry from the menu uses the
 * laid-out positions as its targets, so layout has to be current by then. The bird follows after a
 * delay, and its idle flag, touch subscription and clock must change together.
 */
#include "app/view/Login.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/control/event/AppEvent.h"
#include "app/model/Constants.h"
#include "app/view/AmbientJuggler.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextInput.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace vindel::view {

using control::event::AppEvent;
using platform::controls::Button;
using platform::controls::Label;
using platform::controls::TextInput;
using platform::display::DisplayObject;

namespace {

// Every animation set here uses track 0, so a new one replaces the one that is playing.
void play(platform::skeleton::SkeletonAnimation& a, const char* name, platform::skeleton::Loop loop) {
    try {
        a.state().setAnimation(0, name, loop);
    } catch (const std::out_of_range&) {
        // A skeleton without that animation keeps its pose.
    }
}

// The parent owns the new control; the returned pointer is good only as long as that child lives.
template <class C>
C* makeControl(platform::display::DisplayObjectContainer& parent, const char* styleName) {
    auto c = std::make_unique<C>();
    c->addStyleName(styleName);
    return &parent.addChild(std::move(c));
}

}  // namespace

Login::Login() = default;
Login::~Login() = default;

platform::display::Juggler* Login::clock() const {
    if (juggler) return juggler;
    return stage() ? &stage()->juggler() : nullptr;
}

// Takes the stage's size at once and stays hidden until one of the activations shows it.
void Login::postConstruct() {
    if (auto* s = stage()) setSize(s->stageWidth(), s->stageHeight());
    setVisible(false);
}

// ---- Building -----------------------------------------------------------------------------------

void Login::initialize() {
    // Added first, so it lies beneath everything else. The move leaves the source pointer null,
    // and a repeated run skips this block.
    if (background) {
        background->setTouchable(false);
        background_ = &addChild(std::move(background));
    }
    if (!boardGroup_) {
        // The board and its controls share one group, so a transition can scale and move them as a
        // single object.
        boardGroup_ = &addChild(std::make_unique<platform::display::DisplayObjectContainer>());
        if (board) {
            board->setTouchable(false);
            board_ = &boardGroup_->addChild(std::move(board));
        }
        // A control that is already set is kept, here and in the tests below.
        if (!inputUser) inputUser = makeControl<TextInput>(*boardGroup_, TXT_USER_NAME);
        if (!inputPass) {
            inputPass = makeControl<TextInput>(*boardGroup_, TXT_PASS_NAME);
            inputPass->setDisplayAsPassword(true);
        }
        if (!btLogin) btLogin = makeControl<Button>(*boardGroup_, BTN_NAME);
        // Without this setting the two key buttons may stay null, which is why resize and layout
        // test them.
        if (model::Constants::NEED_KEYBOARD_BTN) {
            if (!btKeyboardUser) btKeyboardUser = makeControl<Button>(*boardGroup_, BTN_VIRTUAL_KEYBOARD);
            if (!btKeyboardPass) btKeyboardPass = makeControl<Button>(*boardGroup_, BTN_VIRTUAL_KEYBOARD);
        }
    }
    if (logo) {
        logo->setTouchable(false);
        logo_ = &addChild(std::move(logo));
    }
    if (!btServerPopup) btServerPopup = makeControl<Button>(*this, BTN_SERVER_NAME);
    if (!btServerMode) {
        btServerMode = makeControl<Button>(*this, BTN_SERVER_TYPE);
        // A button used as a plain label: it shows the server name and takes no touches.
        btServerMode->setTouchable(false);
    }
    if (!lblVersion) lblVersion = makeControl<Label>(*this, LBL_VERSION_NAME);
    if (!bird && birdData) {
        bird = &addChild(std::make_unique<platform::skeleton::SkeletonAnimation>(birdData));
        // Mirrors the bird horizontally. It stays hidden until showBird.
        bird->setScaleX(-1);
        bird->setVisible(false);
    }
}

void Login::draw() {
    // Without an explicit size the screen takes the stage's, or 0 when it is on no stage.
    const double w = needsWidth() ? (stage() ? stage()->stageWidth() : 0) : explicitWidth();
    const double h = needsHeight() ? (stage() ? stage()->stageHeight() : 0) : explicitHeight();
    setSizeInternal(w, h, Invalidate::No);
    const bool size = isInvalid(INVALIDATION_FLAG_SIZE);
    if (size) resize();
    // A new size always leads to a new layout, after resize has set the measures that layout
    // reads.
    if (size || isInvalid(INVALIDATION_FLAG_LAYOUT)) layout();
    if (isInvalid(INVALIDADE_FLAG_SERVERNAME)) alignServerName();
}

void Login::resize() {
    const double W = actualWidth(), H = actualHeight();
    double inputWidth = 300;
    const double inputHeight = 40;
    if (board_) {
        board_->setWidth(375);
        board_->setHeight(235);
        // With a board the inputs become 375 - 72 = 303 wide instead of 300.
        inputWidth = board_->width() - 72;
    }
    if (background_) {
        // On a screen 768 high this gives 491.52, rounded to 492.
        const double groundHeight = std::round(0.64 * H);
        // Works together with the x of 0.5 * W in layout; changing one without the other shifts
        // the ground sideways.
        background_->setPivotX(256);
        background_->setWidth(W);
        background_->setHeight(groundHeight);
    }
    for (auto [input, key] : {std::pair{inputUser, btKeyboardUser}, std::pair{inputPass, btKeyboardPass}}) {
        input->setSize(inputWidth, inputHeight);
        input->setMinTouchWidth(inputWidth);
        input->setMinTouchHeight(inputHeight);
        if (key) {
            key->validate();
            // Keeps typed text clear of the key button over the input's right end: a key 40 wide
            // gives a padding of 45. The key is validated first so that its width is known.
            input->paddingRight = key->actualWidth() + 5;
            input->invalidate(INVALIDATION_FLAG_STYLES);
        }
    }
    btLogin->validate();
    btLogin->setSize(inputWidth, 48);
    btLogin->setMinTouchWidth(inputWidth);
    btLogin->setMinTouchHeight(48);
    // A loop of its own, because the key's height follows the input's height set above: 40 - 3 =
    // 37.
    for (auto [key, input] : {std::pair{btKeyboardUser, inputUser}, std::pair{btKeyboardPass, inputPass}}) {
        if (!key) continue;
        key->setHeight(input->actualHeight() - 3);
        key->setMinTouchWidth(key->actualWidth());
        key->setMinTouchHeight(key->actualHeight());
    }
    for (Button* b : {btServerPopup, btServerMode}) {
        b->validate();
        // With the pivot in the middle, the x and y given to these two buttons in layout mean
        // their centres.
        b->setPivot(b->actualWidth() / 2, b->actualHeight() / 2);
    }
}

void Login::layout() {
    const double W = actualWidth(), H = actualHeight();
    if (background_) {
        background_->setX(0.5 * W);
        // Rests the ground on the bottom edge: 768 - 492 puts its top at 276.
        background_->setY(H - background_->height());
    }
    if (logo_) logo_->setPosition(15, 15);
    if (board_ && boardGroup_) {
        // The group's origin is the middle of the board's top edge, so its children are centred by
        // an x of minus half their width.
        boardGroup_->setPosition(0.5 * W, std::round(0.25 * H));
        board_->setPosition(-board_->width() / 2, 0);
        inputUser->setPosition(-inputUser->actualWidth() / 2, 40);
        // With inputs 40 high, the user field is at y 40, this one at 40 + 40 + 15 = 95 and the
        // login button at 95 + 40 + 20 = 155.
        inputPass->setPosition(-inputPass->actualWidth() / 2, 40 + inputUser->actualHeight() + 15);
        btLogin->setPosition(-btLogin->actualWidth() / 2, inputPass->y() + inputPass->actualHeight() + 20);
        for (auto [key, input] : {std::pair{btKeyboardUser, inputUser}, std::pair{btKeyboardPass, inputPass}}) {
            if (!key) continue;
            // Sits inside the input, one unit short of its right edge.
            key->setPosition(input->x() + input->actualWidth() - (key->actualWidth() + 1), input->y() + 2);
        }
        // Stored even when the bird is away, because showBird flies to this point. Only an idle
        // bird is moved directly; one in flight is left to its tween.
        birdX_ = boardGroup_->x() + board_->width() / 2 - 60;
        birdY_ = boardGroup_->bounds().y + 8;
        if (bird && birdIdle_) bird->setPosition(birdX_, birdY_);
    }
    btServerPopup->setPosition(W - 60, H - btServerPopup->actualHeight() - 20);
    btServerMode->setPosition(serverModeX(), H - btServerMode->actualHeight() - 5);
    placeVersion();
}

// Centred under the gear; a label too long for that stays inside the screen's right edge.
double Login::serverModeX() const {
    const double centred = btServerPopup ? btServerPopup->x() : actualWidth() - 60;
    // x is the label's centre, so half its width counts. On a screen 1024 wide with the gear at
    // 964, a label 200 wide stops at 1024 - 100 - 4 = 920, while one 80 wide could go to 980 and
    // stays at 964.
    return std::min(centred, actualWidth() - btServerMode->actualWidth() / 2 - 4);
}

void Login::placeVersion() {
    const double W = actualWidth(), H = actualHeight();
    lblVersion->validate();
    // The factor leaves a tenth of the text's width as extra margin: 100 wide on a 1024 screen
    // starts at 911 and ends at 1011.
    lblVersion->setPosition(W - 1.1 * lblVersion->actualWidth() - 3, H - lblVersion->actualHeight() - 3);
    // The corner is the server-mode label's too: the version then stands on its left, on its line.
    if (!btServerMode || !btServerMode->visible()) return;
    // Both boxes are taken in this screen's coordinates, which evens out their different pivots.
    // Edges that merely touch do not count as an overlap.
    const auto mode = btServerMode->bounds(this), version = lblVersion->bounds(this);
    const bool overlaps = version.x < mode.right() && mode.x < version.right() && version.y < mode.bottom() &&
                          mode.y < version.bottom();
    // For a label box at x 860, y 740 and 24 high, a version text of 100 x 16 moves to x 752 and y
    // 744: 8 to the left and centred on the label's line.
    if (overlaps)
        lblVersion->setPosition(std::round(mode.x - lblVersion->actualWidth() - 8),
                                std::round(mode.y + (mode.height - lblVersion->actualHeight()) / 2));
}

void Login::alignServerName() {
    btServerMode->validate();
    // A new text changes the label's size, so the pivot is renewed before the label is placed by
    // its centre.
    btServerMode->setPivot(btServerMode->actualWidth() / 2, btServerMode->actualHeight() / 2);
    if (btServerPopup) btServerMode->setPosition(serverModeX(), actualHeight() - btServerMode->actualHeight() - 5);
    if (lblVersion) placeVersion();
}

void Login::setServerName(const std::string& text) {
    // The label is made in initialize; a name given before it exists is not kept.
    if (!btServerMode) return;
    // The button never measures narrower than its skin is: the skin goes back to its own width,
    // so that a shorter text after a longer one gets a shorter label.
    if (auto* skin = btServerMode->currentSkin()) {
        // A negative value means the skin's width has not been recorded. Once taken, that same
        // width is restored for later texts.
        if (serverModeSkinWidth_ < 0) serverModeSkinWidth_ = skin->width();
        skin->setWidth(serverModeSkinWidth_);
    }
    btServerMode->setLabel(text);
    // Asks for a full resize and layout, which renew the label's pivot and place it and the
    // version text again.
    invalidate(INVALIDATION_FLAG_SIZE);
}

// ---- Transitions --------------------------------------------------------------------------------

void Login::activate() {
    dispatchEventWith(AppEvent::ACTIVATE_TRANSITION_INIT);
    setVisible(true);
    onActivated();
}

void Login::activateFromMenu() {
    dispatchEventWith(AppEvent::ACTIVATE_TRANSITION_INIT);
    auto* j = clock();
    // Brings the layout up to date, since the tweens below take the current positions and scales
    // as their targets.
    validate();
    if (!j || !boardGroup_) {
        setVisible(true);
        onActivated();
        return;
    }
    inputUser->validate();
    inputPass->validate();
    // Flattened after the inputs are validated, so the picture that is scaled shows them in their
    // final state.
    boardGroup_->flatten();
    const double H = actualHeight();
    if (logo_) {
        // The target is the laid-out place. The logo is then put beyond the top left corner, and
        // the tween starts from there when it first advances.
        j->tween(*logo_, TRANSITION_SECONDS).moveTo(logo_->x(), logo_->y());
        logo_->setPosition(-logo_->width(), -logo_->height());
    }
    j->tween(*boardGroup_, TRANSITION_SECONDS).scaleTo(boardGroup_->scaleX()).animate("y", boardGroup_->y());
    // The group comes in from double size and 100 below the screen, back to the scale and y read
    // above.
    boardGroup_->setScale(2);
    boardGroup_->setY(H + 100);
    if (background_) {
        // The ground's tween also ends the transition; without a ground, a delayed call of the
        // same length does so.
        j->tween(*background_, TRANSITION_SECONDS)
            .animate("scaleX", background_->scaleX())
            .animate("scaleY", background_->scaleY())
            .animate("y", background_->y())
            .onComplete([this] { onActivated(); });
        background_->setScaleX(background_->scaleX() + 1.5);
        background_->setScaleY(background_->scaleY() + 1.5);
        background_->setY(H);
    } else {
        j->delayCall([this] { onActivated(); }, TRANSITION_SECONDS, this);
    }
    // Shown only once the parts stand at their starting places, so the finished layout does not
    // flash up first.
    setVisible(true);
}

void Login::onActivated() {
    // The board has to be drawn live again before anyone types into its fields.
    if (boardGroup_ && boardGroup_->isFlattened()) boardGroup_->unflatten();
    if (auto* j = clock()) j->delayCall([this] { showBird(); }, BIRD_DELAY_SECONDS, this);
    dispatchEventWith(AppEvent::ACTIVATE_TRANSITION_END);
}

void Login::deactivate() {
    dispatchEventWith(AppEvent::DEACTIVATE_TRANSITION_INIT);
    // Called ahead of the clock test; without a clock it does nothing, and the end event follows
    // at once.
    hideBird();
    auto* j = clock();
    if (!j) {
        dispatchEventWith(AppEvent::DEACTIVATE_TRANSITION_END);
        return;
    }
    const double H = actualHeight();
    if (boardGroup_) {
        boardGroup_->flatten();
        j->tween(*boardGroup_, TRANSITION_SECONDS).scaleTo(2).animate("y", H + 100);
    }
    if (logo_) j->tween(*logo_, TRANSITION_SECONDS).moveTo(-logo_->width(), -logo_->height());
    // Given either to the ground's tween or to the delayed call, so the end is announced once per
    // deactivation.
    auto end = [this] { dispatchEventWith(AppEvent::DEACTIVATE_TRANSITION_END); };
    if (background_) {
        j->tween(*background_, TRANSITION_SECONDS)
            .animate("scaleX", background_->scaleX() + 1.5)
            .animate("scaleY", background_->scaleY() + 1.5)
            .animate("y", H)
            .onComplete(end);
    } else {
        j->delayCall(end, TRANSITION_SECONDS, this);
    }
}

// ---- Bird ---------------------------------------------------------------------------------------

void Login::showBird() {
    auto* j = clock();
    if (!bird || !j) return;
    bird->setVisible(true);
    // Drops a departure still under way, whose completion would hide the bird again.
    j->removeTweens(bird);
    // The idle state and the touch listener begin only on arrival, so the bird cannot be tapped on
    // its way in.
    j->tween(*bird, TRANSITION_SECONDS).moveTo(birdX_, birdY_).onComplete([this] {
        play(*bird, "idle", platform::skeleton::Loop::Forever);
        birdIdle_ = true;
        setBirdClock(false);
        birdTouch_ = bird->on(platform::display::DisplayEvents::TOUCH, [this](platform::events::Event& e) {
            auto* touch = dynamic_cast<platform::display::TouchEvent*>(&e);
            // Only the start of a touch on an idle bird counts, not its movement or release.
            if (!touch || !birdIdle_ || !touch->getTouch(bird, platform::display::TouchPhase::Began)) return;
            play(*bird, "jump", platform::skeleton::Loop::Once);
            try {
                // Queued behind the jump on the same track, so the idle loop resumes when the jump
                // ends.
                bird->state().addAnimation(0, "idle", platform::skeleton::Loop::Forever, 0);
            } catch (const std::out_of_range&) {
            }
            // The jump answers the tap on every frame; the idle loop after it goes back to the ambient clock.
            setBirdClock(true);
            if (auto* c = clock()) {
                const auto* jump = bird->data().findAnimation("jump");
                // Goes back after the jump's own length, or with no delay if it has no such
                // animation. The idle test matters when hideBird ran meanwhile: the flight out
                // needs every frame.
                c->delayCall([this] { if (birdIdle_) setBirdClock(false); }, jump ? jump->duration : 0, this);
            }
        });
    });
    // Set after the tween is made: the flight starts beyond the top right corner and ends at the
    // point layout stored.
    bird->setPosition(actualWidth() + 100, -100);
    play(*bird, "flying", platform::skeleton::Loop::Forever);
    setBirdClock(true);
}

// The bird idles on the stage's ambient clock and flies and jumps on every frame (a clock given to
// the login drives it all).
void Login::setBirdClock(bool everyFrame) {
    auto* frames = clock();
    if (!bird || !frames) return;
    // With a clock of its own, or off the stage, there is no ambient clock to switch to, so the
    // bird is just made sure to be on this one.
    if (juggler || !stage()) {
        if (!frames->contains(bird)) frames->add(*bird);
        return;
    }
    platform::display::Juggler& ambient = AmbientJuggler::forStage(*stage());
    platform::display::Juggler& wanted = everyFrame ? *frames : ambient;
    platform::display::Juggler& other = everyFrame ? ambient : *frames;
    // The bird may be on one clock at a time; on both, its animation would advance twice. The
    // contains tests keep repeated calls from adding it again.
    if (other.contains(bird)) other.remove(bird);
    if (!wanted.contains(bird)) wanted.add(*bird);
}

void Login::hideBird() {
    auto* j = clock();
    if (!bird || !j) return;
    // Cleared first, so a jump's delayed return to the ambient clock does nothing during the
    // flight out.
    birdIdle_ = false;
    birdTouch_.reset();
    // An arrival still running must go, or its completion would make the bird idle again.
    j->removeTweens(bird);
    j->tween(*bird, TRANSITION_SECONDS).moveTo(-100, -100).onComplete([this] {
        bird->setVisible(false);
        bird->state().clearTracks();
        // The clock is asked for again because the tween ends later. The flight ran on the frame
        // clock, so that is where the bird is taken off.
        if (auto* jj = clock()) jj->remove(bird);
    });
    play(*bird, "flying", platform::skeleton::Loop::Forever);
    setBirdClock(true);
}

void Login::dispose() {
    if (isDisposed()) return;
    // Done before Canvas::dispose, while the stage and its clocks can still be reached.
    if (auto* j = clock()) {
        if (bird) {
            j->remove(bird);
            j->removeTweens(bird);
            // An idle bird is on the ambient clock and a flying one on the frame clock, so it is
            // removed from both.
            if (auto* s = stage()) AmbientJuggler::forStage(*s).remove(bird);
        }
        j->removeTweens(this);
    }
    birdTouch_.reset();
    birdTexture.reset();
    birdData.reset();
    Canvas::dispose();
    // The bird belonged to the child list, so the pointer is cleared once the children have been
    // disposed of.
    bird = nullptr;
    juggler = nullptr;
}

}  // namespace vindel::view
