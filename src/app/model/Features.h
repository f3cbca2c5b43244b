#pragma once
// Per-user feature flags: one character of the login answer's pack code per flag, read by
// position. A position beyond the end counts as off. Written by the login, cleared by the logout.

#include <cstddef>
#include <string>

namespace vindel::model {

struct Features {
    Features() = delete;

    // Static like the session keys in Constants (TOKEN, TKA): the pupil's flags the whole app
    // reads, also from renderers that the theme builds before any container reaches them.
    static inline std::string PACK_CODE;

    static bool LEVEL_1AND2() { return at(0, '1'); }
    static bool OPEN_CONTENT_VIEWER_1AND2() { return at(1, '1'); }
    static bool OPEN_CONTENT_VIEWER_3TO9() { return at(2, '1'); }
    static bool OPEN_CONTENT_VIEWER_VIDEO_3TO9() { return at(2, '2'); }
    static bool OPEN_CONTENT_NATIVE_ANDROID_VIDEO_1TO9() { return at(3, '1'); }

private:
    static bool at(std::size_t pos, char on) { return pos < PACK_CODE.size() && PACK_CODE[pos] == on; }
};

}  // namespace vindel::model
