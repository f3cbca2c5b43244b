#pragma once
// For targets over the app's code: its trace lines would only slow the runs down.

#include "app/base/Trace.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vindel::control::util::setTraceSink([](std::string_view) {});
    return 0;
}
