#pragma once
// The query text of a request record: "?" then name=value for each declared data field (inherited
// first, declaration order), joined by "&". Values use the text form of TextForm.h: "NaN", "null"
// for an absent value, lists joined by ",". Names are the declared keys. Texts are percent-encoded
// (identifiers, numbers and version labels come out unchanged); a text holding "&" or "=" can
// therefore not add parameters. No record gives "", a record without data fields "?".

#include <string>

#include "platform/json/RecordInfo.h"

namespace vindel::platform::json {

std::string toStrParams(const Record* record);
inline std::string toStrParams(const Record& record) { return toStrParams(&record); }

}  // namespace vindel::platform::json
