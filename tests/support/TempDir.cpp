/*
 * Creates uniquely named temp directories that live as long as their object, and finds or makes
 * the lasting folder for test output.
 */
#include "TempDir.h"

#include <cstdlib>
#include <stdexcept>

namespace vindel::testsupport {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vindel-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside pattern itself, so path_ can be set only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload reports a failed removal without throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path testOutputDir(const std::string& sub) {
    const char* build = std::getenv("VINDEL_BUILD_DIR");
    std::filesystem::path dir = build ? std::filesystem::path(build) / "test-output" / sub
                                      : std::filesystem::temp_directory_path() / "vindel-test-output" / sub;
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace vindel::testsupport
