/*
 * Lays out one button per entry of items_, choosing the factory from the button's position. A
 * refresh asks slotFor for the position's slot, factoryFor for the matching factory and
 * createButton for the finished button. The setters do not touch existing buttons: they raise
 * factoryGeneration_ and invalidate the styles. refreshButtons stamps the end buttons with their
 * slot and generation, and the next refresh compares those stamps to decide what it can keep.
 */
#include "app/brevio/controls/navigation/NavigationBarButtonGroup.h"

#include "platform/controls/ControlEvents.h"

namespace vindel::brevio::controls::navigation {

using platform::controls::Button;
using platform::controls::ButtonGroupItem;
namespace ControlEvents = platform::controls::ControlEvents;

// The order of the tests matters, as several can hold for one index. Two items give First,
// SecondLast; three give First, Second, Last; four give First, Second, Default, Last.
NavigationBarButtonGroup::Slot NavigationBarButtonGroup::slotFor(std::size_t index, std::size_t count) {
    if (count == 1) return Slot::FirstLast;
    if (index == 0) return Slot::First;
    if (index == 1 && count == 2) return Slot::SecondLast;
    if (index + 1 == count) return Slot::Last;
    if (index == 1) return Slot::Second;
    return Slot::Default;
}

NavigationBarButtonGroup::NavigationBarButtonGroup() { direction = platform::display::Direction::Horizontal; }

void NavigationBarButtonGroup::factoriesChanged() {
    // Buttons stamped with an older generation no longer match in refreshButtons, so a kept end
    // button cannot outlive the factory that made it.
    ++factoryGeneration_;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void NavigationBarButtonGroup::setFirstLastButtonFactory(ButtonFactory f) {
    firstLastFactory_ = std::move(f);
    factoriesChanged();
}

void NavigationBarButtonGroup::setSecondButtonFactory(ButtonFactory f) {
    secondFactory_ = std::move(f);
    factoriesChanged();
}

void NavigationBarButtonGroup::setSecondLastButtonFactory(ButtonFactory f) {
    secondLastFactory_ = std::move(f);
    factoriesChanged();
}

void NavigationBarButtonGroup::setButtonFactory(ButtonFactory f) {
    ButtonGroup::setButtonFactory(std::move(f));
    factoriesChanged();
}

void NavigationBarButtonGroup::setFirstButtonFactory(ButtonFactory f) {
    ButtonGroup::setFirstButtonFactory(std::move(f));
    factoriesChanged();
}

void NavigationBarButtonGroup::setLastButtonFactory(ButtonFactory f) {
    ButtonGroup::setLastButtonFactory(std::move(f));
    factoriesChanged();
}

const NavigationBarButtonGroup::ButtonFactory& NavigationBarButtonGroup::factoryFor(Slot slot) const {
    const ButtonFactory* chosen = nullptr;
    switch (slot) {
        case Slot::FirstLast: chosen = &firstLastFactory_; break;
        case Slot::First: chosen = &firstFactory_; break;
        case Slot::SecondLast: chosen = &secondLastFactory_; break;
        case Slot::Last: chosen = &lastFactory_; break;
        case Slot::Second: chosen = &secondFactory_; break;
        case Slot::Default: chosen = &factory_; break;
    }
    // The reference points at a member, so a later setter call changes what it refers to. The
    // result is itself empty when neither the slot's factory nor the default one is set.
    return *chosen ? *chosen : factory_;
}

std::unique_ptr<Button> NavigationBarButtonGroup::createButton(const ButtonGroupItem& item, std::size_t index,
                                                               std::size_t count) {
    const ButtonFactory& factory = factoryFor(slotFor(index, count));
    auto button = factory ? factory() : std::make_unique<Button>();
    button->setLabel(item.label);
    if (!customButtonStyleName.empty()) button->addStyleName(customButtonStyleName);
    return button;
}

void NavigationBarButtonGroup::refreshButtons() {
    // Subscriptions go before any button is removed. A kept button is subscribed again below, with
    // its item's present callback.
    buttonSubs_.clear();
    const std::size_t count = items_.size();
    auto reusable = [&](const Made& made, std::size_t index) -> Button* {
        if (!made.button || count == 0) return nullptr;
        // Going from three items to four keeps both ends. Going from three to two remakes the last
        // button, because its slot changes from Last to SecondLast.
        return made.slot == slotFor(index, count) && made.generation == factoryGeneration_ ? made.button : nullptr;
    };
    Button* keepFirst = reusable(first_, 0);
    Button* keepLast = count > 1 ? reusable(last_, count - 1) : nullptr;

    // Must run before buttons_ is cleared, since that vector supplies the pointers of the buttons
    // to remove.
    for (auto* b : buttons_)
        if (b != keepFirst && b != keepLast) removeChild(*b, platform::display::Dispose::Yes);
    buttons_.clear();
    first_ = last_ = {};

    for (std::size_t i = 0; i < count; ++i) {
        const ButtonGroupItem& item = items_[i];
        Button* button = nullptr;
        if (i == 0 && keepFirst) button = keepFirst;
        else if (i + 1 == count && count > 1 && keepLast) button = keepLast;
        if (button) button->setLabel(item.label);
        else button = &addChild(createButton(item, i, count));
        buttons_.push_back(button);
        // The callback is copied into the handler, so it does not depend on items_ staying
        // unchanged.
        if (auto fn = item.triggered)
            buttonSubs_.push_back(button->on(ControlEvents::TRIGGERED, [fn](platform::events::Event&) { fn(); }));
    }
    // Records the stamps for the next refresh. With a single item last_ stays empty, so that
    // button is tracked once, as first_.
    if (count > 0) first_ = {buttons_.front(), slotFor(0, count), factoryGeneration_};
    if (count > 1) last_ = {buttons_.back(), slotFor(count - 1, count), factoryGeneration_};
}

}  // namespace vindel::brevio::controls::navigation
