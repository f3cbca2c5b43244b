#pragma once
// Event types sent by the display tree. The literal strings live here only.

namespace vindel::platform::display::DisplayEvents {

inline constexpr const char* ADDED = "added";                        // bubbles; target = the added object
inline constexpr const char* REMOVED = "removed";                    // bubbles; target = the removed object
inline constexpr const char* ADDED_TO_STAGE = "addedToStage";        // to the object and each descendant
inline constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
inline constexpr const char* ENTER_FRAME = "enterFrame";             // data: double seconds; to the stage
inline constexpr const char* TOUCH = "touch";                        // TouchEvent, bubbles
inline constexpr const char* TEXTURES_RESTORED = "texturesRestored"; // to the stage after a lost context
inline constexpr const char* RESIZE = "resize";                      // to the stage when the viewport changes

}  // namespace vindel::platform::display::DisplayEvents
