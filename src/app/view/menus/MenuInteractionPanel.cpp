/*
 * Builds the controls laid over the menu screens, shows and hides them, and positions them by hand
 * in draw(). initialize() makes them, hidden except for the navigation bar; the text, notification
 * and paging setters then change a control and invalidate the layout, so positions are worked out
 * in the next draw(). The quit button and the user box slide through the stage's juggler, or jump
 * to their end state when there is no stage. draw() leaves the quit button's x alone while its
 * tween runs.
 */
#include "app/view/menus/MenuInteractionPanel.h"

#include <algorithm>

#include "app/business/service/vo/navigation/IndicationRecords.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

namespace vindel::view::menus {

using platform::controls::Button;
using platform::display::Transition;

namespace {
constexpr double kNameWidth = 250;    // the name plate
constexpr double kRopeInset = 30;     // ropes from the plate's ends
constexpr double kRopeLength = 120;   // from the top of the box to the plate
constexpr double kControlGap = 10;

// Puts a "." before a digit when the number of digits from there to the end is a multiple of
// three: 1234567 gives "1.234.567". The sign is added last because it would otherwise count as a
// digit and turn -123 into "-.123".
std::string grouped(int value) {
    std::string digits = std::to_string(value < 0 ? -value : value), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}
}  // namespace

MenuInteractionPanel::MenuInteractionPanel() = default;

Button& MenuInteractionPanel::makeButton(const std::string& styleName) {
    auto button = std::make_unique<Button>();
    button->addStyleName(styleName);  // before it joins: the theme styles it on addition
    return addChild(std::move(button));
}

void MenuInteractionPanel::initialize() {
    auto& box = addChild(std::make_unique<platform::display::DisplayObjectContainer>());
    userContainer = &box;
    // Ropes first, then the plate, then the labels: later children are drawn in front. The skin
    // pointers are empty after the moves, so draw() finds these pieces again by type among the
    // box's children. A missing piece is simply left out.
    if (rope1) box.addChild(std::move(rope1));
    if (rope2) box.addChild(std::move(rope2));
    if (bkgName) box.addChild(std::move(bkgName));
    auto name = std::make_unique<platform::controls::Label>();
    name->addStyleName(LABEL_USERNAME_NAME);
    lblUsername = &box.addChild(std::move(name));
    auto score = std::make_unique<platform::controls::Label>();
    score->addStyleName(LABEL_SCORE_NAME);
    lblScore = &box.addChild(std::move(score));
    box.setVisible(false);
    box.setY(USER_BOX_HIDDEN_Y);

    auto bar = std::make_unique<brevio::controls::navigation::NavigationBar>();
    bar->setShowDetails(true);  // before it initialises: the detail box and the path popup
    navigationBar = &addChild(std::move(bar));

    btnQuit = &makeButton(BTN_QUIT_NAME);
    btnQuit->setVisible(false);
    btnCredits = &makeButton(BTN_CREDITS_NAME);
    btnCredits->setVisible(false);
    btnNotification = &makeButton(BTN_NOTIFICATION_NAME);
    btnNotification->setVisible(false);
    btnNotificationAdvanced = &makeButton(BTN_NOTIFICATION_ADVANCE_NAME);
    btnNotificationAdvanced->setVisible(false);

    btnPrevious = &makeButton(BTN_NAVIGATION_NAME);
    // Mirroring makes the button extend to the left of its x, which draw() allows for when it
    // places this button and its indicator.
    btnPrevious->setScaleX(-1);  // the arrow picture points forward
    btnNext = &makeButton(BTN_NAVIGATION_NAME);
    btnPreviousIndicator = &makeButton(BTN_INDICATOR_NAME);
    btnPreviousIndicator->setScaleX(-1);
    btnNextIndicator = &makeButton(BTN_INDICATOR_NAME);
    for (auto* b : {btnPrevious, btnNext, btnPreviousIndicator, btnNextIndicator}) b->setVisible(false);

    auto indicator = std::make_unique<platform::controls::PageIndicator>();
    indicator->addStyleName(PAGE_INDICATOR_NAME);
    pageIndicator = &addChild(std::move(indicator));
    pageIndicator->setVisible(false);
}

// Works once initialize() has made the label; a name given earlier is not kept. The new text
// changes the label's width, so the layout is invalidated to centre it again.
void MenuInteractionPanel::setUsername(const std::string& name) {
    if (lblUsername) lblUsername->setText(name);
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void MenuInteractionPanel::setScore(int score) {
    if (lblScore) lblScore->setText(grouped(score));
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void MenuInteractionPanel::setBtnNotificationVisibility(bool visible,
                                                        const business::service::vo::navigation::IndicationVO* indication) {
    if (!btnNotification) return;
    // The picture changes only when the button is being shown and the selector returns a texture
    // for the type; otherwise the button keeps the skin it has.
    if (visible && indication && notificationImageSelector) {
        if (auto texture = notificationImageSelector(indication->IndicationTypeId))
            btnNotification->setDefaultSkin(std::make_unique<platform::display::Image>(texture));
    }
    btnNotification->setVisible(visible);
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

// The indication is ignored here: this button has no picture per type.
void MenuInteractionPanel::setBtnNotificationAdvanceVisibility(bool visible,
                                                               const business::service::vo::navigation::IndicationVO*) {
    if (btnNotificationAdvanced) btnNotificationAdvanced->setVisible(visible);
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

// The x at which the button's right edge meets the right padding: a bar 1024 wide with padding 20
// and a button 60 wide gives 944. It uses btnQuit unchecked, so callers test the pointer first.
double MenuInteractionPanel::quitTargetX() const {
    btnQuit->validate();
    return actualWidth() - btnQuit->actualWidth() - paddingRight();
}

void MenuInteractionPanel::showQuitButton() {
    if (!btnQuit || btnQuit->visible()) return;
    btnQuit->setVisible(true);
    // Starts just past the right edge, so the whole button slides into view. A button that is
    // already visible returned above, which keeps repeated calls from restarting the slide.
    btnQuit->setPosition(actualWidth(), paddingTop());
    if (auto* s = stage()) {
        s->juggler().removeTweens(btnQuit);
        s->juggler().tween(*btnQuit, SLIDE_SECONDS, Transition::EaseOutBounce).animate("x", quitTargetX());
    } else {
        btnQuit->setX(quitTargetX());
    }
}

void MenuInteractionPanel::setUserBoxVisible(bool visible) {
    if (!userContainer) return;
    auto* s = stage();
    if (visible) {
        // Set before the early return, so isUserBoxShown() reports the last request and not the
        // state of the slide. A call before initialize() changes nothing, this flag included.
        userShown_ = true;
        if (userContainer->visible()) return;
        userContainer->setVisible(true);
        userContainer->setY(USER_BOX_HIDDEN_Y);
        if (s) {
            s->juggler().removeTweens(userContainer);
            s->juggler().tween(*userContainer, SLIDE_SECONDS, Transition::EaseOutBounce).animate("y", USER_BOX_SHOWN_Y);
        } else {
            userContainer->setY(USER_BOX_SHOWN_Y);
        }
        return;
    }
    userShown_ = false;
    // Hidden at once, without waiting for the slide. Showing the box again does not bring the
    // credits button back.
    if (btnCredits) btnCredits->setVisible(false);
    if (!userContainer->visible()) return;
    if (s) {
        // The tween belongs to the stage's juggler and may outlast the box, so the callback holds
        // a weak reference and checks it. The box becomes invisible only when the slide has ended;
        // hiding it sooner would cut the movement short.
        platform::events::WeakRef<platform::display::DisplayObject> box(userContainer);
        s->juggler().removeTweens(userContainer);
        s->juggler()
            .tween(*userContainer, SLIDE_SECONDS, Transition::EaseOut)
            .animate("y", USER_BOX_HIDDEN_Y)
            .onComplete([box] {
                if (auto* b = box.get()) b->setVisible(false);
            });
    } else {
        userContainer->setY(USER_BOX_HIDDEN_Y);
        userContainer->setVisible(false);
    }
}

// With one page or none the dots, arrows and indicators are all hidden. With three pages, page 0
// shows only the next arrow, page 1 both and page 2 only the previous one. The arrows are used
// unchecked because initialize() makes them before pageIndicator, which is tested first.
void MenuInteractionPanel::refreshPaging(int pageIndex, int pageCount, MarkedPages marked) {
    if (!pageIndicator) return;
    const bool paged = pageCount > 1;
    pageIndicator->setVisible(paged);
    if (paged) {
        pageIndicator->setPageCount(static_cast<std::size_t>(pageCount));
        // A negative index would become a huge number as size_t, so it selects the first dot
        // instead.
        pageIndicator->setSelectedIndex(static_cast<std::size_t>(std::max(0, pageIndex)));
    }
    btnPrevious->setVisible(paged && pageIndex > 0);
    btnNext->setVisible(paged && pageIndex < pageCount - 1);
    // Reads the visibility just set above, so an indicator shows only beside a visible arrow.
    btnPreviousIndicator->setVisible(btnPrevious->visible() && marked.before);
    btnNextIndicator->setVisible(btnNext->visible() && marked.after);
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void MenuInteractionPanel::draw() {
    // Without an explicit size the bar fills the stage, or 1024 by 768 while it is on none.
    const double w = needsWidth() ? (stage() ? stage()->stageWidth() : 1024) : explicitWidth();
    const double h = needsHeight() ? (stage() ? stage()->stageHeight() : 768) : explicitHeight();
    // Invalidate::No, because this already runs inside draw() and must not ask for another pass.
    setSizeInternal(w, h, Invalidate::No);

    // User box: the plate hangs from the ropes; the box's top is above the stage's edge.
    if (userContainer) {
        userContainer->setX(paddingLeft());
        // 140 inside the box. With the box shown at y -20 the plate's top is 120 below the bar's
        // top.
        double plateY = kRopeLength + 20;
        for (std::size_t i = 0; i < userContainer->numChildren(); ++i) {
            auto& child = *userContainer->childAt(i);
            // The plate is told from the ropes by its type.
            if (dynamic_cast<platform::display::Scale3Image*>(&child)) {
                child.setWidth(kNameWidth);
                child.setPosition(0, plateY);
            }
        }
        int rope = 0;
        for (std::size_t i = 0; i < userContainer->numChildren(); ++i) {
            auto* image = dynamic_cast<platform::display::Image*>(userContainer->childAt(i));
            if (!image) continue;
            // The first Image goes 30 in from the plate's left end and any later one 30 in from
            // the right: a rope 10 wide lands at 250 - 30 - 10 = 210. Another Image added to this
            // box would be laid out as a rope too.
            image->setPosition(rope == 0 ? kRopeInset : kNameWidth - kRopeInset - image->width(), 0);
            // Reaches 10 past the plate's top, so no gap shows between rope and plate.
            image->setHeight(plateY + 10);
            ++rope;
        }
        if (lblUsername) {
            lblUsername->validate();
            lblUsername->setPosition((kNameWidth - lblUsername->actualWidth()) / 2, plateY + 8);
        }
        if (lblScore) {
            lblScore->validate();
            lblScore->setPosition((kNameWidth - lblScore->actualWidth()) / 2, plateY + 44);
        }
    }

    if (navigationBar) {
        // Between the user box and the top-right buttons.
        const double left = paddingLeft() + kNameWidth + 2 * kControlGap;
        // At a width of 1024 with side paddings of 20, left is 290 and the bar gets 1024 - 290 -
        // 20 - 160 = 554. The lower limit of 0 keeps a narrow screen from giving a negative width.
        navigationBar->setWidth(std::max(0.0, w - left - paddingRight() - 160));
        navigationBar->validate();
        navigationBar->setPosition(left, paddingTop());
    }

    double right = w - paddingRight();
    if (btnQuit) {
        btnQuit->validate();
        btnQuit->setY(paddingTop());
        // Writing x during the slide would fight the tween, so it waits until none runs.
        if (btnQuit->visible() && !(stage() && stage()->juggler().containsTweens(btnQuit))) btnQuit->setX(quitTargetX());
        // Moved left even while the quit button is hidden, so its neighbours do not jump when it
        // appears.
        right = w - paddingRight() - btnQuit->actualWidth() - kControlGap;
    }
    // The credits and notification buttons line up left of the quit button, in its row: below it
    // they would stand over the contents screen's achievements bird.
    for (auto* b : {btnCredits, btnNotification, btnNotificationAdvanced}) {
        if (!b) continue;
        b->validate();
        b->setPosition(right - b->actualWidth(), paddingTop());
        // Hidden buttons get a position but take no room. With right at 934, a visible button 50
        // wide stands at 884 and the next one ends at 874.
        if (b->visible()) right -= b->actualWidth() + kControlGap;
    }

    // Paging at the sides, half way down; the balloons above the arrows.
    if (btnNext && btnPrevious) {
        btnNext->validate();
        btnPrevious->validate();
        const double midY = h / 2;
        btnNext->setPosition(w - paddingRight() - btnNext->actualWidth(), midY - btnNext->actualHeight() / 2);
        // The button is mirrored, so its x is its right edge: with padding 20 and width 40, x is
        // 60 and the arrow covers 20 to 60.
        btnPrevious->setPosition(paddingLeft() + btnPrevious->actualWidth(), midY - btnPrevious->actualHeight() / 2);
        btnNextIndicator->validate();
        btnPreviousIndicator->validate();
        btnNextIndicator->setPosition(btnNext->x() + (btnNext->actualWidth() - btnNextIndicator->actualWidth()) / 2,
                                      btnNext->y() - btnNextIndicator->actualHeight());
        // Both are mirrored, so the centring offset is subtracted: with the arrow's x at 60 and
        // widths of 40 and 30, x is 55 and the balloon covers 25 to 55.
        btnPreviousIndicator->setPosition(
            btnPrevious->x() - (btnPrevious->actualWidth() - btnPreviousIndicator->actualWidth()) / 2,
            btnPrevious->y() - btnPreviousIndicator->actualHeight());
    }
    if (pageIndicator) {
        pageIndicator->validate();
        // Centred across, with its lower edge 12 above the inset: at a height of 768, no inset and
        // dots 20 high, y is 736.
        pageIndicator->setPosition((w - pageIndicator->actualWidth()) / 2,
                                   h - bottomInset_ - pageIndicator->actualHeight() - 12);
    }
}

void MenuInteractionPanel::setBottomInset(double inset) {
    // An unchanged inset returns here and costs no layout pass.
    if (inset == bottomInset_) return;
    bottomInset_ = inset;
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

// A hidden or untouchable bar answers null before its children are asked. Naming the container's
// test passes over any override in the control classes between, so the bar does not claim its
// empty area for itself.
platform::display::DisplayObject* MenuInteractionPanel::hitTest(platform::display::Point local) {
    if (!visible() || !touchable()) return nullptr;
    return DisplayObjectContainer::hitTest(local);
}

}  // namespace vindel::view::menus
