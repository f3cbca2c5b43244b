#pragma once
// Reads the Android build-properties file once into its own NativeDeviceProperties and then sends
// "NativeDeviceInfoEvent.PROPERTIES_PARSED" on itself. parse() is synchronous: the values are in
// place, and the listeners have run, when it returns.
//
// Line rules: lines end at LF (a CR before it is dropped); empty lines and every line holding a
// "#" anywhere are skipped. A line belongs to the first record, in deviceProperties() order, whose
// key matches anywhere in it with each "." standing for any character; its value is the text
// between the line's first "=" and the next one (or the end), untrimmed, or none without "=".
// A later line for the same record overwrites the earlier value.
//
// A file that cannot be read leaves every value as it was (traced); the event is still sent, so
// a listener waiting for it always hears once.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/control/util/android/NativeDeviceProperties.h"
#include "platform/events/EventDispatcher.h"

namespace vindel::control::util::android {

class NativeDeviceInfo : public platform::events::EventDispatcher {
public:
    static inline const std::filesystem::path DEFAULT_PATH = "/system/build.prop";

    explicit NativeDeviceInfo(std::filesystem::path path = DEFAULT_PATH, bool debug = false)
        : path_(std::move(path)), debug_(debug) {}

    bool getDebug() const { return debug_; }
    void setDebug(bool debug) { debug_ = debug; }

    void parse();

    // The values read so far (none before parse()).
    NativeDeviceProperties& properties() { return properties_; }

    // The record rule for one key: does `key` (dots matching any character) occur in `line`?
    static bool keyMatches(std::string_view key, std::string_view line);
    // The value a matching line carries (none without "=").
    static std::optional<std::string> valueOf(std::string_view line);

private:
    void parseText(std::string_view text);

    std::filesystem::path path_;
    bool debug_ = false;
    NativeDeviceProperties properties_;
};

}  // namespace vindel::control::util::android
