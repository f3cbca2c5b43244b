/*
 * Shows the callout's text in one label and sizes the control to it.
 */
#include "app/view/panels/MenuModuleCallout.h"

namespace vindel::view::panels {

void MenuModuleCallout::initialize() {
    auto label = std::make_unique<platform::controls::Label>();
    label->addStyleName(LBL_CALLOUT_NAME);
    label->setText(text_);
    label_ = &addChild(std::move(label));
    label_->validate();
    setWidth(label_->actualWidth());
}

void MenuModuleCallout::draw() {
    if (!label_) return;
    label_->validate();
    // The extra 1 in height makes room for the label's offset from the top.
    setSizeInternal(label_->actualWidth(), label_->actualHeight() + 1, Invalidate::No);
    label_->setPosition(0, 1);
}

}  // namespace vindel::view::panels
