#pragma once
// The app's sound output: one audio device, opened on first use, shared by every Sound.
//
// When no device opens (no sound card, a driver that is missing, SDL_AUDIODRIVER naming a driver
// that does not exist, no mixer library), the system is silent: sounds still load (kept undecoded), play() answers
// a silent channel and the app keeps running. Tests use SDL_AUDIODRIVER=dummy, a real device
// that plays into nothing at real-time speed.
//
// Channels that finish are noticed on the loop thread: the system is a loop source and polls
// its playing channels each turn (waiting at most 20 ms while any plays).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/WeakRef.h"
#include "platform/runtime/LoopSource.h"
#include "platform/runtime/Sound.h"
#include "platform/runtime/SoundChannel.h"

namespace vindel::platform::runtime {

class EventLoop;

// How the system's audio policy should treat the app's sound: plain media playback, voice (a call),
// or ambient (mixes with other apps' sound and follows the silent switch). Desktop mixers have no
// such policy: the mode is kept and changes nothing on Linux.
enum class AudioPlaybackMode { Media, Voice, Ambient };
std::optional<AudioPlaybackMode> audioPlaybackModeFromText(std::string_view text);  // "media", "voice", "ambient"

class SoundSystem final : public LoopSource, public events::Weakable {
public:
    // driver: an SDL audio driver name; empty = the environment's choice. mixerLibrary: the mixer
    // library's file, opened on first use; empty = the system's.
    explicit SoundSystem(EventLoop& loop, std::string driver = {}, std::string mixerLibrary = {});
    ~SoundSystem() override;
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // Opens the device once; later calls answer the first result. false = silent.
    bool open();
    bool isSilent();                       // opens first when not tried yet
    const std::string& silentReason() const { return silentReason_; }

    // WAV or OGG. Failures are values; a silent system accepts any non-empty bytes.
    SoundLoadResult load(std::span<const std::uint8_t> bytes);  // decoded at once; bytes not kept
    SoundLoadResult loadFile(const std::filesystem::path& path);

    AudioPlaybackMode audioPlaybackMode() const { return playbackMode_; }
    void setAudioPlaybackMode(AudioPlaybackMode mode) { playbackMode_ = mode; }

    void stopAll();
    std::size_t playingCount() const { return playing_.size(); }

    void prepare(std::vector<pollfd>& fds, int& timeoutMs) override;
    void dispatch(std::span<const pollfd> fds) override;
    // Sends the finish notices of channels that ended (what dispatch() does each turn).
    void poll();

private:
    friend class Sound;
    friend class SoundChannel;
    struct Device;
    std::shared_ptr<SoundChannel> play(const std::shared_ptr<const Sound>& sound, double startMs, float volume);
    void forget(SoundChannel* channel);

    EventLoop& loop_;
    std::string driver_;
    std::string mixerLibrary_;
    bool tried_ = false;
    std::shared_ptr<Device> device_;
    std::string silentReason_;
    AudioPlaybackMode playbackMode_ = AudioPlaybackMode::Media;
    std::vector<std::shared_ptr<SoundChannel>> playing_;  // kept alive until finished or stopped
    std::vector<std::shared_ptr<SoundChannel>> finished_; // to notify on the next poll
};

}  // namespace vindel::platform::runtime
