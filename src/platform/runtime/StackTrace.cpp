/*
 * Captures at most 64 frames of the calling thread's stack and formats one line for each, with C++
 * names demangled where that works.
 */
#include "platform/runtime/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace vindel::platform::runtime {

namespace {
std::string demangleFrame(const char* symbol) {
    // glibc frames look like "binary(mangled+0x12) [0xaddr]".
    std::string text(symbol);
    auto open = text.find('(');
    auto plus = text.find('+', open == std::string::npos ? 0 : open);
    // Without a name between "(" and "+", the frame text is returned unchanged.
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return text;
    std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !name) return text;
    // "app(_Z3foov+0x12) [0x1]" becomes just "foo()"; binary and offset are dropped.
    return name.get();
}
}  // namespace

std::string captureStackTrace(int skip) {
    void* frames[64];
    int count = backtrace(frames, 64);
    // The strings share one allocation with the array, so only the array is freed.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string out;
    if (!symbols) return out;
    for (int i = skip; i < count; ++i) {
        out += "\tat ";
        out += demangleFrame(symbols.get()[i]);
        out += '\n';
    }
    return out;
}

}  // namespace vindel::platform::runtime
