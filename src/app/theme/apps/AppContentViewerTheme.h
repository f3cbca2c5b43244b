#pragma once
// The looks of the content viewer: its tile background, the web page panel's frame and the audio
// player with its three buttons.

namespace vindel::theme { class Theme; }

namespace vindel::theme::apps {

class AppContentViewerTheme {
public:
    Theme* theme = nullptr;  // injected

    void postConstruct();
};

}  // namespace vindel::theme::apps
