#pragma once
// The looks of the task app: its title bar, the date filter and sort headers, the task list with
// its task rows and module rows, the date inputs and the empty-list message.

namespace vindel::theme {
class Theme;
}

namespace vindel::theme::apps {

class AppTaskTheme {
public:
    Theme* theme = nullptr;  // injected

    void postConstruct();
};

}  // namespace vindel::theme::apps
