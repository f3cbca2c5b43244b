/*
 * Tracks one playback: its position, its volume and how it ended. mixChannel_ is 0 or more only
 * while a mixer channel is held; finish() and stop() freeze the position and give the number up,
 * so later calls cannot disturb whatever plays there next.
 */
#include "platform/runtime/SoundChannel.h"

#include <algorithm>

#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Mixer.h"
#include "platform/runtime/Sound.h"
#include "platform/runtime/SoundSystem.h"

namespace vindel::platform::runtime {

SoundChannel::SoundChannel(Private, SoundSystem* system, std::shared_ptr<const Sound> sound, double startMs,
                           float volume)
    : system_(system), sound_(std::move(sound)), startMs_(std::max(0.0, startMs)), volume_(volume) {}

SoundChannel::~SoundChannel() {
    // Halting comes first, since the mixer may still be reading the part chunk freed below.
    if (mixChannel_ >= 0) mixer().haltChannel(mixChannel_);
    if (partChunk_) mixer().freeChunk(static_cast<Mix_Chunk*>(partChunk_));
}

// A channel plays only a sound with a device, which holds the mixer.
const Mixer& SoundChannel::mixer() const { return static_cast<const SoundSystem::Device*>(sound_->device_.get())->mix; }

double SoundChannel::position() const {
    if (silent_) return startMs_;
    if (finished_ || stopped_) return endedAtMs_;
    const auto* system = system_.get();
    if (!system) return startMs_;
    // Started at 500 and asked 1200 ms later, this gives 1700, or the sound's length if that is
    // shorter.
    const double now = startMs_ + static_cast<double>(system->loop_.nowMs() - startedAtMs_);
    return std::min(now, sound_->lengthMs());
}

void SoundChannel::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
    if (mixChannel_ >= 0) mixer().volume(mixChannel_, static_cast<int>(volume_ * MIX_MAX_VOLUME));
}

void SoundChannel::finish() {
    finished_ = true;
    endedAtMs_ = sound_->lengthMs();
    mixChannel_ = -1;
}

void SoundChannel::stop() {
    if (silent_ || stopped_) return;
    // Must be read before stopped_ is set, because position() then returns endedAtMs_ itself.
    if (!finished_) endedAtMs_ = position();
    if (mixChannel_ >= 0) mixer().haltChannel(mixChannel_);
    mixChannel_ = -1;
    stopped_ = true;
    if (auto* system = system_.get()) system->forget(this);
}

}  // namespace vindel::platform::runtime
