#pragma once
// For helpers that hand back a reference or a value, where ASSERT_* cannot stop the test: a missing
// object throws, which fails the test at this line instead of crashing it at the dereference.

#include <stdexcept>
#include <string>

namespace vindel::testsupport {

template <class T>
T& require(T* object, const std::string& what) {
    if (!object) throw std::runtime_error("missing: " + what);
    return *object;
}

}  // namespace vindel::testsupport
