/*
 * Sends each trace line to the one process-wide sink, or to stderr while that sink is empty.
 */
#include "app/base/Trace.h"

#include <cstdio>

namespace vindel::control::util {

namespace {
TraceSink& sink() {
    static TraceSink s;
    return s;
}
}  // namespace

void traceLine(std::string_view line) {
    if (auto& s = sink()) {
        s(line);
        return;
    }
    // A string_view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

TraceSink setTraceSink(TraceSink next) {
    TraceSink previous = std::move(sink());
    sink() = std::move(next);
    return previous;
}

}  // namespace vindel::control::util
