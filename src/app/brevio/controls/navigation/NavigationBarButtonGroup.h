#pragma once
// The breadcrumb's button row. Besides the toolkit group's first, last and default factories it
// has one for the only button, one for the second and one for the second button when it is also
// the last (exactly two crumbs). Unset factories fall back to the default one.
//
// A refresh reuses the previous first and last buttons when the same factory slot would make
// them again and no factory changed since; every other button is made afresh, and every button
// not reused is removed and disposed.

#include <cstddef>

#include "platform/controls/ButtonGroup.h"

namespace vindel::brevio::controls::navigation {

class NavigationBarButtonGroup : public platform::controls::ButtonGroup {
public:
    // Which factory makes a button.
    enum class Slot { FirstLast, First, SecondLast, Last, Second, Default };
    // The slot of item index among count items (count > 0).
    static Slot slotFor(std::size_t index, std::size_t count);

    NavigationBarButtonGroup();

    // Each setter invalidates the buttons.
    void setFirstLastButtonFactory(ButtonFactory f);
    void setSecondButtonFactory(ButtonFactory f);
    void setSecondLastButtonFactory(ButtonFactory f);
    // The toolkit's own three, overridden here so a change also drops the reusable buttons.
    void setButtonFactory(ButtonFactory f);
    void setFirstButtonFactory(ButtonFactory f);
    void setLastButtonFactory(ButtonFactory f);

    // The factory a slot uses (falling back to the default one; may be empty = a plain Button).
    const ButtonFactory& factoryFor(Slot slot) const;

protected:
    std::unique_ptr<platform::controls::Button> createButton(const platform::controls::ButtonGroupItem& item,
                                                             std::size_t index, std::size_t count) override;
    void refreshButtons() override;

private:
    void factoriesChanged();

    ButtonFactory firstLastFactory_, secondFactory_, secondLastFactory_;
    unsigned factoryGeneration_ = 0;  // bumped by every factory change
    // What made the current first and last buttons (for reuse).
    struct Made {
        platform::controls::Button* button = nullptr;
        Slot slot = Slot::Default;
        unsigned generation = 0;
    };
    Made first_, last_;
};

}  // namespace vindel::brevio::controls::navigation
