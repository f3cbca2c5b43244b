/*
 * Shows points as a strip of cells by driving one child list. The setters store what they are
 * given and invalidate a flag; the next draw applies styles first, then row properties and points,
 * then sizes and positions. The list is made in initialize(), and the refresh steps do nothing
 * while it is missing. Background and layout each have an owning pointer that is emptied when the
 * child tree or the list takes over, and a plain pointer that still identifies them afterwards.
 */
#include "app/brevio/charts/ProgressChart.h"

#include "platform/controls/ListCollection.h"
#include "platform/controls/VerticalLayout.h"

namespace vindel::brevio::charts {

using platform::controls::List;

ProgressChart::ProgressChart() : rowFactory_([] { return std::make_unique<ProgressItemRenderer>(); }) {}
ProgressChart::~ProgressChart() = default;

void ProgressChart::setBackground(std::unique_ptr<platform::display::DisplayObject> background) {
    if (background.get() == background_) return;
    // A background already in the strip belongs to the child tree and is disposed there; one still
    // pending is freed by the next assignment.
    if (background_ && !pendingBackground_ && background_->parent() == this) removeChild(*background_, platform::display::Dispose::Yes);
    pendingBackground_ = std::move(background);
    background_ = pendingBackground_.get();
    // Index 0 keeps it behind the list; before the list exists it stays pending for initialize().
    if (background_ && chart_) addChildAt(std::move(pendingBackground_), 0);
    invalidate(INVALIDATION_FLAG_SKIN);
}

void ProgressChart::setLayout(std::unique_ptr<platform::controls::Layout> layout) {
    if (!layout || layout.get() == layoutInUse_) return;
    layoutInUse_ = layout.get();
    layout_ = std::move(layout);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void ProgressChart::setChartItemRendererType(RowFactory factory) {
    rowFactory_ = std::move(factory);
    rowTypeChanged_ = true;
    invalidate(INVALIDATION_FLAG_STYLES);
}

// Without a list yet the request is dropped, not remembered for later.
void ProgressChart::scrollToDisplayIndex(std::size_t index, double animationDuration) {
    if (chart_) chart_->scrollToDisplayIndex(index, animationDuration);
}

void ProgressChart::initialize() {
    if (pendingBackground_) addChildAt(std::move(pendingBackground_), 0);
    if (!chart_) {
        auto list = std::make_unique<List>();
        list->isSelectable = false;
        list->addStyleName(CHART_LIST_NAME);
        chart_ = &addChild(std::move(list));
    }
}

void ProgressChart::draw() {
    const bool styles = isInvalid(INVALIDATION_FLAG_STYLES), data = isInvalid(INVALIDATION_FLAG_DATA);
    const bool size = isInvalid(INVALIDATION_FLAG_SIZE), skin = isInvalid(INVALIDATION_FLAG_SKIN);
    setSizeInternal(needsWidth() ? actualWidth() : explicitWidth(), needsHeight() ? actualHeight() : explicitHeight(), Invalidate::No);
    if (styles) refreshStyles();
    if (data) refreshData();
    if (size || data || styles || skin) resizeContent();
    if (size || isInvalid(INVALIDATION_FLAG_LAYOUT) || data || styles) layoutContent();
}

void ProgressChart::refreshStyles() {
    if (!chart_) return;
    // Made only in a style pass that finds no layout, so one set before the first draw takes
    // precedence over this default.
    if (!layoutInUse_) {
        auto h = std::make_unique<platform::controls::HorizontalLayout>();
        h->useVirtualLayout = true;
        h->horizontalAlign = platform::controls::HorizontalAlign::Left;
        h->verticalAlign = platform::controls::VerticalAlign::Justify;
        layoutInUse_ = h.get();
        layout_ = std::move(h);
    }
    if (layout_) chart_->setLayout(std::move(layout_));
    // The flag starts true, so the first pass installs the default factory; later passes leave it
    // alone unless a new one was set.
    if (rowTypeChanged_) {
        auto factory = rowFactory_;
        chart_->setItemRendererFactory([factory]() -> std::unique_ptr<platform::controls::Control> { return factory(); });
        rowTypeChanged_ = false;
    }
    chart_->setItemRendererStyleName(chartItemRendererName);
    if (chartProperties) chartProperties(*chart_);
}

void ProgressChart::refreshData() {
    if (!chart_) return;
    // The lambda below holds copies, so a later change to the properties or the hook reaches the
    // rows only after another data refresh.
    auto props = chartItemProperties;
    auto callback = rowHook();
    chart_->setItemRendererProperties([props, callback](platform::controls::Control& c) {
        auto* row = dynamic_cast<ProgressItemRenderer*>(&c);
        if (!row) return;
        if (props) props(*row);
        if (callback) row->refreshDisplayObjects = callback;
    });
    refreshPoints();
}

void ProgressChart::resizeContent() {
    const double w = actualWidth() - paddingLeft() - paddingRight();
    const double h = actualHeight() - paddingTop() - paddingBottom();
    if (background_) background_->setWidth(w);
    if (chart_) chart_->setSize(w, h);
}

void ProgressChart::layoutContent() {
    // Centred on the full height, then raised by 15: a height of 200 and a background 20 high give
    // 100 - 10 - 15 = 75.
    if (background_) background_->setPosition(paddingLeft(), actualHeight() / 2 - background_->height() / 2 - 15);
    if (chart_) chart_->setPosition(paddingLeft(), paddingTop());
}

void ProgressChart::dispose() {
    layout_.reset();
    background_ = nullptr;
    pendingBackground_.reset();
    rowFactory_ = nullptr;
    BrevioControl::dispose();
}

}  // namespace vindel::brevio::charts
