/*
 * Plays sounds from http and https addresses by feeding a streamed HTTP request into a sound
 * stream. The installed opener builds a stream and gives it a source, whose request callbacks push
 * status failures, body pieces and the end back into that same stream. Everything arrives on later
 * loop turns.
 */
#include "platform/http/HttpSoundStream.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/http/HttpClient.h"
#include "platform/runtime/SoundStream.h"

namespace vindel::platform::http {

namespace {

class HttpSource final : public runtime::SoundStream::Source {
public:
    HttpSource(HttpClient& client, const std::string& url, runtime::SoundStream& sink) {
        Request request;
        request.url = url;
        Callbacks callbacks;
        callbacks.onStatus = [this, &sink](int status, const Headers& headers) {
            // Redirects are not followed, so a 301 fails here too. The flag then mutes the error
            // page's body and the request's own end, leaving the sink one failure.
            if (status < 200 || status > 299) {
                failed_ = true;
                sink.failed("HTTP status " + std::to_string(status), kIOErrorNumber);
                return;
            }
            // Without the header the total stays 0; "Content-Length: 5000" makes it 5000 for each
            // piece.
            if (auto length = findHeader(headers, "Content-Length")) total_ = std::strtoull(length->c_str(), nullptr, 10);
        };
        callbacks.onComplete = [this, &sink](const std::string&) {
            if (!failed_) sink.finished();
        };
        callbacks.onFailure = [this, &sink](const Failure& failure) {
            if (!failed_) sink.failed(failure.text, failure.number);
        };
        auto onData = [this, &sink](std::string_view piece) {
            if (!failed_) sink.received(piece, total_);
        };
        request_ = client.send(std::move(request), std::move(callbacks), std::move(onData));
    }

private:
    std::shared_ptr<HttpRequest> request_;  // dropping it cancels the transfer
    std::uint64_t total_ = 0;
    bool failed_ = false;
};

bool isHttpAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

}  // namespace

void installSoundStreams(HttpClient& client, runtime::SoundSystem* sounds) {
    // The opener keeps a reference to the client, so uninstall it before the client is destroyed.
    runtime::SoundStream::setOpener([&client, sounds](const std::string& url) -> runtime::SoundStreamResult {
        if (!isHttpAddress(url)) return {nullptr, "not an http address: " + url};
        auto stream = std::make_unique<runtime::SoundStream>(sounds);
        stream->setSource(std::make_unique<HttpSource>(client, url, *stream));
        return {std::move(stream), {}};
    });
}

void uninstallSoundStreams() { runtime::SoundStream::setOpener({}); }

}  // namespace vindel::platform::http
