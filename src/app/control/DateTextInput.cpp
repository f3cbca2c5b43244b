#include "app/control/DateTextInput.h"

#include <cctype>

#include "app/brevio/utils/Information.h"

namespace vindel::control {

namespace {
bool digitAt(const std::string& s, std::size_t i) {
    return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]));
}
}  // namespace

DateTextInput::DateTextInput() : MaskedTextInput(DATE_MASK) {
    setMaxChars(mask.size());
    // iOS types the slashes itself and is reshaped on focus loss only.
    setRestrict(brevio::utils::Information::isIOS() ? "0-9/" : "0-9");
}

std::string DateTextInput::textNoMask() const { return applyDateMask(text()); }

std::string DateTextInput::applyDateMask(const std::string& in) {
    std::string s = in;
    if (digitAt(s, 0) && digitAt(s, 1) && digitAt(s, 2)) s.insert(2, "/");
    if (digitAt(s, 0) && digitAt(s, 1) && s.size() > 2 && s[2] == '/' && digitAt(s, 3) && digitAt(s, 4) &&
        digitAt(s, 5))
        s.insert(5, "/");
    if (s.size() > 10) s.resize(10);
    return s;
}

}  // namespace vindel::control
