#pragma once
// The flattened text of a record that request ids are hashed from: "{" + entries joined by "," + "}",
// one entry "name=value" per declared data field (inherited first, declaration order; properties and
// getters never count).
//
// A value that counts as empty gives "void": absent, the empty text, zero, false, and a list whose
// joined text is empty (no element, or one absent or empty element). Otherwise a text is itself, a
// number its numberText ("NaN" included), a truth value "true"; a nested record flattens recursively,
// and anything without data fields (a non-empty list, an opaque object, a free JSON object) gives
// "{}". So 0, false and "" collide, and lists differing only in their contents collide: by design.
//
//     {responder={},idQuestion=7,width=400,height=void}

#include <string>

#include "platform/json/RecordInfo.h"

namespace vindel::platform::json {

std::string flatten(const Record* record);  // no record: ""
inline std::string flatten(const Record& record) { return flatten(&record); }

}  // namespace vindel::platform::json
