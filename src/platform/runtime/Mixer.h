#pragma once
// The audio mixer library, opened on the first sound instead of being linked: it drags in a long
// chain of decoder and synthesiser libraries that would otherwise be loaded at every start, before
// the first frame. A library that is missing or lacks a function leaves the sound system silent.

#include <SDL_mixer.h>

#include <memory>
#include <string>

#include "platform/runtime/SoundSystem.h"

namespace vindel::platform::runtime {

struct Mixer {
    decltype(&::Mix_Init) init = nullptr;
    decltype(&::Mix_Quit) quit = nullptr;
    decltype(&::Mix_OpenAudio) openAudio = nullptr;
    decltype(&::Mix_CloseAudio) closeAudio = nullptr;
    decltype(&::Mix_QuerySpec) querySpec = nullptr;
    decltype(&::Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&::Mix_LoadWAV_RW) loadWavRw = nullptr;
    decltype(&::Mix_QuickLoad_RAW) quickLoadRaw = nullptr;
    decltype(&::Mix_FreeChunk) freeChunk = nullptr;
    decltype(&::Mix_PlayChannelTimed) playChannelTimed = nullptr;
    decltype(&::Mix_HaltChannel) haltChannel = nullptr;
    decltype(&::Mix_Volume) volume = nullptr;
    decltype(&::Mix_Playing) playing = nullptr;

    // The library by file name (empty = the one the build was made against), opened once per
    // process and kept. Null when it cannot be opened or lacks a function; `error` says why.
    static const Mixer* open(const std::string& library, std::string& error);
};

// The open mixer. Closed when the last system, sound or channel holding it goes.
struct SoundSystem::Device {
    const Mixer& mix;
    int frequency = 0;
    int frameBytes = 0;  // bytes per sample frame (all channels)

    explicit Device(const Mixer& m) : mix(m) {}
    ~Device();
};

}  // namespace vindel::platform::runtime
