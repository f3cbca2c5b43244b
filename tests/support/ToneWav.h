#pragma once
// A small sound file to serve or play in tests.

#include <string>

namespace vindel::testsupport {

// A mono 8-bit PCM WAV file of a 220 Hz tone, `milliseconds` long at `rate` samples a second.
std::string toneWav(int milliseconds, int rate = 8000);

}  // namespace vindel::testsupport
