#pragma once
// One Android build property: its name in the properties file, a label for traces, and the value
// read for this run (none until a reader has found it).

#include <optional>
#include <string>

namespace vindel::control::util::android {

class NativeDevicePropertiesData {
public:
    NativeDevicePropertiesData(std::string configKey, std::string label)
        : configKey_(std::move(configKey)), label_(std::move(label)) {}

    const std::string& configKey() const { return configKey_; }
    void setConfigKey(std::string key) { configKey_ = std::move(key); }
    const std::string& label() const { return label_; }
    void setLabel(std::string label) { label_ = std::move(label); }
    const std::optional<std::string>& value() const { return value_; }
    void setValue(std::optional<std::string> value) { value_ = std::move(value); }

private:
    std::string configKey_;
    std::string label_;
    std::optional<std::string> value_;
};

}  // namespace vindel::control::util::android
