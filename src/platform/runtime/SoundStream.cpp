/*
 * Gathers a sound's bytes as they arrive and decodes them when asked to play. The source's calls
 * are turned away once the stream is closed or complete, and otherwise raise an event. play()
 * keeps the decoded sound with the byte count it was made from, and the two together decide
 * whether to decode again.
 */
#include "platform/runtime/SoundStream.h"

#include <SDL.h>

#include "platform/runtime/Sound.h"
#include "platform/runtime/SoundSystem.h"

namespace vindel::platform::runtime {

namespace {
SoundStream::Opener& opener() {
    // Built on first use, so an opener can be installed even during static initialisation.
    static SoundStream::Opener instance;
    return instance;
}
}  // namespace

SoundStreamProgressEvent::SoundStreamProgressEvent(std::uint64_t loaded, std::uint64_t total)
    : Event(SoundStream::PROGRESS), bytesLoaded(loaded), bytesTotal(total) {}

SoundStreamErrorEvent::SoundStreamErrorEvent(std::string text, int errorID)
    : Event(SoundStream::IO_ERROR), text(std::move(text)), errorID(errorID) {}

void SoundStream::setOpener(Opener o) { opener() = std::move(o); }

SoundStreamResult SoundStream::open(const std::string& url) {
    if (!opener()) return {nullptr, "no sound stream opener installed"};
    return opener()(url);
}

SoundStream::SoundStream(SoundSystem* system) : system_(system) {}

SoundStream::~SoundStream() = default;

void SoundStream::received(std::string_view bytes, std::uint64_t bytesTotal) {
    if (!open_ || complete_) return;
    // The bytes are stored before the event goes out, so a PROGRESS handler can already play them.
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    total_ = bytesTotal;
    SoundStreamProgressEvent e(bytes_.size(), total_);
    dispatchEvent(e);
}

void SoundStream::finished() {
    if (!open_ || complete_) return;
    // Set before the event, so handlers see isComplete() and a repeated call does nothing.
    complete_ = true;
    dispatchEventWith(COMPLETE);
}

void SoundStream::failed(std::string text, int errorID) {
    if (!open_ || complete_) return;
    SoundStreamErrorEvent e(std::move(text), errorID);
    dispatchEvent(e);
}

std::shared_ptr<SoundChannel> SoundStream::play(double startMs, float volume) {
    // Decoding always covers all bytes so far: if 40000 were decoded and 60000 have arrived, the
    // 60000 are decoded afresh.
    if (system_ && !bytes_.empty() && (!decoded_ || decodedBytes_ != bytes_.size())) {
        // A file cut short keeps its whole sample frames instead of failing.
        SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "dropframe");
        // The header states the whole file's size, which a partial file does not reach yet.
        SDL_SetHint(SDL_HINT_WAVE_RIFF_CHUNK_SIZE, "ignore");
        auto loaded = system_->load(bytes_);
        decodedBytes_ = bytes_.size();
        decodeError_ = loaded.error;
        // A failed decode keeps the earlier sound, if there is one, and play() goes on using it.
        if (loaded) decoded_ = std::move(loaded.sound);
    }
    if (decoded_) return decoded_->play(startMs, volume);
    // Nothing playable yet: a silent channel that stays at its start.
    auto silent = std::make_shared<Sound>(Sound::Private{}, nullptr, nullptr, nullptr, 0);
    return silent->play(startMs, volume);
}

void SoundStream::close() {
    // Cleared first, so anything the source reports while being destroyed is ignored. decoded_ is
    // kept, so play() still works with what was last decoded.
    open_ = false;
    source_.reset();
    bytes_.clear();
    bytes_.shrink_to_fit();
}

}  // namespace vindel::platform::runtime
