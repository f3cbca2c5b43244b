#include "platform/runtime/Sound.h"

#include <SDL_mixer.h>

#include "platform/runtime/SoundChannel.h"
#include "platform/runtime/SoundSystem.h"

namespace vindel::platform::runtime {

Sound::Sound(Private, SoundSystem* system, std::shared_ptr<void> device, void* chunk, double lengthMs)
    : system_(system), device_(std::move(device)), chunk_(chunk), lengthMs_(lengthMs) {}

Sound::~Sound() {
    if (chunk_) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk_));  // halts channels still playing it
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, float volume) const {
    auto self = shared_from_this();
    if (auto* system = system_.get()) return system->play(self, startMs, volume);
    return std::make_shared<SoundChannel>(SoundChannel::Private{}, nullptr, self, startMs, volume);
}

}  // namespace vindel::platform::runtime
