#pragma once
// A sound that arrives piece by piece from an address and can play before all of it has come.
//
// The bytes come from a source that the installed opener makes (platform/http installs one over
// HTTP). The source feeds the stream on the loop thread through received(), finished() and
// failed(); the stream raises PROGRESS, COMPLETE and IO_ERROR on itself, in that order of life:
// any number of PROGRESS, then at most one of COMPLETE or IO_ERROR. close() drops the source, which
// ends the transfer; nothing is raised afterwards.
//
// play() decodes what has arrived so far (WAV or OGG; a WAV cut short plays its whole frames) and
// starts there, so a channel plays the part that had arrived when it started.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/SoundChannel.h"

namespace vindel::platform::runtime {

class Sound;
class SoundSystem;
class SoundStream;

class SoundStreamProgressEvent final : public events::Event {
public:
    SoundStreamProgressEvent(std::uint64_t bytesLoaded, std::uint64_t bytesTotal);
    std::uint64_t bytesLoaded = 0;
    std::uint64_t bytesTotal = 0;  // 0 when the source states no length
    std::string_view className() const override { return "SoundStreamProgressEvent"; }
    std::unique_ptr<Event> clone() const override { return std::make_unique<SoundStreamProgressEvent>(*this); }
};

class SoundStreamErrorEvent final : public events::Event {
public:
    SoundStreamErrorEvent(std::string text, int errorID);
    std::string text;
    int errorID = 0;
    std::string_view className() const override { return "SoundStreamErrorEvent"; }
    std::unique_ptr<Event> clone() const override { return std::make_unique<SoundStreamErrorEvent>(*this); }
};

struct SoundStreamResult {
    std::unique_ptr<SoundStream> stream;
    std::string error;  // why the stream could not be made
    explicit operator bool() const { return stream != nullptr; }
};

class SoundStream final : public events::EventDispatcher {
public:
    static constexpr const char* PROGRESS = "progress";  // SoundStreamProgressEvent
    static constexpr const char* COMPLETE = "complete";  // the whole file has arrived
    static constexpr const char* IO_ERROR = "ioError";   // SoundStreamErrorEvent; the transfer is over

    // What fetches the bytes; destroying it ends the transfer.
    class Source {
    public:
        virtual ~Source() = default;
    };
    using Opener = std::function<SoundStreamResult(const std::string& url)>;

    // The opener every open() uses; empty: none (open() then fails).
    static void setOpener(Opener opener);
    static SoundStreamResult open(const std::string& url);

    explicit SoundStream(SoundSystem* system);  // null system: plays silently
    ~SoundStream() override;

    void setSource(std::unique_ptr<Source> source) { source_ = std::move(source); }

    // ---- Fed by the source -------------------------------------------------------------------
    void received(std::string_view bytes, std::uint64_t bytesTotal);
    void finished();
    void failed(std::string text, int errorID);

    std::uint64_t bytesLoaded() const { return bytes_.size(); }
    std::uint64_t bytesTotal() const { return total_; }
    bool isComplete() const { return complete_; }
    bool isOpen() const { return open_; }
    const std::string& decodeError() const { return decodeError_; }

    // Plays what has arrived from startMs; never null (silent when nothing can be decoded yet).
    std::shared_ptr<SoundChannel> play(double startMs = 0, float volume = 1);
    // Ends the transfer and forgets the bytes.
    void close();

private:
    SoundSystem* system_;
    std::unique_ptr<Source> source_;
    std::vector<std::uint8_t> bytes_;
    std::uint64_t total_ = 0;
    bool complete_ = false, open_ = true;
    std::shared_ptr<Sound> decoded_;
    std::size_t decodedBytes_ = 0;
    std::string decodeError_;
};

}  // namespace vindel::platform::runtime
