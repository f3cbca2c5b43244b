/*
 * Holds the skin parts until they can join the display tree, then lays out the points box at the
 * right and the progress line in the width that remains. Backgrounds are added when the strip
 * reaches the stage, labels and chart in activate(), so in that order the backgrounds lie
 * underneath. Points and progress may arrive before their controls exist: they are stored and
 * handed over on creation. setSize() places only what exists, so it has to run again after
 * activate().
 */
#include "app/apps/evaluation/Notification.h"

#include <algorithm>

#include "platform/controls/ItemRenderer.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/DisplayEvents.h"

namespace vindel::apps::evaluation {

using platform::controls::Label;

Notification::Notification() {
    addEventListener(platform::display::DisplayEvents::ADDED_TO_STAGE, [this](platform::events::Event& e) {
        // The target check ignores events that concern another object.
        if (e.target() == this) onAddedToStage();
    });
}

Notification::~Notification() = default;

void Notification::setBgProgress(std::unique_ptr<platform::display::DisplayObject> bg) {
    // The pending pointer owns the part until it is added; the plain pointer beside it keeps
    // pointing to it after the container takes over.
    pendingBgProgress_ = std::move(bg);
    bgProgress_ = pendingBgProgress_.get();
}

void Notification::setBgPoints(std::unique_ptr<platform::display::DisplayObject> bg) {
    pendingBgPoints_ = std::move(bg);
    bgPoints_ = pendingBgPoints_.get();
}

void Notification::setChartRenderer(std::unique_ptr<platform::controls::Control> renderer) {
    pendingChart_ = std::move(renderer);
    chartRenderer_ = pendingChart_.get();
}

void Notification::onAddedToStage() {
    // A moved-out pointer is empty, so a second arrival on the stage adds nothing twice.
    if (pendingBgProgress_) {
        pendingBgProgress_->setTouchable(false);
        addChild(std::move(pendingBgProgress_));
    }
    if (pendingBgPoints_) {
        pendingBgPoints_->setTouchable(false);
        addChild(std::move(pendingBgPoints_));
    }
}

void Notification::setPoints(std::string text) {
    points_ = std::move(text);
    if (value_) value_->setText(points_);
}

void Notification::setProgressData(std::shared_ptr<platform::controls::ListCollection> data) {
    progressData_ = std::move(data);
    // A chart that is not a list item renderer is still shown, but gets no data.
    if (auto* renderer = dynamic_cast<platform::controls::ListItemRenderer*>(chartRenderer_)) renderer->setData(progressData_);
}

void Notification::activate() {
    if (!title_) {
        auto l = std::make_unique<Label>();
        l->addStyleName(LABEL_POINTS_TITLE_NAME);
        title_ = &addChild(std::move(l));
    }
    if (!value_) {
        auto l = std::make_unique<Label>();
        l->addStyleName(LABEL_POINTS_VALUE_NAME);
        l->setText(points_);
        value_ = &addChild(std::move(l));
    }
    if (pendingChart_) {
        addChild(std::move(pendingChart_));
        // Covers a renderer that was set after the progress data had come in.
        if (auto* renderer = dynamic_cast<platform::controls::ListItemRenderer*>(chartRenderer_))
            renderer->setData(progressData_);
    }
}

void Notification::setSize(double w, double h) {
    double cw = w - paddingLeft - paddingRight;
    const double ch = h - paddingTop - paddingBottom;
    if (bgPoints_) {
        bgPoints_->setWidth(pointsAreaWidth);
        if (bgPoints_->height() > ch) bgPoints_->setHeight(ch);  // never grown
        const double labelWidth = pointsAreaWidth - 2 * pointsBorder;
        if (title_) {
            title_->setWidth(labelWidth);
            title_->setMaxWidth(labelWidth);
            // Validated now, since the heights read below must reflect the new width.
            title_->validate();
        }
        if (value_) {
            value_->setSize(labelWidth, pointsValueHeight);
            value_->validate();
        }
        // The number stands under its title: when the two do not fit the box one above the other,
        // the box takes the strip's whole height for them.
        const double titleH = title_ ? title_->actualHeight() : 0, valueH = value_ ? value_->actualHeight() : 0;
        // For example, a title of 20, a number of 40 and a border of 10 need 70: a box of 60 grows
        // to 70 in a strip of 80, but only to 65 in a strip of 65.
        if (title_ && value_ && titleH + valueH + pointsBorder > bgPoints_->height())
            bgPoints_->setHeight(std::min(h, titleH + valueH + pointsBorder));
        const double boxX = w - pointsAreaWidth - paddingRight;
        const double boxY = (h - bgPoints_->height()) / 2;
        bgPoints_->setPosition(boxX, boxY);
        if (title_) title_->setPosition(boxX + (pointsAreaWidth - title_->actualWidth()) / 2, boxY);
        if (value_) {
            double y = boxY + bgPoints_->height() - pointsBorder - valueH;
            // The number hangs from the box's bottom border, but never rises over the title. When
            // the strip is too low for both, it may reach past the bottom edge instead.
            if (title_) y = std::max(y, boxY + titleH);
            value_->setPosition(boxX + pointsBorder, y);
        }
        // With a strip of 400, no padding, a box of 50 and a gap of 20, the progress line gets
        // 330. Without a box it keeps the full inner width.
        cw -= pointsAreaWidth + gap;
    }
    for (platform::display::DisplayObject* d : {bgProgress_, static_cast<platform::display::DisplayObject*>(chartRenderer_)}) {
        if (!d) continue;
        d->setWidth(cw);
        d->setHeight(ch);
        d->setPosition(paddingLeft, 0);
    }
}

void Notification::forceDataInvalid() {
    if (chartRenderer_) chartRenderer_->invalidate(platform::controls::Control::INVALIDATION_FLAG_DATA);
}

void Notification::dispose() {
    // The plain pointers are dropped before their objects are destroyed, either through the
    // pending owners or with the container's children.
    bgProgress_ = bgPoints_ = nullptr;
    chartRenderer_ = nullptr;
    title_ = value_ = nullptr;
    pendingBgProgress_.reset();
    pendingBgPoints_.reset();
    pendingChart_.reset();
    progressData_.reset();
    DisplayObjectContainer::dispose();
}

}  // namespace vindel::apps::evaluation
