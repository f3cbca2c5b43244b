#pragma once
// An app outside the system; its fields come from the entry's configuration JSON under the same
// key names (a missing key leaves the field empty).

#include <string>

#include "app/model/apps/AbstractApp.h"

namespace vindel::view::apps {

class ExternalApp final : public AbstractApp {
public:
    std::string scheme;           // URL that starts the app
    std::string androidPath;      // exists on Android exactly when the app is installed
    std::string windowsPath;      // desktop executable, relative to our installation directory
    std::string androidDownload;  // store page when missing on Android
    std::string iosDownload;      // store page when missing on iOS
};

}  // namespace vindel::view::apps
