#pragma once
// Sent by a NativeDeviceInfo once parse() has filled the property values.

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace vindel::control::util::android {

class NativeDeviceInfoEvent : public platform::events::Event {
public:
    static constexpr const char* PROPERTIES_PARSED = "NativeDeviceInfoEvent.PROPERTIES_PARSED";

    explicit NativeDeviceInfoEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles), cancelable_(cancelable) {}

    bool cancelable() const { return cancelable_; }
    std::string_view className() const override { return "NativeDeviceInfoEvent"; }
    std::unique_ptr<platform::events::Event> clone() const override {
        return std::make_unique<NativeDeviceInfoEvent>(*this);
    }

private:
    bool cancelable_ = false;
};

}  // namespace vindel::control::util::android
