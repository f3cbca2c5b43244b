/*
 * Shows one ranking record as a row and opens a popup about it on request. The children are built
 * once; draw() then copies the record into them, sizes them and places them, each stage using the
 * results of the one before. The popup is opened on the stage rather than inside the row, so the
 * row keeps a weak reference to it and closes it when the row itself leaves the stage.
 */
#include "app/apps/performance/view/render/WeeklyRankingListItemRenderer.h"

#include "app/view/popups/PopupBox.h"
#include "app/view/popups/RankingPopup.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"

namespace vindel::apps::performance::view::render {

using platform::controls::Label;

namespace {
constexpr double kPositionRoom = 0.8;  // of the disc's width: the rim stays clear
// Shrinking stops here even if the text is still wider than the room.
constexpr int kMinPositionFontSize = 9;
}  // namespace

// A new owner marks the data as changed, so the next draw fills and measures the row again.
void WeeklyRankingListItemRenderer::setOwner(platform::controls::List* owner) {
    if (owner == owner_) return;
    owner_ = owner;
    invalidate(INVALIDATION_FLAG_DATA);
}

void WeeklyRankingListItemRenderer::setItemSelected(bool selected) {
    // CHANGE goes out on a real change alone, so a listener that sets the same value again does
    // not start a loop.
    if (selected == selected_) return;
    selected_ = selected;
    invalidate(INVALIDATION_FLAG_SELECTED);
    dispatchEventWith(platform::controls::ControlEvents::CHANGE);
}

void WeeklyRankingListItemRenderer::initialize() {
    // Added first so that it lies behind the other children. The 10 by 10 size is provisional, as
    // draw() stretches it to the row, but the colour is read just this once.
    bg_ = &addChild(std::make_unique<platform::display::Quad>(10, 10, studentBgColor));
    bg_->setVisible(false);
    // The skin field is empty after the move; from here on the disc is reached through
    // positionBg_.
    if (positionBg) positionBg_ = &addChild(std::move(positionBg));
    auto label = [this](const char* name) {
        auto l = std::make_unique<Label>();
        l->addStyleName(name);
        return &addChild(std::move(l));
    };
    positionLbl_ = label(POSITION_LABEL_NAME);
    scoreLbl_ = label(SCORE_LABEL_NAME);
    nameLbl_ = label(STUDENT_NAME_LABEL_NAME);
    auto button = std::make_unique<platform::controls::Button>();
    button->addStyleName(DETAILS_BUTTON_NAME);
    button->setVisible(false);
    detailsBtn_ = &addChild(std::move(button));
    detailsSub_ = detailsBtn_->on(platform::controls::ControlEvents::TRIGGERED,
                                  [this](platform::events::Event&) { openDetails(); });
}

WeeklyRankingListItemRenderer::WeeklyRankingListItemRenderer() : RecordItemRenderer(UNPLACED) {
    removedSub_ = on(platform::display::DisplayEvents::REMOVED_FROM_STAGE, [this](platform::events::Event&) { closeDetails(); });
}

// Defined here, where PopupBox is a complete type; the header only forward-declares it.
WeeklyRankingListItemRenderer::~WeeklyRankingListItemRenderer() = default;

void WeeklyRankingListItemRenderer::commitData() {
    const Record r = record();
    if (!r) return;
    bg_->setVisible(r->highlight);
    auto position = positionLbl_->textFormat();
    // Counts digits without the "º": 1530 has four and keeps the full size, 10000 has five and
    // starts 2 smaller. Starting from the skin's size each time also undoes any shrinking done in
    // draw() for the previous record.
    position.size = std::to_string(r->position).size() > 4 ? positionFontSize - 2 : positionFontSize;
    positionLbl_->setTextFormat(position);
    positionLbl_->setText(std::to_string(r->position) + "º");
    auto score = scoreLbl_->textFormat();
    // Both cases are written out, so a row that showed the highlighted record returns to the
    // normal look with the next one.
    score.color = r->highlight ? studentFontColor : normalFontColor;
    scoreLbl_->setTextFormat(score);
    scoreLbl_->setText(std::to_string(r->score));
    auto name = nameLbl_->textFormat();
    name.color = r->highlight ? studentFontColor : normalFontColor;
    name.size = r->highlight ? studentFontSize : normalFontSize;
    nameLbl_->setTextFormat(name);
    nameLbl_->setText(r->name);
    detailsBtn_->setVisible(r->showDetails);
}

void WeeklyRankingListItemRenderer::draw() {
    const bool data = isInvalid(INVALIDATION_FLAG_DATA);
    // Has to come before the sizing, which depends on the new texts and on whether the button is
    // visible.
    if (data) commitData();
    if (data || isInvalid(INVALIDATION_FLAG_SIZE)) {
        // A row the list has not sized yet keeps the theme's height.
        const double w = needsWidth() ? actualWidth() : explicitWidth();
        const double h = needsHeight() ? std::max(actualHeight(), minHeight()) : explicitHeight();
        setSizeInternal(w, h, Invalidate::No);
        bg_->setWidth(actualWidth());
        bg_->setHeight(actualHeight());
        // With the pivot in the middle, the layout step can place the disc by its centre.
        if (positionBg_) positionBg_->setPivot(positionBg_->width() / 2, positionBg_->height() / 2);
        positionLbl_->validate();
        if (positionBg_) {
            // A long place ("1530º") takes a smaller font until it sits inside its disc.
            const double room = positionBg_->width() * kPositionRoom;
            auto format = positionLbl_->textFormat();
            // A disc 50 wide leaves room for 40. Each pass takes 1 off the font and validates
            // again, since the width is not up to date until then.
            while (positionLbl_->actualWidth() > room && format.size > kMinPositionFontSize) {
                format.size -= 1;
                positionLbl_->setTextFormat(format);
                positionLbl_->validate();
            }
        }
        positionLbl_->setPivot(positionLbl_->actualWidth() / 2, positionLbl_->actualHeight() / 2);
        scoreLbl_->validate();
        // A fixed score width lets the names start at the same x whatever the points. With a left
        // padding of 10 and a disc of 40, the score starts at 55 and the name at 135.
        scoreLbl_->setWidth(70);
        nameLbl_->validate();
        nameLbl_->setWidth(detailsBtn_->visible() ? NAME_WIDTH_WITH_DETAILS : NAME_WIDTH);
        detailsBtn_->validate();
    }
    if (data || isInvalid(INVALIDATION_FLAG_LAYOUT) || isInvalid(INVALIDATION_FLAG_SIZE)) {
        const double h = actualHeight();
        const double discW = positionBg_ ? positionBg_->width() : 0;
        const double cx = paddingLeft() + discW / 2;
        if (positionBg_) positionBg_->setPosition(cx, h / 2);
        positionLbl_->setPosition(cx, h / 2);
        // Validated again because the width was set after the last pass, and the centring needs
        // the resulting height.
        scoreLbl_->validate();
        scoreLbl_->setPosition(paddingLeft() + discW + 5, (h - scoreLbl_->actualHeight()) / 2);
        nameLbl_->validate();
        nameLbl_->setPosition(scoreLbl_->x() + scoreLbl_->actualWidth() + 10, (h - nameLbl_->actualHeight()) / 2);
        detailsBtn_->setPosition(actualWidth() - paddingRight() - detailsBtn_->actualWidth(),
                                 (h - detailsBtn_->actualHeight()) / 2);
    }
}

void WeeklyRankingListItemRenderer::openDetails() {
    const Record r = record();
    auto* s = stage();
    if (!r || !s) return;
    // Closing any earlier popup first keeps each row to one at a time.
    closeDetails();
    // Not on the host's popup stack: the back key closes it as the newest popup on top.
    details_ = platform::events::WeakRef<vindel::view::popups::PopupBox>(
        &vindel::view::popups::openPopup(*s, std::make_unique<vindel::view::popups::RankingPopup>(r), 0.3));
}

void WeeklyRankingListItemRenderer::closeDetails() {
    auto* box = details_.get();
    // Cleared before the removal, so a second call during it finds nothing left to close.
    details_.reset();
    if (!box) return;
    // The popup may have left the stage or the manager by another way, so it is removed only while
    // still registered there.
    if (auto* s = box->stage(); s && platform::controls::PopUpManager::forStage(*s).isPopUp(box))
        platform::controls::PopUpManager::forStage(*s).removePopUp(*box, platform::display::Dispose::Yes);
}

}  // namespace vindel::apps::performance::view::render
