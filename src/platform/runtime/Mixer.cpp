/*
 * Loads the mixer library at run time and fills a table of its functions, once per file name and
 * process. The outcome, good or bad, stays in a static map under a mutex, and callers get a
 * pointer into it. A device's destructor shuts audio down through that same table, which is why a
 * successfully loaded library is never unloaded.
 */
#include "platform/runtime/Mixer.h"

#include <SDL.h>

#include <map>
#include <mutex>

#ifndef VINDEL_MIXER_LIBRARY
#define VINDEL_MIXER_LIBRARY "libSDL2_mixer-2.0.so.0"
#endif

namespace vindel::platform::runtime {

namespace {

template <class F>
bool bindSymbol(void* handle, F& slot, const char* name, std::string& error) {
    slot = reinterpret_cast<F>(SDL_LoadFunction(handle, name));
    // Keeps only the first missing name; later failures leave the text alone.
    if (!slot && error.empty()) error = std::string("no ") + name + " in the audio mixer library";
    return slot != nullptr;
}

struct Opened {
    std::unique_ptr<Mixer> mixer;  // null when it failed
    std::string error;
};

}  // namespace

const Mixer* Mixer::open(const std::string& library, std::string& error) {
    static std::mutex mutex;
    static std::map<std::string, Opened> opened;  // never closed: sounds may outlive every system
    const std::lock_guard lock(mutex);
    const std::string file = library.empty() ? VINDEL_MIXER_LIBRARY : library;
    // The key is the resolved name, so an empty argument and the default name share one entry. A
    // failed attempt is remembered as well and is not retried.
    auto [it, fresh] = opened.try_emplace(file);
    if (fresh) {
        void* handle = SDL_LoadObject(file.c_str());
        if (!handle) {
            it->second.error = "no audio mixer library: " + std::string(SDL_GetError());
        } else {
            auto mixer = std::make_unique<Mixer>();
            std::string missing;
            bool all = bindSymbol(handle, mixer->init, "Mix_Init", missing);
            // &= does not short-circuit, so every symbol is looked up even after one is missing.
            all &= bindSymbol(handle, mixer->quit, "Mix_Quit", missing);
            all &= bindSymbol(handle, mixer->openAudio, "Mix_OpenAudio", missing);
            all &= bindSymbol(handle, mixer->closeAudio, "Mix_CloseAudio", missing);
            all &= bindSymbol(handle, mixer->querySpec, "Mix_QuerySpec", missing);
            all &= bindSymbol(handle, mixer->allocateChannels, "Mix_AllocateChannels", missing);
            all &= bindSymbol(handle, mixer->loadWavRw, "Mix_LoadWAV_RW", missing);
            all &= bindSymbol(handle, mixer->quickLoadRaw, "Mix_QuickLoad_RAW", missing);
            all &= bindSymbol(handle, mixer->freeChunk, "Mix_FreeChunk", missing);
            all &= bindSymbol(handle, mixer->playChannelTimed, "Mix_PlayChannelTimed", missing);
            all &= bindSymbol(handle, mixer->haltChannel, "Mix_HaltChannel", missing);
            all &= bindSymbol(handle, mixer->volume, "Mix_Volume", missing);
            all &= bindSymbol(handle, mixer->playing, "Mix_Playing", missing);
            if (all) {
                it->second.mixer = std::move(mixer);
            } else {
                it->second.error = missing;
                // The partly filled table is dropped with its unique_ptr, so no pointer into the
                // unloaded library gets out.
                SDL_UnloadObject(handle);
            }
        }
    }
    // Overwritten on every call, and thus cleared on success.
    error = it->second.error;
    return it->second.mixer.get();
}

SoundSystem::Device::~Device() {
    // The mixer goes down before the SDL audio subsystem it plays through. SDL counts subsystem
    // starts, so the last call gives up just one.
    mix.closeAudio();
    mix.quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace vindel::platform::runtime
