#pragma once
// The texture atlases and the loose image, by file (relative to the assets folder of the app dir).
// Each is queued under its constant's name; the birds' atlas descriptor goes under "achievements"
// so the atlas is fetched whole by that name.

#include <string>

namespace vindel::theme::resources {

struct Atlas final {
    Atlas() = delete;

    static inline const std::string atlas1 = "atlas1.png";
    static inline const std::string atlas1_xml = "atlas1.xml";
    static inline const std::string atlas2 = "atlas2.png";
    static inline const std::string atlas2_xml = "atlas2.xml";
    static inline const std::string achievements = "achievements.png";
    static inline const std::string achievements_xml = "achievements.xml";
    static inline const std::string khan_academy_popup = "khan_academy_popup.png";
};

}  // namespace vindel::theme::resources
