#pragma once
// The looks of the app frame, its header panel and the header of the app popup frame: the tiled
// background, the band's colour or image by app, the header icon by app, the title, the close
// button and the description line.

namespace vindel::theme { class Theme; }

namespace vindel::theme::views {

class AppTheme {
public:
    Theme* theme = nullptr;  // injected

    void postConstruct();
};

}  // namespace vindel::theme::views
