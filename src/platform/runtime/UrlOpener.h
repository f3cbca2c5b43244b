#pragma once
// Opens a URL in the system's handler for its scheme (browser, store, another app) by starting
// the opener program with the URL as its only argument; never through a shell.
//
// Only web addresses (http and https, with a host) and the app schemes the caller names are passed
// on, so a URL that came from a server can neither open a local file or a script (file:,
// javascript:, data:, never allowed, not even as an app scheme) nor reach a handler nobody chose,
// nor turn into an option of the opener.

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/NativeProcess.h"
#include "platform/runtime/Result.h"

namespace vindel::platform::runtime {

class UrlOpener {
public:
    static constexpr std::string_view DEFAULT_PROGRAM = "xdg-open";

    // `appSchemes`: the schemes of the apps that may be started by URL ("vindellumet", any case).
    explicit UrlOpener(std::string program = std::string(DEFAULT_PROGRAM), std::vector<std::string> appSchemes = {});

    // The opener's process (the caller may drop it: it is not waited for). A URL that is refused
    // starts nothing; the failure names its scheme, never the whole URL (it may carry tokens).
    Result<NativeProcess> open(std::string_view url) const;

    // Whether open() would pass the URL on.
    bool allows(std::string_view url) const;

    // A well-formed URL: a scheme ("name:") and no control characters.
    static bool isOpenable(std::string_view url);
    // The scheme in lower case ("https" of "HTTPS://x"); empty when the text has none.
    static std::string schemeOf(std::string_view url);

private:
    std::string program_;
    std::vector<std::string> appSchemes_;  // lower case
};

}  // namespace vindel::platform::runtime
