#pragma once
// A one-line text input that reshapes its text after a mask while the user types. The mask's
// "9" stands for a digit; the base class reads only the mask's length and keeps the text as it is
// (textNoMask); subclasses supply the rule. The re-mask runs on each change and each focus loss;
// on iOS the text is rewritten only on a focus loss (the native field there owns the caret).

#include <string>

#include "platform/controls/TextInput.h"

namespace vindel::control {

class MaskedTextInput : public platform::controls::TextInput {
public:
    explicit MaskedTextInput(std::string mask = {});

    std::string mask;
    bool escapeMask = false;  // true while a re-mask writes the text

    // The text the field should show after a re-mask.
    virtual std::string textNoMask() const;
    // Exactly as long as the mask (10 characters for a date).
    bool isValidSize() const;

protected:
    enum class Cause { Change, FocusLoss };
    void remask(Cause cause);
};

}  // namespace vindel::control
