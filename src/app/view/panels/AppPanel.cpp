/*
 * Shows a row of app buttons in a list, fits them to the bar's width and slides the bar in and out
 * at its parent's bottom edge. New data is only stored and flagged; the next draw hands it to the
 * list, has the rows built, and then measures and fits them. Showing and hiding run apart from
 * that, on the stage's juggler, or as a plain jump when there is no stage.
 */
#include "app/view/panels/AppPanel.h"

#include <algorithm>
#include <cmath>

#include "app/model/Model.h"
#include "app/view/renderers/AppListItemRenderer.h"
#include "platform/display/Stage.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/ioc/Container.h"

namespace vindel::view::panels {

using platform::controls::Control;

void AppPanel::inject(platform::ioc::Container& c) {
    if (auto m = c.find<model::Model>()) model = m.get();
}

int AppPanel::validTasks() const { return model ? model->validTasks : 0; }

void AppPanel::setDataProvider(std::shared_ptr<platform::controls::ListCollection> data) {
    // Compares the pointer, not the contents: handing over the same collection again does not
    // trigger a redraw.
    if (data == data_) return;
    data_ = std::move(data);
    invalidate(INVALIDATION_FLAG_DATA);
}

void AppPanel::initialize() {
    if (backgroud) background_ = &addChild(std::move(backgroud));
    auto list = std::make_unique<platform::controls::List>();
    if (layout) list->setLayout(std::move(layout));
    if (itemRendererType) list->setItemRendererFactory(itemRendererType);
    platform::events::WeakRef<AppPanel> self(this);
    // Each row receives a function instead of a number, so it reads the current count whenever it
    // asks. The weak reference makes it answer 0 once the panel is gone.
    list->setItemRendererProperties([self](Control& row) {
        if (auto* r = dynamic_cast<renderers::AppListItemRenderer*>(&row))
            r->validTasks = [self] { return self ? self->validTasks() : 0; };
    });
    list->horizontalScrollPolicy = platform::controls::ScrollPolicy::Auto;
    list->verticalScrollPolicy = platform::controls::ScrollPolicy::Off;
    list_ = &addChild(std::move(list));
    setVisible(false);
}

// Every button is reachable without a drag: when the row is wider than the bar, the gaps close
// up and the buttons share the bar's width, clear of the version label's corner.
void AppPanel::fitButtons() {
    auto* row = dynamic_cast<platform::controls::HorizontalLayout*>(&list_->layout());
    if (!row) return;
    // -1 means not read yet. The theme's gap must be saved here because `row->gap` is overwritten
    // below; reading it again on a later pass would take a narrowed gap for the theme's.
    if (baseGap_ < 0) {
        baseGap_ = row->gap;
        baseRight_ = row->paddingRight;
    }
    row->paddingRight = std::max(baseRight_, rightReserve);
    const std::size_t n = data_ ? data_->length() : 0;
    // Also keeps `n - 1` below from wrapping round, as `n` is unsigned.
    if (n == 0) return;
    double natural = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (auto* r = dynamic_cast<renderers::AppListItemRenderer*>(list_->rowForIndex(i))) natural = std::max(natural, r->preferredWidth);
    if (natural <= 0) return;
    const double room = actualWidth() - row->paddingLeft - row->paddingRight;
    double gap = baseGap_, width = natural;
    // Six buttons of 200 with gaps of 20 need 1300. In a room of 1000 the gap drops to 8 and each
    // button gets floor((1000 - 40) / 6) = 160. If closing the gaps is enough by itself, the
    // buttons keep their natural width.
    if (n * natural + (n - 1) * baseGap_ > room) {
        gap = std::min(baseGap_, minGap);
        width = std::floor(std::min(natural, (room - (n - 1) * gap) / n));
    }
    row->gap = gap;
    for (std::size_t i = 0; i < n; ++i)
        if (auto* r = list_->rowForIndex(i)) r->setWidth(width);
    list_->invalidate(INVALIDATION_FLAG_LAYOUT);
    list_->validate();
}

void AppPanel::draw() {
    const bool dataChanged = isInvalid(INVALIDATION_FLAG_DATA);
    if (dataChanged) list_->setDataProvider(data_);
    const bool sized = isInvalid(INVALIDATION_FLAG_SIZE);
    if (sized || dataChanged) {
        list_->setSize(actualWidth(), itensHeight);
        // The list must be validated before fitting, which asks it for its rows and their
        // preferred widths.
        list_->validate();
        fitButtons();
    }
    if (sized) {
        if (background_) background_->setWidth(actualWidth());
        // The bar grows to hold the taller of list and background, but does not shrink below its
        // present height.
        double h = std::max(actualHeight(), list_->actualHeight());
        if (background_) h = std::max(h, background_->height());
        setSizeInternal(actualWidth(), h, Invalidate::No);
    }
    if (sized || isInvalid(INVALIDATION_FLAG_LAYOUT))
        list_->setPosition(0, actualHeight() - list_->actualHeight() - LIST_BOTTOM_GAP);
}

void AppPanel::setVisibility(bool show) {
    if (show == shown_) return;
    // Changed at once, not at the end of the slide, so `isShown()` tells the requested state while
    // the bar is still moving.
    shown_ = show;
    auto* stage = this->stage();
    const double parentHeight = parent() ? parent()->height() : 0;
    // Showing, hiding and showing again within 0.4 s numbers the slides 1, 2 and 3. When the hide
    // ends, its 2 no longer matches 3 and the bar stays visible.
    const unsigned slide = ++slide_;
    if (show) {
        setVisible(true);
        setY(parentHeight);
        if (!stage) {
            setY(parentHeight - height());
            return;
        }
        stage->juggler().tween(*this, SLIDE_SECONDS, platform::display::Transition::EaseOut)
            .animate("y", parentHeight - height());
    } else {
        if (!stage) {
            setY(parentHeight);
            setVisible(false);
            return;
        }
        platform::events::WeakRef<AppPanel> self(this);
        stage->juggler().tween(*this, SLIDE_SECONDS, platform::display::Transition::EaseOut)
            .animate("y", parentHeight)
            .onComplete([self, slide] {
                if (auto* p = self.get(); p && p->slide_ == slide) p->setVisible(false);
            });
    }
}

void AppPanel::deactivate() {
    data_ = std::make_shared<platform::controls::ListCollection>();
    // Passed straight to the list, so the old rows' data is released without waiting for a draw,
    // which a hidden bar may not get. As `data_` is now a new empty collection, setting the
    // earlier one again counts as a change.
    if (list_) list_->setDataProvider(data_);
    setVisibility(false);
}

}  // namespace vindel::view::panels
