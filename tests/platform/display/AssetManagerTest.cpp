#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include "TempDir.h"
#include "TestAssets.h"
#include "platform/display/AssetManager.h"
#include "platform/display/FontRegistry.h"
#include "platform/render/Bitmap.h"
#include "platform/render/TextureSource.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"

using namespace vindel::platform::display;
namespace runtime = vindel::platform::runtime;

namespace {

class Assets : public ::testing::Test {
protected:
    Assets() : assets(&fonts) {
        std::filesystem::create_directories(files.dir / "more");
        std::ofstream(files.dir / "more" / "bird.json") << R"({"bones":[]})";
        std::ofstream(files.dir / "more" / "config.xml") << "<config demo=\"1\"/>";
        std::ofstream(files.dir / "more" / "chirp.wav") << "RIFF....";
        std::ofstream(files.dir / "more" / "broken.png") << "not a png";
    }
    vindel::testsupport::TestAssets files;
    FontRegistry fonts;
    AssetManager assets;
};

TEST_F(Assets, LoadsEveryKindAndAnswersByName) {
    assets.enqueue(files.fontXml);  // queued before its page: the loader orders by kind
    assets.enqueue(files.atlasXml);
    assets.enqueue("mainImage", files.atlasPng);
    assets.enqueue(files.dir / "more");
    EXPECT_EQ(assets.numQueuedAssets(), 7u);
    assets.loadQueue();

    ASSERT_NE(assets.atlas("atlas"), nullptr);
    ASSERT_NE(assets.texture("red"), nullptr);         // an atlas region
    EXPECT_NE(assets.texture("mainImage"), nullptr);   // the loose image under its given name
    EXPECT_EQ(assets.texture("red")->width(), 16);
    auto trimmed = assets.texture("trimmed");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->width(), 16);  // the untrimmed frame
    EXPECT_EQ(trimmed->region().width, 8);
    EXPECT_NE(fonts.find("sans"), nullptr);
    ASSERT_NE(assets.json("bird"), nullptr);
    EXPECT_EQ(*assets.json("bird"), R"({"bones":[]})");
    ASSERT_NE(assets.xml("config"), nullptr);
    ASSERT_NE(assets.sound("chirp"), nullptr);
    EXPECT_EQ(assets.sound("chirp")->bytes.size(), 8u);
    EXPECT_EQ(assets.texture("nothing"), nullptr);
    ASSERT_EQ(assets.errors().size(), 1u);  // broken.png
    EXPECT_NE(assets.errors()[0].find("broken.png"), std::string::npos);
}

TEST_F(Assets, ProgressRisesAndReachesOneExactlyOnce) {
    assets.enqueue(files.dir.path());
    std::vector<double> progress;
    assets.loadQueue([&](double r) { progress.push_back(r); });
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0), 1);
    EXPECT_EQ(progress.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

    progress.clear();
    assets.loadQueue([&](double r) { progress.push_back(r); });  // an empty queue still finishes
    EXPECT_EQ(progress, (std::vector<double>{1.0}));
}

TEST_F(Assets, LoadsOneFilePerLoopTurn) {
    runtime::ManualClock clock;
    runtime::EventLoop loop(clock);
    assets.enqueue(files.atlasPng);
    assets.enqueue(files.atlasXml);
    assets.enqueue(files.fontXml);
    std::vector<double> progress;
    assets.loadQueue(loop, [&](double r) { progress.push_back(r); });
    EXPECT_TRUE(progress.empty());  // never inside the call
    EXPECT_TRUE(loop.runUntil([&] { return !assets.isLoading(); }, 1000));
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_NEAR(progress[0], 1.0 / 3, 1e-12);
    EXPECT_EQ(progress[2], 1.0);
    EXPECT_NE(assets.texture("green"), nullptr);
}

TEST_F(Assets, ALookupWhileTheQueueLoadsFinishesItAndTheQueueStillEndsOnce) {
    runtime::ManualClock clock;
    runtime::EventLoop loop(clock);
    assets.enqueue(files.fontXml);
    assets.enqueue(files.atlasXml);
    assets.enqueue(files.dir / "more");
    std::vector<double> progress;
    assets.loadQueue(loop, [&](double r) { progress.push_back(r); });
    // Before the first turn: what is asked for is there, whatever its place in the queue.
    ASSERT_NE(assets.sound("chirp"), nullptr);
    EXPECT_NE(assets.texture("red"), nullptr);
    EXPECT_NE(fonts.find("sans"), nullptr);
    EXPECT_EQ(assets.texture("nothing"), nullptr);
    EXPECT_TRUE(loop.runUntil([&] { return !assets.isLoading(); }, 1000));
    EXPECT_EQ(progress, (std::vector<double>{1.0}));
    EXPECT_EQ(assets.errors().size(), 1u) << "each file loaded once";  // broken.png
}

TEST_F(Assets, AtlasPagesNamedOnlyByTheirXmlDecodeAndLoad) {
    // The page is not queued: the atlas finds it beside its XML.
    assets.enqueue(files.atlasXml);
    assets.enqueue(files.fontXml);
    assets.loadQueue();
    ASSERT_NE(assets.texture("green"), nullptr);
    EXPECT_EQ(assets.texture("green")->width(), 16);
    EXPECT_NE(fonts.find("sans"), nullptr);
    EXPECT_TRUE(assets.errors().empty());
}

// Quitting while loading: the loop goes away with a step still queued, and with it the whole
// chain of steps and what they hold.
TEST_F(Assets, ALoopDestroyedWhileLoadingLetsGoOfTheQueue) {
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watched = token;
    {
        runtime::ManualClock clock;
        runtime::EventLoop loop(clock);
        assets.enqueue(files.atlasPng);
        assets.enqueue(files.atlasXml);
        assets.enqueue(files.fontXml);
        int calls = 0;
        assets.loadQueue(loop, [token, &calls](double) { ++calls; });
        token.reset();
        ASSERT_TRUE(loop.runUntil([&] { return calls == 1; }, 1000));
        EXPECT_TRUE(assets.isLoading());
    }
    EXPECT_TRUE(watched.expired());
}

}  // namespace

namespace {

std::uint32_t firstPixelOf(const std::filesystem::path& png) {
    FontRegistry fonts;
    AssetManager assets(&fonts);
    assets.enqueue("big", png);
    assets.loadQueue();
    auto texture = assets.texture("big");
    return texture ? texture->source()->pixels().pixel(0, 0) : 0;
}

}  // namespace

// A large picture's decoded pixels are kept beside it and read back by later loads; a changed
// picture, or a cache cut short, is decoded again rather than answered from stale pixels.
TEST(AssetPixelCache, LaterLoadsReadTheKeptPixelsUntilThePictureChanges) {
    namespace fs = std::filesystem;
    vindel::testsupport::TempDir dir;
    const fs::path png = dir / "big.png";
    const fs::path cache = dir / ".cache" / "big.png.rgba";
    ASSERT_TRUE(vindel::platform::render::Bitmap(300, 300, 0x112233FF).savePng(png));

    EXPECT_EQ(firstPixelOf(png), 0x112233FFu);
    ASSERT_TRUE(fs::exists(cache));
    EXPECT_EQ(fs::file_size(cache) % 4, 0u);
    EXPECT_EQ(firstPixelOf(png), 0x112233FFu);

    const auto before = fs::last_write_time(png);
    ASSERT_TRUE(vindel::platform::render::Bitmap(300, 300, 0x445566FF).savePng(png));
    fs::last_write_time(png, before + std::chrono::seconds(5));
    EXPECT_EQ(firstPixelOf(png), 0x445566FFu);

    fs::resize_file(cache, fs::file_size(cache) / 2);
    EXPECT_EQ(firstPixelOf(png), 0x445566FFu);
    EXPECT_EQ(firstPixelOf(png), 0x445566FFu);

    // A folder scan does not take the kept pixels for assets.
    AssetManager scan;
    scan.enqueue(dir.path());
    EXPECT_EQ(scan.numQueuedAssets(), 1u);
}

// Pixels read on another thread: the size is there at once, the pixels on their first read, and
// pixels that arrive at another size than announced never show as the wrong picture.
TEST(PendingPixels, ArriveOnFirstReadAndOnlyAtTheirAnnouncedSize) {
    using vindel::platform::render::Bitmap;
    using vindel::platform::render::TextureSource;
    int arrivals = 0;
    auto source = TextureSource::pending(3, 2, [&] {
        ++arrivals;
        return Bitmap(3, 2, 0xAABBCCFF);
    });
    EXPECT_EQ(source->width(), 3);
    EXPECT_EQ(source->height(), 2);
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(source->copyRegion(1, 1, 1, 1).pixel(0, 0), 0xAABBCCFFu);
    EXPECT_EQ(source->pixels().pixel(2, 1), 0xAABBCCFFu);
    EXPECT_EQ(arrivals, 1);

    auto wrong = TextureSource::pending(3, 2, [] { return Bitmap(4, 4, 0xFF0000FF); });
    EXPECT_EQ(wrong->pixels().width(), 3);
    EXPECT_EQ(wrong->pixels().pixel(0, 0), 0u);
}
