#pragma once
// The looks of the two index apps (title bar, crumb bar, search input, the lists of the four
// screens with their rows, the empty-list labels and the name callout), and the one app-wide
// default of the label class: "MyriadPro-Regular_0" 24, 0x222222, left aligned.

namespace vindel::theme {
class Theme;
}

namespace vindel::theme::apps {

class AppIndexTheme {
public:
    Theme* theme = nullptr;  // injected

    void postConstruct();
};

}  // namespace vindel::theme::apps
