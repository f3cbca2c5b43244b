/*
 * Starts playbacks of a loaded sound and frees its mixer chunk at the end. play() goes to the
 * SoundSystem while that exists and otherwise returns a channel without one, which stays silent.
 */
#include "platform/runtime/Sound.h"

#include "platform/runtime/Mixer.h"
#include "platform/runtime/SoundChannel.h"
#include "platform/runtime/SoundSystem.h"

namespace vindel::platform::runtime {

Sound::Sound(Private, SoundSystem* system, std::shared_ptr<void> device, void* chunk, double lengthMs)
    : system_(system), device_(std::move(device)), chunk_(chunk), lengthMs_(lengthMs) {}

Sound::~Sound() {
    // Halts channels still playing it. A chunk exists only while its device does.
    if (chunk_) static_cast<const SoundSystem::Device*>(device_.get())->mix.freeChunk(static_cast<Mix_Chunk*>(chunk_));
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, float volume) const {
    // The channel shares ownership, so a sound stays loaded while a channel refers to it.
    auto self = shared_from_this();
    if (auto* system = system_.get()) return system->play(self, startMs, volume);
    return std::make_shared<SoundChannel>(SoundChannel::Private{}, nullptr, self, startMs, volume);
}

}  // namespace vindel::platform::runtime
