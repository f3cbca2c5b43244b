#pragma once
// Opens a URL in the system's handler for its scheme (browser, mail, another app) by starting
// the opener program with the URL as its only argument; never through a shell.
//
// Only URLs with a scheme ("name:") and no control characters are passed on, so a URL that came
// from a server cannot turn into an option of the opener.

#include <string>
#include <string_view>

#include "platform/runtime/NativeProcess.h"
#include "platform/runtime/Result.h"

namespace vindel::platform::runtime {

class UrlOpener {
public:
    static constexpr std::string_view DEFAULT_PROGRAM = "xdg-open";

    explicit UrlOpener(std::string program = std::string(DEFAULT_PROGRAM)) : program_(std::move(program)) {}

    // The opener's process (the caller may drop it: it is not waited for).
    Result<NativeProcess> open(std::string_view url) const;

    static bool isOpenable(std::string_view url);

private:
    std::string program_;
};

}  // namespace vindel::platform::runtime
