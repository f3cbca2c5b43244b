/*
 * Connects the task screen with the host that supplies its data. Values from the host are stored
 * and marked as changed, and the next draw passes them down to the screen. Events go the other
 * way: the screen's own are stopped here and raised again from the app.
 */
#include "app/apps/task/AppTask.h"

#include <cassert>

#include "app/apps/task/TaskEvents.h"

namespace vindel::apps::task {

AppTask::AppTask() = default;
AppTask::~AppTask() = default;

void AppTask::setDataProvider(std::shared_ptr<platform::controls::ListCollection> data) {
    if (data == data_) return;
    data_ = std::move(data);
    invalidate(INVALIDATION_FLAG_DATA);
}

void AppTask::setDataTimeNow(double ms) {
    // The flag lets a first time of 0 through, which would otherwise equal the initial value and
    // be dropped.
    if (timeSet_ && ms == timeNow_) return;
    timeSet_ = true;
    timeNow_ = ms;
    invalidate(INVALIDATION_FLAG_DATA);
}

void AppTask::initialize() {
    assert(bgNavBar && "the task skin gives the title bar");
    if (bgNavBar) {
        bgNavBar->setTouchable(false);
        bar_ = &addChild(std::move(bgNavBar));
    }
    auto screen = std::make_unique<ScreenTasks>();
    screen->addEventListener(TaskEvents::TASK_VISUALIZED_EVENT, [this](platform::events::Event& e) {
        if (e.target() == this) return;
        // Without this the original would bubble on past the app, and the host could receive the
        // same tap twice.
        e.stopPropagation();
        // The same record, raised again from the app where the host listens.
        dispatchEventWith(TaskEvents::TASK_VISUALIZED_EVENT, true, e.data);
    });
    screen->addEventListener(TaskEvents::TASK_SEARCH_EVENT, [this](platform::events::Event& e) {
        e.stopPropagation();
        dispatchEventWith(TaskEvents::REQUEST_TAKS_DATA, false, e.data);
    });
    if (bar_) {
        // Filled in before the move below, which leaves the local pointer empty. Later only the
        // width is updated.
        screen->navBarReference = {0, 0, bar_->width(), static_cast<double>(navBarHeight)};
        screen->hasNavBarReference = true;
    }
    screen_ = &addChild(std::move(screen));
}

void AppTask::draw() {
    if (!isInvalid(INVALIDATION_FLAG_ALL) && isInvalid(INVALIDATION_FLAG_APPACTIVATE)) screen_->onSearchInputChange();
    if (isInvalid(INVALIDATION_FLAG_DATA)) {
        screen_->setDataProvider(data_);
        // Until the host has given a time, the screen is not handed the initial 0 as if it were
        // one.
        if (timeSet_) screen_->setDataTimeNow(timeNow_);
    }
    if (isInvalid(INVALIDATION_FLAG_LAYOUT) || isInvalid(INVALIDATION_FLAG_SIZE) || isInvalid(INVALIDATION_FLAG_DATA)) {
        const double w = needsWidth() ? actualWidth() : explicitWidth();
        const double h = needsHeight() ? actualHeight() : explicitHeight();
        setSizeInternal(w, h, Invalidate::No);
        const double innerW = w - paddingLeft() - paddingRight();
        // The screen fills the whole padded area and the bar shares its top edge: a width of 1000
        // with 10 on either side gives both 980.
        screen_->setSize(innerW, h - paddingTop() - paddingBottom());
        screen_->setPosition(paddingLeft(), paddingTop());
        if (bar_) {
            bar_->setWidth(innerW);
            bar_->setHeight(navBarHeight);
            bar_->setPosition(paddingLeft(), paddingTop());
            screen_->navBarReference.width = innerW;
        }
    }
}

}  // namespace vindel::apps::task
