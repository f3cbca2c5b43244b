/*
 * Keeps one selected row of a collection and shows its text on a button, with a pop-up list that
 * exists only between openList() and closeList(). A choice in the list travels through
 * listChanged() to setSelectedIndex(), which stores it and raises the change event, and the list
 * is closed afterwards. The event handlers hold the picker by weak reference, so one that fires
 * after the picker is gone does nothing.
 */
#include "app/view/panels/components/QuestionReviewPickerList.h"

#include <algorithm>

#include "app/base/EventPayload.h"
#include "app/view/renderers/QuestionReviewPickerItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/List.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace vindel::view::panels::components {

namespace ControlEvents = platform::controls::ControlEvents;

QuestionReviewPickerList::QuestionReviewPickerList() = default;

QuestionReviewPickerList::~QuestionReviewPickerList() = default;

void QuestionReviewPickerList::setDataProvider(std::shared_ptr<platform::controls::ListCollection> data) {
    data_ = std::move(data);
    // The picker keeps a valid question selected.
    const int n = data_ ? static_cast<int>(data_->length()) : 0;
    // No change event is raised for this correction: with row 4 selected, a new collection of 3
    // rows moves the selection to 0, and an empty or null one to -1.
    if (n == 0) selected_ = -1;
    else if (selected_ < 0 || selected_ >= n) selected_ = 0;
    if (popupList_) popupList_->setDataProvider(data_);
    invalidate(INVALIDATION_FLAG_DATA);
}

void QuestionReviewPickerList::setSelectedIndex(int index) {
    const int n = data_ ? static_cast<int>(data_->length()) : 0;
    if (index < 0 || index >= n || index == selected_) return;  // no row, or the same: no "change"
    // Stored before the pop-up is told, so that a change event coming back from the list finds the
    // same index in listChanged() and ends there.
    selected_ = index;
    if (popupList_) popupList_->setSelectedIndex(index);
    invalidate(INVALIDATION_FLAG_SELECTED);
    dispatchEventWith(ControlEvents::CHANGE);
}

std::string QuestionReviewPickerList::selectedText() const {
    if (!data_ || selected_ < 0 || selected_ >= static_cast<int>(data_->length())) return {};
    const auto item = data_->getItemAt(static_cast<std::size_t>(selected_));
    // An item that is not a std::string gives an empty label.
    const auto* text = mediator::payloadAs<std::string>(item);
    return text ? *text : std::string();
}

void QuestionReviewPickerList::initialize() {
    auto b = std::make_unique<platform::controls::Button>();
    b->addStyleName(DEFAULT_CHILD_NAME_BUTTON);
    button_ = &addChild(std::move(b));
    platform::events::WeakRef<QuestionReviewPickerList> self(this);
    button_->addEventListener(ControlEvents::TRIGGERED, [self](platform::events::Event&) {
        if (auto* picker = self.get()) picker->dispatchEventWith(BUTTON_TRIGGERED_EVENT);
    });
}

void QuestionReviewPickerList::draw() {
    button_->setLabel(selectedText());
    // A fixed side is imposed on the button; a free one is taken from it after validation.
    if (!needsWidth()) button_->setWidth(explicitWidth());
    if (!needsHeight()) button_->setHeight(explicitHeight());
    button_->validate();
    setSizeInternal(needsWidth() ? button_->actualWidth() : explicitWidth(),
                    needsHeight() ? button_->actualHeight() : explicitHeight(), Invalidate::No);
}

void QuestionReviewPickerList::openList() {
    auto* s = stage();
    if (popupList_ || !s) return;
    auto list = std::make_unique<platform::controls::List>();
    list->addStyleName(DEFAULT_CHILD_NAME_LIST);
    list->setItemRendererFactory([] { return std::make_unique<renderers::QuestionReviewPickerItemRenderer>(); });
    list->setDataProvider(data_);
    // Data and selection are set before the change subscription below, so presetting the row is
    // not taken for a pick.
    list->setSelectedIndex(selected_);
    auto& shown = platform::controls::PopUpManager::forStage(*s).addPopUp(std::move(list), platform::controls::Modal::No, platform::controls::Centered::No);
    popupList_ = &shown;
    const auto at = localToGlobal({0, actualHeight()});
    shown.setPosition(at.x, at.y);
    platform::events::WeakRef<QuestionReviewPickerList> self(this);
    listSub_ = shown.on(ControlEvents::CHANGE, [self](platform::events::Event&) {
        if (auto* picker = self.get()) picker->listChanged();
    });
    stageSub_ = s->on(platform::display::DisplayEvents::TOUCH, [self](platform::events::Event& e) {
        auto* picker = self.get();
        auto* touch = dynamic_cast<platform::display::TouchEvent*>(&e);
        if (!picker || !touch || !picker->popupList_) return;
        for (const auto& t : touch->touches()) {
            auto* target = t.target.get();
            // The picker's own button also counts as outside. The return after closing is needed
            // because popupList_ is then null and the next touch in the loop would dereference it.
            if (t.phase == platform::display::TouchPhase::Began && !picker->popupList_->isAncestorOf(target)) {
                picker->closeList();
                return;
            }
        }
    });
}

void QuestionReviewPickerList::listChanged() {
    if (!popupList_) return;
    const int picked = popupList_->selectedIndex();
    if (picked < 0 || picked == selected_) return;
    setSelectedIndex(picked);
    // Closed after the tap's dispatch: the list and its row are still on the dispatch path.
    platform::events::WeakRef<QuestionReviewPickerList> self(this);
    // If a listener of the change event has already closed the list, the delayed closeList() finds
    // none and returns.
    if (auto* s = stage())
        s->juggler().delayCall([self] { if (auto* picker = self.get()) picker->closeList(); }, 0);
    else
        closeList();
}

void QuestionReviewPickerList::closeList() {
    if (!popupList_) return;
    // Subscriptions and pointer are cleared before the removal, so a nested closeList() returns at
    // once. The event comes last, when isListOpen() is already false and a listener may open the
    // list again.
    listSub_.reset();
    stageSub_.reset();
    auto* list = popupList_;
    popupList_ = nullptr;
    if (auto* s = stage()) platform::controls::PopUpManager::forStage(*s).removePopUp(*list, platform::display::Dispose::Yes);
    dispatchEventWith(LIST_CLOSED_EVENT);
}

// An open list lives in the popup manager, not among this control's children, so it is removed
// here by hand, without LIST_CLOSED_EVENT.
void QuestionReviewPickerList::dispose() {
    listSub_.reset();
    stageSub_.reset();
    if (popupList_) {
        if (auto* s = stage()) platform::controls::PopUpManager::forStage(*s).removePopUp(*popupList_, platform::display::Dispose::Yes);
        popupList_ = nullptr;
    }
    BrevioControl::dispose();
    button_ = nullptr;
}

}  // namespace vindel::view::panels::components
