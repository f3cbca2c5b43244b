/*
 * Builds and lays out a popup with a close button, two labels and a list, filled from one ranking
 * record. initialize() creates the children and hands the list a scroll bar factory. Bars made
 * through it can ask takeThumbButton() and takeTrackButton() for their buttons, which invalidate
 * the popup so that a later draw() skins them. Closing runs in steps: the press blocks touches, a
 * delayed call deactivates the owning box, and the end of that transition closes it.
 */
#include "app/view/popups/RankingPopup.h"

#include "app/view/popups/PopupBox.h"
#include "platform/controls/ControlEvents.h"
#include "platform/display/Stage.h"

namespace vindel::view::popups {

using business::service::vo::bi::BIResultItem;
using platform::controls::Button;

RankingPopup::RankingPopup(Record record) : record_(std::move(record)) {}

// A bar owns its buttons and keeps raw pointers to them, so each bar gets its own; the fields name
// the newest ones, which the popup skins.
std::unique_ptr<Button> RankingPopup::take(platform::events::WeakRef<Button>& slot) {
    // The caller gets ownership while the slot keeps only a weak reference, so a button destroyed
    // with its bar leaves no dangling pointer here.
    auto made = std::make_unique<Button>();
    slot = made.get();
    return made;
}

std::unique_ptr<Button> RankingPopup::takeThumbButton() {
    auto b = take(thumbButton);
    b->setWidth(2);
    invalidate();
    return b;
}

std::unique_ptr<Button> RankingPopup::takeTrackButton() {
    auto b = take(trackButton);
    b->setWidth(2);
    invalidate();
    return b;
}

void RankingPopup::initialize() {
    AbstractPopup::initialize();
    if (background) {
        // The member pointer is moved into the child list on the next line, so it can be used only
        // up to there; later code goes through background_.
        background->setTouchable(false);
        background_ = &addChild(std::move(background));
    }
    auto button = std::make_unique<Button>();
    button->addStyleName(BTN_CLOSE_NAME);
    btnClose_ = &addChild(std::move(button));
    closeSub_ = btnClose_->on(platform::controls::ControlEvents::TRIGGERED, [this](platform::events::Event&) {
        // Blocking touches first keeps a second press from queuing another close during the delay.
        setTouchable(false);
        // The delayed call may run after the popup is gone, so it holds a weak reference and then
        // does nothing.
        platform::events::WeakRef<RankingPopup> self(this);
        auto close = [self] {
            if (auto* p = self.get())
                if (PopupBox* box = p->owner()) box->deactivate();
        };
        // Without a stage there is no juggler to wait on, so the box is deactivated at once.
        if (auto* s = stage()) s->juggler().delayCall(close, CLOSE_DELAY);
        else close();
    });
    auto label = [this](const char* name) {
        auto l = std::make_unique<platform::controls::Label>();
        l->addStyleName(name);
        return &addChild(std::move(l));
    };
    positionLbl_ = label(POSITION_LABEL_NAME);
    scoreLbl_ = label(SCORE_LABEL_NAME);
    auto list = std::make_unique<platform::controls::List>();
    list->addStyleName(STUDENT_LIST_NAME);
    if (verticalScrollBuilder) {
        platform::events::WeakRef<RankingPopup> self(this);
        // The list may call this factory long after initialize(), so it carries its own copy of
        // the builder and a weak popup; if the popup is gone, the list still gets a plain bar.
        list->setVerticalScrollBarFactory([self, build = verticalScrollBuilder]() -> std::unique_ptr<platform::controls::ScrollBar> {
            auto* p = self.get();
            return p ? build(*p) : std::make_unique<platform::controls::ScrollBar>();
        });
    }
    studentsList_ = &addChild(std::move(list));
}

void RankingPopup::skinButton(Button* button, const platform::display::Quad* pattern,
                              platform::events::WeakRef<Button>& skinned) {
    // Skins each button once: draw() comes here on many passes, and the last skinned button is
    // remembered. When a new bar brings a new button, the comparison fails and that one is skinned
    // too.
    if (!button || !pattern || skinned.get() == button) return;
    auto copy = [pattern] {
        auto q = std::make_unique<platform::display::Quad>(pattern->width(), pattern->height(), pattern->color());
        return q;
    };
    // A button takes ownership of its skins, so the default and the down state each need a
    // separate copy of the pattern.
    button->setDefaultSkin(copy());
    button->setSkinForState(Button::STATE_DOWN, copy());
    skinned = button;
}

void RankingPopup::draw() {
    const bool data = isInvalid(INVALIDATION_FLAG_DATA), size = isInvalid(INVALIDATION_FLAG_SIZE),
               state = isInvalid(INVALIDATION_FLAG_STATE), layout = isInvalid(INVALIDATION_FLAG_LAYOUT);
    // Without a record the labels and the list keep what they had.
    if (data && record_) {
        positionLbl_->setText(std::to_string(record_->position) + "º LUGAR");
        scoreLbl_->setText(" - " + std::to_string(record_->score) + " pontos");
        using Items = std::vector<std::shared_ptr<BIResultItem>>;
        // A missing list of pupils becomes an empty one, so the provider is never built on null.
        auto items = record_->studentsAtSamePosition ? record_->studentsAtSamePosition : std::make_shared<Items>();
        studentsList_->setDataProvider(std::make_shared<platform::controls::ListCollection>(
            items, std::make_unique<platform::controls::VectorDataDescriptor<std::shared_ptr<BIResultItem>>>()));
    }
    const double w = needsWidth() ? actualWidth() : explicitWidth();
    const double h = needsHeight() ? actualHeight() : explicitHeight();
    if (size || state || data) {
        setSizeInternal(w, h, Invalidate::No);
        // The button and both labels must be validated before their actual sizes are used below,
        // as the text may just have changed.
        btnClose_->validate();
        if (background_) {
            background_->setWidth(w);
            // The background starts under the close button: with h 400 and a 40 px button it is
            // 360 high and begins at y 40.
            background_->setHeight(h - btnClose_->actualHeight());
        }
        positionLbl_->validate();
        scoreLbl_->validate();
        studentsList_->setSize(w - paddingLeft() - paddingRight(), LIST_HEIGHT);
        skinButton(thumbButton.get(), thumbSkin.get(), thumbSkinned_);
        skinButton(trackButton.get(), trackSkin.get(), trackSkinned_);
    }
    if (size || state || layout || data) {
        const double bh = btnClose_->actualHeight();
        btnClose_->setPosition(w - btnClose_->actualWidth(), 0);
        if (background_) background_->setPosition(0, bh);
        positionLbl_->setPosition(paddingLeft(), bh + paddingTop());
        // The score follows directly after the position text, which is why its text starts with a
        // spaced dash.
        scoreLbl_->setPosition(positionLbl_->x() + positionLbl_->actualWidth(), positionLbl_->y());
        // With a 40 px button, paddingTop 10 and a 20 px label, the label sits at y 50 and the
        // list at 50 + 20 + 60 = 130.
        studentsList_->setPosition(paddingLeft(), positionLbl_->y() + positionLbl_->actualHeight() + 60);
    }
}

// deactivate() only starts the closing; the box is closed here, after its transition.
void RankingPopup::onDeactivateTransitionEnd(platform::events::Event&) { closeBox(); }

}  // namespace vindel::view::popups
