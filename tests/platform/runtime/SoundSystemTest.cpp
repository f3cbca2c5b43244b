/*
 * Plays generated tones through SDL's dummy audio driver, so no sound hardware is needed, and
 * checks positions, completion events, load errors and silent operation. Sounds come from a system
 * by load or loadFile, and play gives a channel that reports its state and sends the completion
 * event through the event loop. Tests of position move a manual clock, while the completion test
 * uses real time because the playback has to run out. Without a working device or mixer the same
 * calls still succeed, only silently.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/SoundSystem.h"

using namespace vindel::platform::runtime;

namespace {

// A mono 16-bit PCM WAV file holding a 440 Hz tone.
std::vector<std::uint8_t> toneWav(int milliseconds, int rate = 22050) {
    // 500 ms at 22050 Hz gives 11025 samples and so 22050 data bytes. The division drops a
    // fraction of a sample, which is why lengths are later compared with a tolerance of 1 ms.
    const std::uint32_t samples = static_cast<std::uint32_t>(rate) * milliseconds / 1000;
    const std::uint32_t dataBytes = samples * 2;
    std::vector<std::uint8_t> out;
    auto text = [&](const char* s) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(s[i])); };
    // RIFF numbers are little-endian; shifting out the low byte first gives that order on any
    // host.
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { out.push_back(v & 0xff); out.push_back(v >> 8); };
    // The size field counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of
    // the data chunk's header make 36, plus the samples.
    text("RIFF"); u32(36 + dataBytes); text("WAVE");
    // In order: chunk size, PCM, one channel, sample rate, bytes per second, bytes per sample
    // frame and bits per sample. They must agree with each other and with the 16-bit samples
    // written below.
    text("fmt "); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    text("data"); u32(dataBytes);
    // Half of the samples are negative. They go through a signed 16-bit type first, because
    // converting a negative floating-point value straight to an unsigned type is undefined.
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * i / rate))));
    return out;
}

TEST(SoundSystem, DummyDevicePlaysLoadedSound) {
    ManualClock clock;
    EventLoop loop(clock);
    SoundSystem sounds(loop, "dummy");
    ASSERT_TRUE(sounds.open()) << sounds.silentReason();

    auto loaded = sounds.load(toneWav(500));
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_NEAR(loaded.sound->lengthMs(), 500, 1);

    auto channel = loaded.sound->play(0, 0.5f);
    EXPECT_FALSE(channel->isSilent());
    EXPECT_TRUE(channel->isPlaying());
    EXPECT_EQ(channel->volume(), 0.5f);
    // Hardly any real time passes here, so a position of 120 shows that it is taken from the
    // loop's clock and not from the device.
    clock.advance(120);
    EXPECT_NEAR(channel->position(), 120, 1e-9);

    int completes = 0;
    auto sub = channel->on(SoundChannel::SOUND_COMPLETE, [&](auto&) { ++completes; });
    channel->stop();  // a stop is not a completion
    // A completion queued by mistake would be delivered in this turn.
    loop.runOnce();
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_NEAR(channel->position(), 120, 1e-9);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(sounds.playingCount(), 0u);
}

TEST(SoundSystem, CompletionArrivesOnTheLoopOnce) {
    SystemClock clock;
    EventLoop loop(clock);
    SoundSystem sounds(loop, "dummy");
    ASSERT_TRUE(sounds.open()) << sounds.silentReason();
    auto sound = sounds.load(toneWav(40)).sound;
    ASSERT_TRUE(sound);

    auto first = sound->play();
    auto late = sound->play(30);  // the last 10 ms only
    int completes = 0;
    auto a = first->on(SoundChannel::SOUND_COMPLETE, [&](auto&) { ++completes; });
    auto b = late->on(SoundChannel::SOUND_COMPLETE, [&](auto&) { ++completes; });
    EXPECT_TRUE(loop.runUntil([&] { return completes == 2; }, 5000));
    // One more turn, so that a completion sent twice would push the count above 2.
    loop.runOnce(30);
    EXPECT_EQ(completes, 2);
    // After the end the position rests at the sound's length, however long the loop went on
    // running.
    EXPECT_NEAR(first->position(), sound->lengthMs(), 1e-9);

    // The start lies far beyond the 40 ms of sound. The completion still comes, but a turn later,
    // so a listener attached after play() can hear it.
    auto pastEnd = sound->play(1000);
    bool ended = false;
    auto c = pastEnd->on(SoundChannel::SOUND_COMPLETE, [&](auto&) { ended = true; });
    EXPECT_FALSE(ended);  // never inside play()
    loop.runOnce();
    EXPECT_TRUE(ended);
}

TEST(SoundSystem, LoadFailuresAreValues) {
    ManualClock clock;
    EventLoop loop(clock);
    SoundSystem sounds(loop, "dummy");
    EXPECT_FALSE(sounds.load({}));
    const std::vector<std::uint8_t> text = {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'};
    auto junk = sounds.load(text);
    EXPECT_FALSE(junk);
    EXPECT_FALSE(junk.error.empty());
    auto missing = sounds.loadFile("/nonexistent/birds/bem-te-vi.wav");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("bem-te-vi"), std::string::npos);

    vindel::testsupport::TempDir dir;
    auto bytes = toneWav(100);
    // The temporary stream closes at the end of the statement, so the file is complete before
    // loadFile opens it.
    std::ofstream(dir / "tone.wav", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto fromFile = sounds.loadFile(dir / "tone.wav");
    ASSERT_TRUE(fromFile) << fromFile.error;
    EXPECT_NEAR(fromFile.sound->lengthMs(), 100, 1);
}

TEST(SoundSystem, WithoutDeviceOrMixerEverythingIsSilentButWorks) {
    struct Case {
        const char* driver;
        const char* mixerLibrary;
        const char* reason;
    };
    // The two rows break one dependency at a time, first the audio driver and then the mixer
    // library, and the reason given must tell them apart.
    for (const Case& c : {Case{"no-such-driver", "", "audio driver"},
                          Case{"dummy", "libvindel-no-such-mixer.so.0", "mixer library"}}) {
        SCOPED_TRACE(c.reason);
        ManualClock clock;
        EventLoop loop(clock);
        SoundSystem sounds(loop, c.driver, c.mixerLibrary);
        EXPECT_TRUE(sounds.isSilent());
        EXPECT_NE(sounds.silentReason().find(c.reason), std::string::npos) << sounds.silentReason();

        auto loaded = sounds.load(toneWav(100));
        ASSERT_TRUE(loaded) << loaded.error;
        auto channel = loaded.sound->play(20);
        EXPECT_TRUE(channel->isSilent());
        EXPECT_FALSE(channel->isPlaying());
        // With nothing playing, the position stays at the requested start of 20 ms.
        EXPECT_EQ(channel->position(), 20);
        // These calls have no visible result on a silent channel; the check is that they and the
        // loop get through without failing.
        channel->setVolume(0.3f);
        channel->stop();
        sounds.stopAll();
        loop.advance(100);
    }
    // A missing library leaves the system's own one usable.
    ManualClock clock;
    EventLoop loop(clock);
    SoundSystem sounds(loop, "dummy");
    EXPECT_TRUE(sounds.open()) << sounds.silentReason();
}

TEST(SoundSystem, SoundOutlivingItsSystemPlaysSilently) {
    ManualClock clock;
    EventLoop loop(clock);
    // Both pointers are declared outside the block so that they outlive the sound system made
    // inside it.
    std::shared_ptr<Sound> sound;
    std::shared_ptr<SoundChannel> channel;
    {
        SoundSystem sounds(loop, "dummy");
        sound = sounds.load(toneWav(300)).sound;
        ASSERT_TRUE(sound);
        channel = sound->play();
    }
    EXPECT_FALSE(channel->isPlaying());  // stopped with its system
    auto after = sound->play();
    EXPECT_TRUE(after->isSilent());
}

}  // namespace
