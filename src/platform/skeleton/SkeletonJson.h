#pragma once
// Reads our skeleton files (JSON, written by the asset generator).
//
// Conventions: lengths in pixels at scale 1, y grows downwards, angles in degrees (positive =
// clockwise on screen), times in seconds, colours "rrggbbaa" hex text. Every field not marked
// required may be left out and takes the default shown.
//
//   {
//     "bones": [                                   // required; parents before children
//       { "name": "root" },                        // name required, unique
//       { "name": "wing", "parent": "root",        // parent: a bone listed earlier; none = a root
//         "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1 }
//     ],
//     "slots": [                                   // draw order, back to front
//       { "name": "wing", "bone": "wing",          // both required
//         "color": "ffffffff", "attachment": "wing_up" }    // set-up attachment; none = empty
//     ],
//     "skins": {                                   // skin name -> slot name -> attachment name -> region
//       "default": {                               // searched after the instance's own skin
//         "wing": {
//           "wing_up": { "region": "bird/wing_up", // atlas region; defaults to the attachment name
//                        "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1,
//                        "width": 40, "height": 20,// default: the region's size
//                        "color": "ffffffff" }
//         }
//       },
//       "007": { ... }
//     },
//     "animations": {
//       "flying": {
//         "duration": 1.0,                         // optional; at least the last key's time
//         "bones": {
//           "wing": {
//             "translate": [ { "time": 0, "x": 0, "y": 0, "curve": "stepped" } ],  // curve: "linear" (default) or "stepped"
//             "rotate":    [ { "time": 0, "angle": 0 }, { "time": 0.5, "angle": 30 } ],
//             "scale":     [ { "time": 0, "x": 1, "y": 1 } ]
//           }
//         },
//         "slots": {
//           "wing": {
//             "attachment": [ { "time": 0, "name": "wing_up" }, { "time": 0.25, "name": null } ],  // null = hide
//             "color":      [ { "time": 0, "color": "ffffffff" }, { "time": 1, "color": "ffffff00" } ]
//           }
//         }
//       }
//     }
//   }
//
// Keys of each timeline must be in ascending time order; an animation that lasts at all lasts at
// least a millisecond, and every number fits a float. The read scale multiplies bone and
// attachment positions, attachment sizes and translate keys.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/skeleton/SkeletonData.h"

namespace vindel::platform::skeleton {

// Finds an atlas region by name; nullopt when the atlas has none.
using RegionResolver = std::function<std::optional<AtlasRegion>(const std::string& name)>;

struct SkeletonReadResult {
    std::shared_ptr<const SkeletonData> data;  // null on failure
    std::string error;                         // what was wrong, with the JSON path

    explicit operator bool() const { return data != nullptr; }
};

class SkeletonJson {
public:
    // Without a resolver, regions stay empty and attachments need explicit sizes. With one, a
    // region the atlas lacks fails the read.
    static SkeletonReadResult read(std::string_view json, float scale = 1, const RegionResolver& resolver = {});
};

}  // namespace vindel::platform::skeleton
