/*
 * Opens one mixer device on first use, decodes sounds into its format and tracks the channels that
 * play them. Results of open() are kept, and load() and play() fall back to silent objects when
 * there is no device. A channel put on the mixer waits in playing_; once its mixer channel stops,
 * poll() moves it to finished_ and then sends its completion event. The event loop drives this by
 * calling prepare() and dispatch() each turn.
 */
#include "platform/runtime/SoundSystem.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Mixer.h"

namespace vindel::platform::runtime {

// The match is exact and case-sensitive: "Media" gives nullopt.
std::optional<AudioPlaybackMode> audioPlaybackModeFromText(std::string_view text) {
    if (text == "media") return AudioPlaybackMode::Media;
    if (text == "voice") return AudioPlaybackMode::Voice;
    if (text == "ambient") return AudioPlaybackMode::Ambient;
    return std::nullopt;
}

SoundSystem::SoundSystem(EventLoop& loop, std::string driver, std::string mixerLibrary)
    : loop_(loop), driver_(std::move(driver)), mixerLibrary_(std::move(mixerLibrary)) {
    loop_.addSource(this);
}

SoundSystem::~SoundSystem() {
    // Stopping comes first, while the lists and the device still exist for the channels.
    stopAll();
    loop_.removeSource(this);
}

bool SoundSystem::open() {
    if (tried_) return device_ != nullptr;
    // Set before the first step that can fail, so a failed attempt is not repeated and
    // silentReason_ keeps its cause.
    tried_ = true;
    const Mixer* mix = Mixer::open(mixerLibrary_, silentReason_);
    if (!mix) return false;
    if (!driver_.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver_.c_str(), SDL_HINT_OVERRIDE);  // an explicit driver beats SDL_AUDIODRIVER
    const int init = SDL_InitSubSystem(SDL_INIT_AUDIO);
    // The hint is needed only during the init call; resetting it keeps the override from affecting
    // later audio starts in the process.
    if (!driver_.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (init != 0) {
        silentReason_ = std::string("no audio driver: ") + SDL_GetError();
        return false;
    }
    mix->init(MIX_INIT_OGG);  // WAV needs no decoder library; OGG files fail to load without it
    if (mix->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        silentReason_ = std::string("no audio device: ") + SDL_GetError();
        // Undoes the steps above in reverse order; device_ stays null, which is what marks the
        // system as silent.
        mix->quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mix->allocateChannels(16);
    auto device = std::make_shared<Device>(*mix);
    Uint16 format = 0;
    int channels = 0;
    // The sizes come from what the device really opened with, not from what was asked for. Signed
    // 16-bit stereo gives 16 / 8 * 2 = 4 bytes per frame.
    mix->querySpec(&device->frequency, &format, &channels);
    device->frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    device_ = std::move(device);
    return true;
}

bool SoundSystem::isSilent() { return !open(); }

SoundLoadResult SoundSystem::load(std::span<const std::uint8_t> bytes) {
    SoundLoadResult result;
    if (bytes.empty()) {
        result.error = "empty sound file";
        return result;
    }
    if (!open()) {
        // A silent sound has no device, no chunk and a length of 0. The bytes are not checked
        // here, so undecodable data is accepted too.
        result.sound = std::make_shared<Sound>(Sound::Private{}, this, nullptr, nullptr, 0);
        return result;
    }
    // Closed here: the mixer does not free the reader on every failed decode.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? device_->mix.loadWavRw(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!chunk) {
        result.error = std::string("cannot decode sound: ") + SDL_GetError();
        return result;
    }
    // With 4-byte frames at 44100 Hz, a chunk of 176400 bytes holds 44100 frames and lasts 1000
    // ms.
    const double frames = static_cast<double>(chunk->alen) / device_->frameBytes;
    result.sound = std::make_shared<Sound>(Sound::Private{}, this, device_, chunk, frames * 1000.0 / device_->frequency);
    return result;
}

SoundLoadResult SoundSystem::loadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {nullptr, "cannot read " + path.string()};
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto result = load(bytes);
    if (!result) result.error = path.string() + ": " + result.error;
    return result;
}

std::shared_ptr<SoundChannel> SoundSystem::play(const std::shared_ptr<const Sound>& sound, double startMs, float volume) {
    auto channel = std::make_shared<SoundChannel>(SoundChannel::Private{}, this, sound, startMs, volume);
    // This channel never enters playing_, so poll() sends no completion event for it.
    if (!device_ || sound->isSilent()) return channel;

    const Mixer& mix = device_->mix;
    auto* whole = static_cast<Mix_Chunk*>(sound->chunk_);
    Mix_Chunk* chunk = whole;
    channel->startedAtMs_ = loop_.nowMs();
    channel->silent_ = false;
    if (startMs > 0) {
        // Rounding down to a whole frame keeps the cut from splitting a sample or swapping left
        // and right. 500 ms at 44100 Hz is frame 22050, byte 88200 with 4-byte frames.
        const auto frame = static_cast<Uint32>(startMs * device_->frequency / 1000.0);
        const Uint32 offset = std::min<Uint64>(static_cast<Uint64>(frame) * device_->frameBytes, whole->alen);
        if (offset >= whole->alen) {  // started at or past the end: it ends at once
            channel->finish();
            // Completion is left to the next poll(), so the caller has the channel in hand before
            // its event is sent.
            finished_.push_back(channel);
            return channel;
        }
        // The part chunk points into the whole chunk's samples without copying them, so those must
        // stay alive while it plays.
        chunk = mix.quickLoadRaw(whole->abuf + offset, whole->alen - offset);
        channel->partChunk_ = chunk;
    }
    int channelIndex = mix.playChannelTimed(-1, chunk, 0, -1);
    if (channelIndex < 0) {  // every channel busy: make room and try once more
        // Passing -1 only asks for the current count, so 16 channels grow to 32 and the sounds
        // already playing go on.
        mix.allocateChannels(mix.allocateChannels(-1) + 16);
        channelIndex = mix.playChannelTimed(-1, chunk, 0, -1);
    }
    if (channelIndex < 0) {
        channel->silent_ = true;
        return channel;
    }
    // A channel that ended since the last poll may have been handed out again.
    for (auto it = playing_.begin(); it != playing_.end();) {
        // Left in place, the old entry would share its index with the new sound, and poll() would
        // take it for still playing until the new one ended.
        if ((*it)->mixChannel_ == channelIndex) {
            (*it)->finish();
            finished_.push_back(*it);
            it = playing_.erase(it);
        } else {
            ++it;
        }
    }
    channel->mixChannel_ = channelIndex;
    // Volume belongs to the mixer channel and would carry over from its last sound, so it is set
    // on each play. 0.5 becomes 64 of 128.
    mix.volume(channelIndex, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    playing_.push_back(channel);
    return channel;
}

void SoundSystem::forget(SoundChannel* channel) {
    std::erase_if(playing_, [&](const auto& c) { return c.get() == channel; });
    std::erase_if(finished_, [&](const auto& c) { return c.get() == channel; });
}

void SoundSystem::stopAll() {
    // Walks a copy, because stopping a channel may remove it from playing_ through forget().
    auto all = playing_;
    for (auto& c : all) c->stop();
    // Completion events not yet sent are dropped.
    finished_.clear();
}

void SoundSystem::prepare(std::vector<pollfd>&, int& timeoutMs) {
    // A negative timeout means no limit and becomes 20; 100 is cut to 20, and 5 stays 5.
    if (!playing_.empty() || !finished_.empty()) timeoutMs = timeoutMs < 0 ? 20 : std::min(timeoutMs, 20);
}

void SoundSystem::dispatch(std::span<const pollfd>) { poll(); }

void SoundSystem::poll() {
    for (auto it = playing_.begin(); it != playing_.end();) {
        // device_ is set here, since play() adds to playing_ only after checking it.
        if (!device_->mix.playing((*it)->mixChannel_)) {
            (*it)->finish();
            finished_.push_back(*it);
            it = playing_.erase(it);
        } else {
            ++it;
        }
    }
    // Emptied before any handler runs, so a handler that starts or stops sounds changes finished_
    // and not the list being walked.
    auto done = std::exchange(finished_, {});
    for (auto& c : done) loop_.atBoundary([&] { c->dispatchEventWith(SoundChannel::SOUND_COMPLETE); });
}

}  // namespace vindel::platform::runtime
