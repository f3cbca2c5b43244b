// Streamed body pieces and sound streams over a real loopback server.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "LoopbackHttpServer.h"
#include "ToneWav.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpSoundStream.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/SoundStream.h"
#include "platform/runtime/SoundSystem.h"

namespace vindel::platform::http {
namespace {

using runtime::SoundStream;
using testsupport::LoopbackHttpServer;
using testsupport::ScriptedAnswer;
using testsupport::toneWav;

// What a stream's listeners noted. They keep a reference to it, so declare it before the stream,
// which is then destroyed first.
struct Heard {
    std::vector<std::uint64_t> loaded, totals;
    int completes = 0;
    std::vector<std::string> errors;
    std::vector<int> errorIds;
    bool ended() const { return completes > 0 || !errors.empty(); }
};

// Sends SoundStream::open(), which is static, through this fixture's client by installing it for
// the life of the test. The installation is undone in the destructor body, before the client and
// the sound system are destroyed.
class HttpSoundStreamTest : public ::testing::Test {
protected:
    HttpSoundStreamTest() { installSoundStreams(client, &sounds); }
    ~HttpSoundStreamTest() override { uninstallSoundStreams(); }

    std::unique_ptr<SoundStream> open(const std::string& path, Heard& heard) {
        auto made = SoundStream::open(server.url(path));
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // noted here and a null stream is returned.
        EXPECT_TRUE(made) << made.error;
        if (!made) return nullptr;
        subs.push_back(made.stream->on(SoundStream::PROGRESS, [&heard](events::Event& e) {
            auto& p = static_cast<runtime::SoundStreamProgressEvent&>(e);
            heard.loaded.push_back(p.bytesLoaded);
            heard.totals.push_back(p.bytesTotal);
        }));
        subs.push_back(made.stream->on(SoundStream::COMPLETE, [&heard](events::Event&) { ++heard.completes; }));
        subs.push_back(made.stream->on(SoundStream::IO_ERROR, [&heard](events::Event& e) {
            auto& err = static_cast<runtime::SoundStreamErrorEvent&>(e);
            heard.errors.push_back(err.text);
            heard.errorIds.push_back(err.errorID);
        }));
        return std::move(made.stream);
    }

    LoopbackHttpServer server;
    runtime::SystemClock clock;
    runtime::EventLoop loop{clock};
    HttpClient client{loop};
    runtime::SoundSystem sounds{loop, "dummy"};
    // Keeps the listeners subscribed after open() returns; a subscription that went out of scope
    // would end its listener.
    std::vector<events::Subscription> subs;
};

TEST_F(HttpSoundStreamTest, DataPiecesArriveInOrderAndCompleteGetsNoBody) {
    std::string body(200'000, '\0');
    // The pattern repeats every 256 bytes, but 50,000 is no multiple of that: the second piece
    // starts with the value 48 instead of 0, so swapped pieces would not compare equal.
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7);
    server.answer("GET", "/big", ScriptedAnswer{.body = body, .dripBytes = 50'000, .dripIntervalMs = 5});
    // The marker tells a completion with an empty body, which is expected here, from no completion
    // at all.
    std::string joined, completedWith = "unset";
    std::vector<std::string> order;
    Callbacks callbacks;
    callbacks.onStatus = [&](int, const Headers&) { order.push_back("status"); };
    callbacks.onComplete = [&](const std::string& b) { order.push_back("complete"); completedWith = b; };
    auto request = client.send(Request{.url = server.url("/big")}, callbacks, [&](std::string_view piece) {
        // Folds a run of pieces into one entry, because the number of reads is not fixed.
        if (order.empty() || order.back() != "data") order.push_back("data");
        joined.append(piece);
    });
    ASSERT_TRUE(loop.runUntil([&] { return completedWith != "unset"; }, 5000));
    EXPECT_EQ(order, (std::vector<std::string>{"status", "data", "complete"}));
    EXPECT_EQ(joined, body);
    EXPECT_EQ(completedWith, "");
}

TEST_F(HttpSoundStreamTest, ProgressCountsUpToTheStatedLengthThenCompletes) {
    const auto wav = toneWav(1500);
    server.answer("GET", "/tone.wav", ScriptedAnswer{.body = wav, .contentType = "audio/wav"});
    Heard heard;
    auto stream = open("/tone.wav", heard);
    ASSERT_TRUE(stream);
    ASSERT_TRUE(loop.runUntil([&] { return heard.ended(); }, 5000));
    ASSERT_FALSE(heard.loaded.empty());
    EXPECT_TRUE(std::is_sorted(heard.loaded.begin(), heard.loaded.end()));
    EXPECT_EQ(heard.loaded.back(), wav.size());
    EXPECT_EQ(heard.totals.back(), wav.size());
    EXPECT_EQ(heard.completes, 1);
    EXPECT_TRUE(heard.errors.empty());

    ASSERT_TRUE(sounds.open()) << sounds.silentReason();
    // Starts 1000 ms in, and the position read just afterwards must be close to that instead of
    // counting from zero.
    auto channel = stream->play(1000);
    EXPECT_FALSE(channel->isSilent()) << stream->decodeError();
    EXPECT_TRUE(channel->isPlaying());
    EXPECT_NEAR(channel->position(), 1000, 50);
    channel->stop();
}

TEST_F(HttpSoundStreamTest, APartOfTheFilePlaysBeforeTheRestArrives) {
    const auto wav = toneWav(2000);
    // Stops halfway through, leaving the stream with a usable beginning and no end until
    // releaseStalls() is called.
    server.answer("GET", "/slow.wav", ScriptedAnswer{.body = wav, .stallAfterBytes = wav.size() / 2});
    Heard heard;
    auto stream = open("/slow.wav", heard);
    ASSERT_TRUE(loop.runUntil([&] { return !heard.loaded.empty() && heard.loaded.back() >= wav.size() / 2; }, 5000));
    EXPECT_EQ(heard.totals.back(), 0u);  // chunked: no length stated
    EXPECT_EQ(heard.completes, 0);
    ASSERT_TRUE(sounds.open()) << sounds.silentReason();
    // Plays while the transfer is still open, so decoding must work from the bytes received so
    // far.
    auto channel = stream->play(0);
    EXPECT_FALSE(channel->isSilent()) << stream->decodeError();
    channel->stop();
    server.releaseStalls();
    ASSERT_TRUE(loop.runUntil([&] { return heard.ended(); }, 5000));
    EXPECT_EQ(heard.completes, 1);
    EXPECT_EQ(heard.loaded.back(), wav.size());
}

TEST_F(HttpSoundStreamTest, FailuresAreIoErrorsAndAddressesMustBeHttp) {
    server.answer("GET", "/gone.wav", ScriptedAnswer{.status = 404, .body = "no"});
    Heard heard;
    auto stream = open("/gone.wav", heard);
    ASSERT_TRUE(loop.runUntil([&] { return heard.ended(); }, 5000));
    // HttpClient reports a 404 as an ordinary answer; it is the sound stream that turns it into an
    // error, carrying the IO error number.
    EXPECT_EQ(heard.errors, std::vector<std::string>{"HTTP status 404"});
    EXPECT_EQ(heard.errorIds, std::vector<int>{kIOErrorNumber});
    EXPECT_TRUE(heard.loaded.empty());  // the error page is no sound

    for (const char* address : {"ftp://127.0.0.1/a.wav", "/local/file.wav", ""}) {
        auto made = SoundStream::open(address);
        EXPECT_FALSE(made) << address;
        EXPECT_FALSE(made.error.empty());
    }
    // With nothing installed, even an http address is refused. The fixture's destructor uninstalls
    // again, so a second call has to be harmless.
    uninstallSoundStreams();
    EXPECT_FALSE(SoundStream::open(server.url("/gone.wav")));
}

TEST_F(HttpSoundStreamTest, ClosingEndsTheTransferAndItsNotices) {
    const auto wav = toneWav(2000);
    server.answer("GET", "/held.wav", ScriptedAnswer{.body = wav, .stallAfterBytes = 1000});
    Heard heard;
    auto stream = open("/held.wav", heard);
    ASSERT_TRUE(loop.runUntil([&] { return !heard.loaded.empty(); }, 5000));
    stream->close();
    // The transfer ends inside close(), without waiting for a turn of the loop.
    EXPECT_EQ(client.activeCount(), 0u);
    const auto seen = heard.loaded.size();
    server.releaseStalls();
    // The condition never holds, so this simply runs the loop for 200 ms to let any late notice
    // appear.
    loop.runUntil([] { return false; }, 200);
    EXPECT_EQ(heard.loaded.size(), seen);
    EXPECT_FALSE(heard.ended());
    // Closing also resets the count, although bytes had arrived before.
    EXPECT_EQ(stream->bytesLoaded(), 0u);
}

}  // namespace
}  // namespace vindel::platform::http
