#pragma once
// A sound loaded into memory, ready to play any number of times at once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/WeakRef.h"

namespace vindel::platform::runtime {

class SoundSystem;
class SoundChannel;

class Sound : public std::enable_shared_from_this<Sound> {
public:
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Milliseconds; 0 for a sound held by a silent system.
    double lengthMs() const { return lengthMs_; }
    bool isSilent() const { return chunk_ == nullptr; }

    // Starts at startMs (0..length) with volume 0..1. Never null; silent when nothing plays.
    std::shared_ptr<SoundChannel> play(double startMs = 0, float volume = 1) const;

private:
    friend class SoundSystem;
    friend class SoundChannel;
    friend class SoundStream;  // its silent placeholder
    struct Private {};

public:
    Sound(Private, SoundSystem* system, std::shared_ptr<void> device, void* chunk, double lengthMs);

private:
    events::WeakRef<SoundSystem> system_;
    std::shared_ptr<void> device_;  // keeps the device open while the sound lives
    void* chunk_;                   // Mix_Chunk; null when silent
    double lengthMs_;
};

struct SoundLoadResult {
    std::shared_ptr<Sound> sound;
    std::string error;

    explicit operator bool() const { return sound != nullptr; }
};

}  // namespace vindel::platform::runtime
