#pragma once
// UTF-8 <-> code points for text layout and editing. A malformed or cut sequence decodes to U+FFFD
// (one per bad byte), so counting and cutting never split a character or read past the end.

#include <string>
#include <string_view>

namespace vindel::platform::display {

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);

}  // namespace vindel::platform::display
