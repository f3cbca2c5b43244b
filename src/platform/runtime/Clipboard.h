#pragma once
// Text on the system clipboard. With SDL video up (a Window exists) this is the desktop's
// clipboard; before that, and where the platform has none, an in-process clipboard that other
// programs do not see.

#include <string>
#include <string_view>

namespace vindel::platform::runtime {

class Clipboard {
public:
    Clipboard() = delete;

    static void setText(std::string_view text);
    static std::string text();  // "" when empty
    static bool hasText();
    static void clear();
};

}  // namespace vindel::platform::runtime
