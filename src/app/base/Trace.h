#pragma once
// The debug trace: the app's only diagnostics channel (there is no log file).
// Lines go to stderr unless a sink is installed; tests install one to capture or silence them.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace vindel::control::util {

using TraceSink = std::function<void(std::string_view line)>;

void traceLine(std::string_view line);
// Replaces the sink (empty: back to stderr); returns the previous one.
TraceSink setTraceSink(TraceSink sink);

// trace(a, b, c) writes the arguments separated by blanks, as one line.
template <typename... Args>
void trace(const Args&... args) {
    std::ostringstream out;
    bool first = true;
    ((out << (first ? "" : " ") << args, first = false), ...);
    traceLine(out.str());
}

// Installs a sink for the scope (silences or captures traces in a test).
class ScopedTraceSink {
public:
    explicit ScopedTraceSink(TraceSink sink) : previous_(setTraceSink(std::move(sink))) {}
    ~ScopedTraceSink() { setTraceSink(std::move(previous_)); }
    ScopedTraceSink(const ScopedTraceSink&) = delete;
    ScopedTraceSink& operator=(const ScopedTraceSink&) = delete;

private:
    TraceSink previous_;
};

}  // namespace vindel::control::util
