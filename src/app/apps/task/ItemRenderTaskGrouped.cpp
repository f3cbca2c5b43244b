/*
 * Builds, skins and lays out one tappable module row. Skin parts handed in before initialisation
 * become children, and raw pointers to them are kept for later passes. A draw with the data flag
 * first runs the virtual commitData, which sets texts and swaps images to suit the record, and
 * then measures and places everything from the new sizes. Touches go their own way: they read the
 * same record and use the same expired and no-attempts test that picks the disabled background.
 */
#include "app/apps/task/ItemRenderTaskGrouped.h"

#include "app/apps/task/TaskEvents.h"
#include "app/business/service/vo/apps/task/TaskRecords.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/json/NumberText.h"

namespace vindel::apps::task {

using business::service::vo::textOf;
using business::service::vo::apps::task::GroupedTaskVO;
using platform::controls::Label;
using platform::display::DisplayObject;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

ItemRenderTaskGrouped::ItemRenderTaskGrouped() : RecordItemRenderer(UNPLACED) {
    addEventListener(platform::display::DisplayEvents::TOUCH, [this](platform::events::Event& e) {
        if (auto* t = dynamic_cast<TouchEvent*>(&e)) touchHandler(*t);
    });
}

void ItemRenderTaskGrouped::setOwner(platform::controls::List* owner) {
    if (owner == owner_) return;
    owner_ = owner;
    invalidate(INVALIDATION_FLAG_DATA);
}

// The skin fields are moved from, so they are empty afterwards and the child pointers are the way
// to reach the parts. Children are added back to front, with the background lowest. The labels are
// not touchable, so a touch on the text lands on what lies beneath them.
void ItemRenderTaskGrouped::initialize() {
    if (background) bg_ = &addChild(std::move(background));
    if (iconModule) icon_ = &addChild(std::move(iconModule));
    auto name = std::make_unique<Label>();
    name->addStyleName(LABEL_MODULE_NAME);
    name->setTouchable(false);
    labelModule_ = &addChild(std::move(name));
    auto score = std::make_unique<Label>();
    score->addStyleName(LABEL_SCORE_NAME);
    score->setTouchable(false);
    labelScore_ = &addChild(std::move(score));
    if (iconArrow) arrow_ = &addChild(std::move(iconArrow));
}

// Swaps the image behind a child pointer while keeping its place in the stacking order. The old
// object is handed to the selector, so the slot must be reassigned from the result and the old
// pointer not used again.
template <class Value>
void ItemRenderTaskGrouped::reskin(DisplayObject*& slot, platform::controls::StateWithToggleValueSelector<Value>* selector,
                                   const std::string& state) {
    if (!slot || !selector) return;
    // With neither a value for this state nor a default, the current image stays; going on would
    // take the child away with nothing to put back.
    if (!selector->valueForState(state) && !selector->defaultValue) return;
    // The index has to be read while the child is still attached.
    const int at = childIndex(*slot);
    auto old = removeChild(*slot);
    auto made = selector->updateValue(*this, state, std::move(old));
    // A null result empties the slot, and the null checks here and in draw then skip that part.
    slot = made ? &addChildAt(std::move(made), static_cast<std::size_t>(at)) : nullptr;
}

void ItemRenderTaskGrouped::draw() {
    const bool dataFlag = isInvalid(INVALIDATION_FLAG_DATA);
    const bool sizeFlag = isInvalid(INVALIDATION_FLAG_SIZE);
    // Must come before any measuring, since it can change the label texts and replace the
    // background, icon and arrow.
    if (dataFlag) commitData();
    if (!dataFlag && !sizeFlag) return;
    const double w = needsWidth() ? actualWidth() : explicitWidth();
    // Without an explicit height the row is 35 high.
    const double h = needsHeight() ? (std::isnan(explicitHeight()) ? 35 : explicitHeight()) : explicitHeight();
    setSizeInternal(w, h, Invalidate::No);
    labelModule_->validate();
    labelScore_->validate();
    const double c = h / 2;
    if (bg_) {
        bg_->setWidth(w);
        bg_->setHeight(h);
    }
    const double iconW = icon_ ? icon_->width() : 0;
    const double arrowW = arrow_ ? arrow_->width() : 0;
    const double inner = w - paddingLeft() - paddingRight();
    // The name gets what the other parts leave. With w 300, both paddings 10, icon 20, score 30,
    // arrow 8 and gapScore 6: 280 - 30 - 40 - 14 = 196. The name then spans 40 to 236 and the
    // score starts at 246, one paddingLeft further on.
    const double nameW = inner - (iconW + paddingLeft()) - (labelScore_->actualWidth() + paddingLeft()) - (arrowW + gapScore);
    labelModule_->setWidth(std::max(0.0, nameW));
    // Validated a second time because the new width can change the label's height, which the
    // centring below reads.
    labelModule_->validate();
    if (icon_) icon_->setPosition(paddingLeft(), c - icon_->height() / 2);
    labelModule_->setPosition(paddingLeft() + iconW + paddingLeft(), c - labelModule_->actualHeight() / 2);
    if (arrow_) arrow_->setPosition(w - paddingRight() - arrowW, c - arrow_->height() / 2);
    labelScore_->setPosition(w - paddingRight() - arrowW - gapScore - labelScore_->actualWidth(),
                             c - labelScore_->actualHeight() / 2);
}

void ItemRenderTaskGrouped::touchHandler(TouchEvent& event) {
    const auto& record = item();
    if (!record) {
        touchPointID_ = -1;
        return;
    }
    // An expired module, and an evaluation with no attempts left, look disabled and open nothing.
    const auto& m = *record;
    // Forgetting the tracked touch here means that a touch begun before the row became disabled
    // cannot open the module afterwards.
    if (!isEnabled() || m.Expired || (m.isEvaluation && m.noAttempts)) {
        touchPointID_ = -1;
        return;
    }
    if (touchPointID_ >= 0) {
        // While one touch is tracked, other fingers are ignored: the lookup is by id, and an event
        // without that touch changes nothing.
        const auto* touch = event.getTouch(this, std::nullopt, touchPointID_);
        if (!touch) return;
        if (touch->phase == TouchPhase::Ended) {
            auto* s = stage();
            DisplayObject* hit = s ? s->hitTest({touch->globalX, touch->globalY}) : nullptr;
            // The topmost object under the finger may be the row itself or something inside it,
            // such as the icon; both count as ending over the row.
            if (hit == this || (hit && isAncestorOf(hit))) {
                touchPointID_ = -1;
                dispatchEventWith(TaskEvents::TASK_VISUALIZED_EVENT, true, record);
            }
        }
        return;
    }
    if (const auto* began = event.getTouch(this, TouchPhase::Began)) touchPointID_ = began->id;
}

void AppTaskGroupedItemRenderer::commitData() {
    if (!item()) return;
    const GroupedTaskVO& m = *item();
    const std::string subject = textOf(m.DisciplineCode);
    // Any subject other than SUBJECT_MAT takes the Portuguese disabled look, while an enabled row
    // passes its subject code on unchanged as the state.
    if (m.Expired || (m.isEvaluation && m.noAttempts)) bgState_ = subject == SUBJECT_MAT ? SUBJECT_MAT_DISABLED : SUBJECT_POR_DISABLED;
    else bgState_ = subject;
    reskin(bg_, bgSelector.get(), bgState_);
    // Completion outranks lateness: a module both completed and late shows ICON_COMPLETED, and its
    // arrow below follows the subject instead of ICON_ARROW_LATE.
    iconState_ = m.Completed ? ICON_COMPLETED : m.isLate ? ICON_LATE : ICON_IN_TIME;
    reskin(icon_, iconModuleSelector.get(), std::to_string(iconState_));
    labelModule_->setText(textOf(m.Name));
    // Until the module is completed the score reads "0", whatever Accomplishment holds.
    labelScore_->setText(m.Completed ? platform::json::numberText(m.Accomplishment) : "0");
    arrowState_ = (m.isLate && !m.Completed) ? ICON_ARROW_LATE : subject == SUBJECT_MAT ? ICON_ARROW_MATH : ICON_ARROW_PORT;
    reskin(arrow_, iconArrowSelector.get(), std::to_string(arrowState_));
}

}  // namespace vindel::apps::task
