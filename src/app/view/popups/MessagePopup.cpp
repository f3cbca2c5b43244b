/*
 * Lays out a title, a message and one or two buttons, and turns a button press into a single
 * choice. Subclasses supply the style names, the button widths and the callbacks. draw() copies
 * the texts first, then measures, then places, because the height depends on the wrapped texts and
 * the positions depend on the height. A press stores the index in choice_ and deactivates the
 * owning box; when the box reports the end of its animation, that index selects the callback
 * handed to closeBox().
 */
#include "app/view/popups/MessagePopup.h"

#include <algorithm>
#include <limits>

#include "app/view/popups/PopupBox.h"
#include "platform/controls/ControlEvents.h"
#include "platform/display/Stage.h"

namespace vindel::view::popups {

using platform::controls::Button;
using platform::controls::Label;

MessagePopup::~MessagePopup() = default;

// Before initialize() the frame waits in pendingBackground_, and a second call simply replaces it.
// Afterwards the old frame is removed and disposed, and the new one goes in at index 0 so that it
// stays behind the labels and buttons.
void MessagePopup::setBackground(std::unique_ptr<platform::display::DisplayObject> background) {
    if (background_ && !pendingBackground_ && background_->parent() == this)
        removeChild(*background_, platform::display::Dispose::Yes);
    pendingBackground_ = std::move(background);
    background_ = pendingBackground_.get();
    if (background_ && isInitialized()) {
        background_->setTouchable(false);
        addChildAt(std::move(pendingBackground_), 0);
    }
    invalidate(INVALIDATION_FLAG_SIZE);
}

void MessagePopup::initialize() {
    AbstractPopup::initialize();
    if (pendingBackground_) {
        pendingBackground_->setTouchable(false);
        addChild(std::move(pendingBackground_));
    }
    auto names = buttonStyleNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto b = std::make_unique<Button>();
        for (auto& n : names[i]) b->addStyleName(n);
        Button& button = addChild(std::move(b));
        buttons_.push_back(&button);
        buttonSubs_.push_back(button.on(platform::controls::ControlEvents::TRIGGERED, [this, i](platform::events::Event&) {
            if (choice_ >= 0) return;
            // Stored before the box is told to close: a box without a stage ends its closing at
            // once, and onDeactivateTransitionEnd() reads the index then.
            choice_ = static_cast<int>(i);
            setTouchable(false);
            // That same immediate ending can destroy this popup inside deactivate(), so
            // afterChoice() runs only if the popup is still there.
            platform::events::WeakRef<DisplayObject> self(this);
            if (PopupBox* box = owner()) box->deactivate();
            if (self) afterChoice(i);
        }));
    }
    auto label = [&](const char* style) {
        auto l = std::make_unique<Label>();
        l->setTouchable(false);
        l->addStyleName(style);
        return &addChild(std::move(l));
    };
    titleLabel_ = label(titleStyleName());
    messageLabel_ = label(messageStyleName());
}

void MessagePopup::draw() {
    const bool data = isInvalid(INVALIDATION_FLAG_DATA), size = isInvalid(INVALIDATION_FLAG_SIZE);
    if (data) {
        titleLabel_->setText(title);
        messageLabel_->setText(message);
    }
    if (size) measure();
    if (size || isInvalid(INVALIDATION_FLAG_LAYOUT)) place();
}

// The labels need their width before they are validated, since wrapping decides their height. The
// gap is counted after each label: paddings of 10 and 10, a gap of 10, a title of 20 and a message
// of 60 give 20 + 30 + 70 + 40 = 160.
double MessagePopup::measuredHeight(double innerWidth, double gapValue) {
    double h = paddingTop() + paddingBottom();
    for (Label* l : {titleLabel_, messageLabel_}) {
        l->setWidth(innerWidth);
        l->setMaxWidth(innerWidth);
        l->validate();
        h += l->actualHeight() + gapValue;
    }
    return h + BUTTON_HEIGHT;
}

void MessagePopup::measure() {
    // The height is always the content's: a height given by the box or the opener does not hold.
    if (!needsHeight()) setHeight(platform::controls::kNaN);
    const double w = std::max(minWidth(), actualWidth());
    const double inner = w - paddingLeft() - paddingRight();
    // Kept for place(), so that a layout-only pass uses the gap the height was computed with, even
    // if gap has changed since.
    usedGap_ = gap;
    double h = measuredHeight(inner, usedGap_);
    for (Button* b : buttons_) b->setSize(std::max(buttonWidth(*b), labelFitWidth(*b)), BUTTON_HEIGHT);
    h = std::max(minHeight(), h);
    if (background_) {
        background_->setWidth(w);
        background_->setHeight(h);
    }
    setSizeInternal(w, h, Invalidate::No);
}

// The renderer's width limit is lifted while the text is measured and then put back, as the limit
// could shorten the result. A text of 87.2 with paddings of 10 and 10 gives 108, which beats the
// default 100. A button without a renderer or label answers 0, so buttonWidth() decides.
double MessagePopup::labelFitWidth(Button& b) {
    // A button is never narrower than its whole label: a cut "Ca..." tells the pupil nothing.
    auto* r = b.labelRenderer();
    if (!r || b.label().empty()) return 0;
    const double limit = r->maxWidth();
    r->setMaxWidth(std::numeric_limits<double>::infinity());
    const double text = r->textWidth();
    r->setMaxWidth(limit);
    return std::ceil(text + b.paddingLeft + b.paddingRight);
}

void MessagePopup::place() {
    const double w = actualWidth(), h = actualHeight();
    titleLabel_->setPosition(paddingLeft(), paddingTop());
    messageLabel_->setPosition(paddingLeft(), paddingTop() + titleLabel_->actualHeight() + usedGap_);
    if (buttons_.size() == 1) {
        Button* b = buttons_[0];
        b->setPosition((w - b->actualWidth()) / 2, h - b->actualHeight() - paddingBottom());
    } else if (buttons_.size() == 2) {
        Button *a = buttons_[0], *c = buttons_[1];
        const double pair = a->actualWidth() + c->actualWidth() + BUTTON_GAP;
        // The pair is centred as one block: w 300 with buttons of 100 and 108 makes 218, so the
        // first starts at 41 and the second at 151. Any count other than one or two is left
        // unplaced.
        const double x = (w - pair) / 2;
        a->setPosition(x, h - a->actualHeight() - paddingBottom());
        c->setPosition(x + a->actualWidth() + BUTTON_GAP, h - c->actualHeight() - paddingBottom());
    }
}

void MessagePopup::onDeactivateTransitionEnd(platform::events::Event&) { closeBox(closingCallback(choice_)); }

}  // namespace vindel::view::popups
