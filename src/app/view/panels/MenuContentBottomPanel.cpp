/*
 * Builds the lower strip of the contents screen once, then refreshes it in draw by invalidation
 * flags. A new record only marks the data invalid; the next draw turns it into chart steps, sizes
 * the parts and places them, each stage using the result of the one before. Skin parts are
 * optional, so the layout checks each for null, while the back button and the chart are made here
 * and can be relied on after initialize.
 */
#include "app/view/panels/MenuContentBottomPanel.h"

#include "app/control/event/MenuEvent.h"
#include "app/model/Model.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/ListCollection.h"
#include "platform/ioc/Container.h"

namespace vindel::view::panels {

using Step = business::service::vo::evaluation::GraphicStep;
using vindel::apps::follow::view::panels::FollowProgressChart;
using platform::display::DisplayObject;

void MenuContentBottomPanel::inject(platform::ioc::Container& container) { dispatcher = &container.dispatcher(); }

void MenuContentBottomPanel::setChartProvider(Progress progress) {
    // Compares pointers, not contents: a record changed in place and handed in again causes no
    // redraw.
    if (progress == chartProvider_) return;
    chartProvider_ = std::move(progress);
    invalidate(INVALIDATION_FLAG_DATA);
}

void MenuContentBottomPanel::initialize() {
    auto back = std::make_unique<platform::controls::Button>();
    back->addStyleName(BTN_BACK_NAME);
    back->useHandCursor = true;
    btnBack_ = &addChild(std::move(back));
    backSub_ = btnBack_->on(platform::controls::ControlEvents::TRIGGERED, [this](platform::events::Event&) {
        // The bus is looked up at each tap, so a dispatcher set after initialize is still used.
        auto* bus = dispatcher ? dispatcher : model::Model::DISPATCHER;
        if (!bus) return;
        control::event::MenuEvent back(control::event::MenuEvent::BACKTOMENUMODULES);
        bus->dispatchEvent(back);
    });
    // Moves a skin part into the display list and keeps a plain pointer for layout. A part the
    // skin left out stays null. Touch is off so that decoration does not take taps.
    auto put = [this](std::unique_ptr<DisplayObject>& from, DisplayObject*& to) {
        if (!from) return;
        from->setTouchable(false);
        to = &addChild(std::move(from));
    };
    // The order of adding is the stacking order: grass2 at the back, the ground in front of the
    // plants, then the chart over the ground and the separator last.
    put(grass2, grass2_);
    put(bush, bush_);
    put(grass1, grass1_);
    put(ground, ground_);
    auto chart = std::make_unique<FollowProgressChart>();
    chart->addStyleName(PROGRESS_CHART_NAME);
    // A level set before the chart existed was only stored, so it is passed on here.
    chart->contentLevel = contentLevel_;
    chart->setVisible(false);
    chart_ = &addChild(std::move(chart));
    put(separator, separator_);
}

void MenuContentBottomPanel::setContentLevel(int level) {
    contentLevel_ = level;
    if (chart_) chart_->contentLevel = level;
}

void MenuContentBottomPanel::draw() {
    const bool data = isInvalid(INVALIDATION_FLAG_DATA), size = isInvalid(INVALIDATION_FLAG_SIZE);
    setSizeInternal(needsWidth() ? actualWidth() : explicitWidth(), needsHeight() ? actualHeight() : explicitHeight(), Invalidate::No);
    if (data && chartProvider_) {
        auto steps = std::make_shared<std::vector<::vindel::apps::follow::view::panels::FollowProgressChart::StepPtr>>();
        // Each step is copied, so the chart does not depend on the record's own list. A null list
        // yields no steps, which hides the chart below.
        if (const auto& columns = chartProvider_->GraphicDataGetter())
            for (const auto& step : *columns) steps->push_back(std::make_shared<const Step>(step));
        columns_ = steps->size();
        chart_->setDataProvider(steps);
    }
    const double w = actualWidth(), h = actualHeight();
    const double groundHeight = ground_ ? ground_->height() : 0;
    if (data || size) {
        for (DisplayObject* strip : {grass1_, grass2_, ground_})
            if (strip) strip->setWidth(w);
        // With a width of 1024, left padding 20 and a ground 110 high, the chart gets 634 by 100.
        chart_->setSize(w - 370 - paddingLeft(), groundHeight - 10);
    }
    if (data || size || isInvalid(INVALIDATION_FLAG_LAYOUT)) {
        // Grass and bush stand with their lower edges on this line. With h 200 and a ground of 110
        // it is at 90, so grass 30 high goes to y 60.
        const double groundTop = h - groundHeight;
        if (ground_) ground_->setPosition(0, groundTop);
        if (separator_) separator_->setPosition(w - CONTENTS_LIST_SPACE, h - separator_->height());
        if (grass2_) grass2_->setPosition(0, groundTop - grass2_->height());
        if (grass1_) grass1_->setPosition(0, groundTop - grass1_->height());
        if (bush_) bush_->setPosition((w - bush_->width()) / 2, groundTop - bush_->height());
        btnBack_->validate();
        btnBack_->setPosition(paddingLeft(), 0);
        // Splits the 10 taken off the chart's height evenly, leaving 5 above and 5 below it.
        chart_->setPosition(paddingLeft(), groundTop + (groundHeight - (groundHeight - 10)) / 2);
        chart_->setVisible(columns_ > 0);
    }
}

void MenuContentBottomPanel::dispose() {
    // The handler captures this, so its subscription is given up before the base class disposes.
    backSub_ = {};
    dispatcher = nullptr;
    BrevioControl::dispose();
}

}  // namespace vindel::view::panels
