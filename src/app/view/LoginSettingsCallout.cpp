/*
 * Builds the panel's children once in initialize(), stacks them in draw() and sizes the panel to
 * fit. Both buttons lead to step(), which gets the handler stored at construction. The child
 * pointers are borrowed, since addChild() takes ownership.
 */
#include "app/view/LoginSettingsCallout.h"

#include <algorithm>

#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/controls/ControlEvents.h"
#include "platform/display/Quad.h"

namespace vindel::view {

using platform::controls::Button;

LoginSettingsCallout::LoginSettingsCallout(Handler optionsHandler, Handler aboutHandler)
    : optionsHandler_(std::move(optionsHandler)), aboutHandler_(std::move(aboutHandler)) {}

LoginSettingsCallout::~LoginSettingsCallout() = default;

void LoginSettingsCallout::initialize() {
    // The style name goes on before the button is added: the theme styles it on addition.
    auto button = [this](const char* style) -> Button& {
        auto b = std::make_unique<Button>();
        b->addStyleName(style);
        return addChild(std::move(b));
    };
    btOptions_ = &button(BTN_OPTIONS_NAME);
    optionsTap_ = btOptions_->on(platform::controls::ControlEvents::TRIGGERED,
                                 [this](platform::events::Event& e) { step(optionsHandler_, e); });
    // The width of 10 is provisional: draw() stretches the line to the wider button.
    separator_ = &addChild(std::make_unique<platform::display::Quad>(10, 1, SEPARATOR_COLOR));
    btAbout_ = &button(BTN_ABOUT_NAME);
    aboutTap_ = btAbout_->on(platform::controls::ControlEvents::TRIGGERED,
                             [this](platform::events::Event& e) { step(aboutHandler_, e); });
}

void LoginSettingsCallout::draw() {
    if (!isInvalid(INVALIDATION_FLAG_LAYOUT) && !isInvalid(INVALIDATION_FLAG_SIZE)) return;
    // Each button is validated before its height is read. With buttons 40 high, the separator
    // lands at 50, the second button at 60 and the panel is 100 high; the line's own thickness
    // falls inside the second gap.
    btOptions_->validate();
    btOptions_->setPosition(0, 0);
    separator_->setPosition(0, btOptions_->actualHeight() + GAP);
    btAbout_->validate();
    btAbout_->setPosition(0, separator_->y() + GAP);
    const double width = std::max(btOptions_->actualWidth(), btAbout_->actualWidth());
    separator_->setSize(width, 1);
    setSizeInternal(width, btAbout_->y() + btAbout_->actualHeight(), Invalidate::No);
}

void LoginSettingsCallout::step(const Handler& handler, platform::events::Event& event) {
    // Closing the callout destroys this panel: keep the handler first.
    Handler keep = handler;
    // Under any other parent nothing is closed, and the handler still runs.
    if (auto* callout = dynamic_cast<platform::controls::Callout*>(parent())) callout->close(platform::display::Dispose::Yes);
    // No member may be touched from here on. An empty handler is skipped, since calling an empty
    // std::function throws.
    if (keep) keep(event);
}

}  // namespace vindel::view
