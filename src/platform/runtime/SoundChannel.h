#pragma once
// One playback of a Sound. Sends SOUND_COMPLETE (on the loop thread) when it plays to its end;
// stop() ends it without that notice. A silent channel never plays and never completes.

#include <cstdint>
#include <memory>

#include "platform/events/EventDispatcher.h"

namespace vindel::platform::runtime {

class Sound;
class SoundSystem;
struct Mixer;

class SoundChannel final : public events::EventDispatcher {
public:
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    ~SoundChannel() override;

    bool isSilent() const { return silent_; }
    bool isPlaying() const { return mixChannel_ >= 0; }

    // Milliseconds into the sound, measured on the loop's clock; stays put once it ends.
    double position() const;
    void setVolume(float volume);  // 0..1
    float volume() const { return volume_; }
    void stop();

private:
    friend class SoundSystem;
    friend class Sound;
    struct Private {};

public:
    SoundChannel(Private, SoundSystem* system, std::shared_ptr<const Sound> sound, double startMs, float volume);

private:
    void finish();
    const Mixer& mixer() const;

    events::WeakRef<SoundSystem> system_;
    std::shared_ptr<const Sound> sound_;
    void* partChunk_ = nullptr;  // Mix_Chunk over part of the sound's samples when started later
    int mixChannel_ = -1;
    bool silent_ = true;
    bool stopped_ = false;
    bool finished_ = false;
    double startMs_;
    std::int64_t startedAtMs_ = 0;
    double endedAtMs_ = 0;  // the position once ended
    float volume_;
};

}  // namespace vindel::platform::runtime
