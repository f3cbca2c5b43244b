#pragma once
// A day/month/year field ("99/99/9999") that puts in the slashes while the user types digits.

#include "app/control/MaskedTextInput.h"

namespace vindel::control {

class DateTextInput : public MaskedTextInput {
public:
    static constexpr const char* DATE_MASK = "99/99/9999";

    DateTextInput();

    // Inserts "/" after a leading "dd" followed by a digit, then after "dd/mm" followed by a digit,
    // and keeps the first 10 characters; every other character stays where it is.
    std::string textNoMask() const override;
    static std::string applyDateMask(const std::string& text);
};

}  // namespace vindel::control
