#pragma once
// One-line quoted-object notation of a record: "{" + "name: value" pairs joined by "," + "}", over
// the declared data fields in declaration order. Members declared as text are written between single
// quotes (an absent text as 'null'); others bare: numbers as numberText, true/false, null, lists
// joined by ",", nested records by this same rule. Nothing is escaped, so only build-controlled
// texts belong in it. No record gives ""; a record without data fields "{}".
//
//     {Version: '2.6',ClientId: 6}

#include <string>

#include "platform/json/RecordInfo.h"

namespace vindel::platform::json {

std::string stringify(const Record* record);
inline std::string stringify(const Record& record) { return stringify(&record); }

}  // namespace vindel::platform::json
