#include "app/control/util/android/NativeDeviceInfo.h"

#include "app/base/Trace.h"
#include "app/control/util/android/NativeDeviceInfoEvent.h"
#include "app/control/util/android/NativeDeviceProperties.h"
#include "platform/runtime/Files.h"

namespace vindel::control::util::android {

bool NativeDeviceInfo::keyMatches(std::string_view key, std::string_view line) {
    if (key.size() > line.size()) return false;
    for (std::size_t start = 0; start + key.size() <= line.size(); ++start) {
        std::size_t i = 0;
        while (i < key.size() && (key[i] == '.' || key[i] == line[start + i])) ++i;
        if (i == key.size()) return true;
    }
    return false;
}

std::optional<std::string> NativeDeviceInfo::valueOf(std::string_view line) {
    auto first = line.find('=');
    if (first == std::string_view::npos) return std::nullopt;
    auto rest = line.substr(first + 1);
    return std::string(rest.substr(0, rest.find('=')));
}

void NativeDeviceInfo::parse() {
    auto text = platform::runtime::Files::readText(path_);
    if (text) parseText(text.value());
    else trace("NativeDeviceInfo:", text.error());
    NativeDeviceInfoEvent parsed(NativeDeviceInfoEvent::PROPERTIES_PARSED);
    dispatchEvent(parsed);
}

void NativeDeviceInfo::parseText(std::string_view text) {
    auto describe = [](const NativeDevicePropertiesData& record) {
        return record.label() + " - " + record.value().value_or("null");
    };
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.find('#') != std::string_view::npos) continue;
        for (auto* record : properties_.deviceProperties()) {
            if (!keyMatches(record->configKey(), line)) continue;
            record->setValue(valueOf(line));
            if (debug_) {
                traceLine(describe(*record));
                traceLine(describe(properties_.OS_BUILD));
            }
            break;
        }
    }
}

}  // namespace vindel::control::util::android
