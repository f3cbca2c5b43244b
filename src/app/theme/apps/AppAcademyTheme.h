#pragma once
// The skin bean of the practices app: its colours, logo, title and empty-list texts, arrows, the
// paging carousel and the practice cards.

namespace vindel::theme {
class Theme;
}

namespace vindel::theme::apps {

class AppAcademyTheme {
public:
    Theme* theme = nullptr;  // injected

    void postConstruct();
};

}  // namespace vindel::theme::apps
