#pragma once
// The "open" hit the commands that open an app or a content send: `category` with ACT_OPEN, the
// title as label, value 1, to the given tracker or, without one, the app's.

#include <string>
#include <string_view>

namespace vindel::tracker { class Tracker; }

namespace vindel::control::command {

void trackOpen(tracker::Tracker* tracker, std::string_view category, const std::string& label);

}  // namespace vindel::control::command
