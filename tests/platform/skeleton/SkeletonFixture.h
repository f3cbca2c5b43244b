/*
 * Supplies one JSON skeleton as a string constant, with keys picked so that poses, durations, skin
 * fallback and region lookup have answers that are easy to work out by hand.
 */
#pragma once
// A tiny skeleton: a root bone with an arm, a body slot with two skins and an eye slot, and
// animations with linear, stepped, attachment and colour keys.

namespace vindel::testsupport::skeleton {

// Tests depend on these exact numbers. Skin "007" replaces the body alone, which leaves the arm to
// the default skin. "open" and "closed" give no region, so their own names are looked up. "long"
// has its single key at 0 and lasts 2 s by declaration. "spin" goes from 0 to 360, so halfway is
// 180, where a shortest-way blend would stay at 0.
inline constexpr const char* kSkeletonJson = R"({
  "bones": [
    { "name": "root" },
    { "name": "arm", "parent": "root", "x": 10, "y": 0 }
  ],
  "slots": [
    { "name": "body", "bone": "root", "attachment": "body" },
    { "name": "arm", "bone": "arm", "attachment": "arm" },
    { "name": "eye", "bone": "root", "attachment": "open", "color": "ffffffff" }
  ],
  "skins": {
    "default": {
      "body": { "body": { "region": "plain_body", "width": 20, "height": 10 } },
      "arm":  { "arm":  { "region": "arm", "x": 5, "width": 10, "height": 2 } },
      "eye":  { "open": { "width": 2, "height": 2 }, "closed": { "width": 2, "height": 1 } }
    },
    "007": {
      "body": { "body": { "region": "bird007_body", "width": 40, "height": 10 } }
    }
  },
  "animations": {
    "move": {
      "bones": {
        "root": {
          "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 1, "x": 10, "y": -20 } ],
          "rotate": [ { "time": 0, "angle": 0, "curve": "stepped" }, { "time": 0.5, "angle": 90 } ]
        },
        "arm": { "scale": [ { "time": 0, "x": 1, "y": 1 }, { "time": 1, "x": 3, "y": 2 } ] }
      }
    },
    "blink": {
      "slots": {
        "eye": {
          "attachment": [ { "time": 0.25, "name": "open" }, { "time": 0.5, "name": "closed" }, { "time": 0.75, "name": null } ],
          "color": [ { "time": 0, "color": "ffffffff" }, { "time": 1, "color": "ff000000" } ]
        }
      }
    },
    "short": { "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 0.5, "angle": 45 } ] } } },
    "long": { "duration": 2, "bones": { "root": { "translate": [ { "time": 0, "x": 1, "y": 1 } ] } } },
    "spin": { "bones": { "root": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 360 } ] } } }
  }
})";

}  // namespace vindel::testsupport::skeleton
