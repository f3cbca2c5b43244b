#pragma once
// The failure notice a content panel hands on with its error notices: the web view's or the
// stream's own error, or one the panel made itself (empty text, number 0).

#include <string>

namespace vindel::apps::contentviewer::panel {

struct PanelFailure {
    std::string type;  // "TIMEOUT_ERROR", "ERROTITLE_ERROR", or the class of the native notice
    std::string text;
    int errorID = 0;
};

}  // namespace vindel::apps::contentviewer::panel
