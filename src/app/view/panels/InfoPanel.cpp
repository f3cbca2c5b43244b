/*
 * Lays out six diagnostic texts in two rows, at the left, centre and right of a bordered box. The
 * setters only store a value and mark the data invalid; draw() writes the labels, measures them,
 * places them and flattens the result. Once revealOnHold() has been called, touches drive the
 * alpha: a hold timer refreshes the strip before showing it, and a touch on the visible strip
 * hides it.
 */
#include "app/view/panels/InfoPanel.h"

#include <ctime>

#include "platform/controls/Label.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

namespace vindel::view::panels {

using platform::controls::Label;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {
std::string nowText() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char buf[64];
    // %x and %X follow the C locale in force, so the date and time layout can differ between
    // set-ups.
    std::strftime(buf, sizeof buf, "%x %X", &local);
    return buf;
}
}  // namespace

InfoPanel::InfoPanel() : localDateTime(nowText) {}

// Covers a strip destroyed without dispose(); after dispose() the timer id is already 0 and
// nothing happens.
InfoPanel::~InfoPanel() { dropTimer(); }

void InfoPanel::setServer(std::string v) { server_ = std::move(v); invalidate(INVALIDATION_FLAG_DATA); }
void InfoPanel::setIdQuestion(std::string v) { idQuestion_ = std::move(v); invalidate(INVALIDATION_FLAG_DATA); }
void InfoPanel::setAppVersion(std::string v) { appVersion_ = std::move(v); invalidate(INVALIDATION_FLAG_DATA); }
void InfoPanel::setIdEvaluation(std::string v) { idEvaluation_ = std::move(v); invalidate(INVALIDATION_FLAG_DATA); }
void InfoPanel::setDatabaseVersion(std::string v) { databaseVersion_ = std::move(v); invalidate(INVALIDATION_FLAG_DATA); }

void InfoPanel::initialize() {
    // Slots are filled in the order of the Line enum, which is also the index draw() and label()
    // use, so the array size and the enum must change together.
    for (auto& slot : labels_) {
        auto l = std::make_unique<Label>();
        l->addStyleName(LABEL);
        l->setTouchable(false);
        slot = &addChild(std::move(l));
    }
}

void InfoPanel::refresh() {
    invalidate(INVALIDATION_FLAG_DATA);
    validate();
}

void InfoPanel::draw() {
    const bool data = isInvalid(INVALIDATION_FLAG_DATA);
    const bool size = isInvalid(INVALIDATION_FLAG_SIZE);
    if (!data && !size && !isInvalid(INVALIDATION_FLAG_LAYOUT)) return;
    // The flattened picture has to be opened before the labels change, and is built again at the
    // end of draw().
    unflatten();
    if (data) {
        labels_[Date]->setText("data: " + (localDateTime ? localDateTime() : std::string()));
        labels_[Server]->setText("(" + server_ + ")");
        labels_[Evaluation]->setText("avaliação: " + idEvaluation_);
        labels_[Question]->setText("questão: " + idQuestion_);
        labels_[Service]->setText("serviço: " + appVersion_);
        labels_[Database]->setText("banco: " + databaseVersion_);
    }
    // Labels are validated first because their actual sizes are only current after that, and
    // everything below is computed from them.
    for (auto* l : labels_) l->validate();
    double widest = 0;
    for (auto* l : labels_) widest = std::max(widest, l->actualWidth());
    // With no explicit width, a widest label of 100 and a padding of 2 give 100 + 4 * 2 = 108. The
    // height is that of the two right-hand rows.
    const double w = needsWidth() ? widest + 4.0 * sidePadding : explicitWidth();
    const double h = labels_[Evaluation]->actualHeight() + labels_[Question]->actualHeight();
    setSizeInternal(w, needsHeight() ? h : explicitHeight(), Invalidate::No);

    const double W = actualWidth();
    const double side = 2.0 * sidePadding;
    auto* date = labels_[Date];
    date->setPosition((W - date->actualWidth()) / 2, 0);
    labels_[Server]->setPosition((W - labels_[Server]->actualWidth()) / 2, date->actualHeight());
    auto* eval = labels_[Evaluation];
    eval->setPosition(W - eval->actualWidth() - side, 0);
    labels_[Question]->setPosition(W - labels_[Question]->actualWidth() - side, eval->actualHeight());
    auto* service = labels_[Service];
    service->setPosition(side, 0);
    labels_[Database]->setPosition(side, service->actualHeight());

    if (!backgroundMade_) {
        // Made once at the size of the first layout; not resized later.
        backgroundMade_ = true;
        const double H = actualHeight();
        // The white box is smaller by the padding on each side: at 108 wide it is 104 wide and
        // starts at 2, which leaves a 2 unit border.
        auto inner = std::make_unique<platform::display::Quad>(std::max(0.0, W - side), std::max(0.0, H - side), 0xFFFFFF);
        inner->setPosition(sidePadding, sidePadding);
        inner->setTouchable(false);
        addChildAt(std::move(inner), 0);
        auto border = std::make_unique<platform::display::Quad>(std::max(1.0, W), std::max(1.0, H), 0x666666);
        // Inserted at index 0 after the white box, so the border ends up beneath it and both lie
        // beneath the labels.
        addChildAt(std::move(border), 0);
    }
    flatten();
}

void InfoPanel::revealOnHold(platform::runtime::EventLoop& loop, std::int64_t holdMs) {
    loop_ = &loop;
    holdMs_ = holdMs;
    touchSub_ = on(platform::display::DisplayEvents::TOUCH, [this](platform::events::Event& e) { touched(e); });
}

void InfoPanel::touched(platform::events::Event& e) {
    auto* touch = dynamic_cast<TouchEvent*>(&e);
    if (!touch || !loop_) return;
    if (touch->getTouch(this, TouchPhase::Began)) {
        if (alpha() != 0) {
            // Hiding arms no timer, so the strip needs a fresh touch to be revealed again.
            setAlpha(0);
        } else if (!timer_) {
            // The timer can outlive the strip's use, so the callback holds a weak reference and
            // does nothing once the strip is gone.
            platform::events::WeakRef<InfoPanel> self(this);
            timer_ = loop_->setTimeout(holdMs_, [self] {
                auto* strip = self.get();
                if (!strip) return;
                // Cleared first, as the one-shot timer has fired: isHolding() turns false and a
                // later touch can arm a new one.
                strip->timer_ = 0;
                strip->refresh();
                strip->setAlpha(1);
            });
        }
    } else if (touch->getTouch(this, TouchPhase::Ended)) {
        dropTimer();
    }
}

void InfoPanel::dropTimer() {
    if (timer_ && loop_) loop_->clearTimeout(timer_);
    timer_ = 0;
}

void InfoPanel::dispose() {
    // Done before the base class tears the strip down, so neither a timer nor a touch can reach a
    // strip whose labels are gone.
    dropTimer();
    touchSub_.reset();
    BrevioControl::dispose();
    labels_.fill(nullptr);
}

}  // namespace vindel::view::panels
