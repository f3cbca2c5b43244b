#include "app/view/panels/AppPanel.h"

#include "app/model/Model.h"
#include "app/view/renderers/AppListItemRenderer.h"
#include "platform/display/Stage.h"
#include "platform/ioc/Container.h"

namespace vindel::view::panels {

using platform::controls::Control;

void AppPanel::inject(platform::ioc::Container& c) {
    if (auto m = c.find<model::Model>()) model = m.get();
}

int AppPanel::validTasks() const { return model ? model->validTasks : 0; }

void AppPanel::setDataProvider(std::shared_ptr<platform::controls::ListCollection> data) {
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
    list->setItemRendererProperties([self](Control& row) {
        if (auto* r = dynamic_cast<renderers::AppListItemRenderer*>(&row))
            r->validTasks = [self] { return self ? self->validTasks() : 0; };
    });
    list->horizontalScrollPolicy = platform::controls::ScrollPolicy::Auto;
    list->verticalScrollPolicy = platform::controls::ScrollPolicy::Off;
    list_ = &addChild(std::move(list));
    setVisible(false);
}

void AppPanel::draw() {
    if (isInvalid(INVALIDATION_FLAG_DATA)) list_->setDataProvider(data_);
    const bool sized = isInvalid(INVALIDATION_FLAG_SIZE);
    if (sized) {
        list_->setSize(actualWidth(), itensHeight);
        list_->validate();
        if (background_) background_->setWidth(actualWidth());
        double h = std::max(actualHeight(), list_->actualHeight());
        if (background_) h = std::max(h, background_->height());
        setSizeInternal(actualWidth(), h, false);
    }
    if (sized || isInvalid(INVALIDATION_FLAG_LAYOUT))
        list_->setPosition(0, actualHeight() - list_->actualHeight() - LIST_BOTTOM_GAP);
}

void AppPanel::setVisibility(bool show) {
    if (show == shown_) return;
    shown_ = show;
    auto* stage = this->stage();
    const double parentHeight = parent() ? parent()->height() : 0;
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
    if (list_) list_->setDataProvider(data_);
    setVisibility(false);
}

}  // namespace vindel::view::panels
