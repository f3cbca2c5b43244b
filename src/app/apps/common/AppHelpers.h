#pragma once
// Small pieces the index and task apps share: local calendar dates, text-order sorting, the
// dotted column separator and the on-screen keyboard start.

#include <cstdint>
#include <string>

#include "platform/display/QuadBatch.h"

namespace vindel::platform::controls {
class TextInput;
}

namespace vindel::apps::common {

// ---- Local calendar (the device's time zone) ---------------------------------------------------
// ms since 1970 of a local date and clock time; the fields roll over as calendar arithmetic does
// (day 31 of February is 3 March).
double localTimeMs(int year, int month, int day, int hour, int minute, int second);
// The same clock time `days` calendar days later (negative: earlier).
double addLocalDays(double ms, int days);
// "dd/MM" or "dd/MM/yyyy" in local time.
std::string formatLocalDate(double ms, bool withYear);

// ---- Sorting ---------------------------------------------------------------------------------
// Text order by byte (UTF-8 keeps code point order): case-sensitive, accents after "z".
inline bool textLess(const std::string& a, const std::string& b) { return a < b; }

// ---- Dotted vertical line ------------------------------------------------------------------
// Dots 1 wide and 4 long, one every `step` (a step of 0 or less counts as 1), from 0 while a dot's
// top is not below `length`.
void drawDottedLine(platform::display::QuadBatch& batch, double length, double step = 6,
                    std::uint32_t color = 0x666666);

// ---- On-screen keyboard ----------------------------------------------------------------------
// On Windows touch screens: starts "cmd.exe /K osk.exe" by argument vector, then focuses the
// field. Elsewhere it only focuses the field. A start failure is thrown as a VDLError for the uncaught-error path.
void startVirtualKeyboard(platform::controls::TextInput& field);

}  // namespace vindel::apps::common
