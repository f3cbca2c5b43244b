/*
 * Drives an animated skeleton through a stage and a headless renderer, and judges it by pixels,
 * bounds, hit tests and events. The fixture reads the JSON against a two-colour atlas and gives
 * the resulting display object to the stage, which owns it, while the tests keep a weak reference.
 * An animation set on the object's state moves once the object is on the stage's juggler and the
 * stage's time is advanced. The last test needs no stage and checks a read that fails.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TempDir.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/render/Renderer.h"
#include "platform/skeleton/SkeletonAnimation.h"

using namespace vindel::platform;
using skeleton::SkeletonAnimation;

namespace {

// A body slot on a bone 30 px right of the root, showing a red region that an animation swaps
// for a blue one at 0.5 s.
constexpr const char* kBird = R"({
  "bones": [ { "name": "root" }, { "name": "body", "parent": "root", "x": 30 } ],
  "slots": [ { "name": "body", "bone": "body", "attachment": "red" } ],
  "skins": { "default": { "body": {
      "red": { "region": "shapes/red", "width": 20, "height": 20 },
      "blue": { "region": "shapes/blue", "width": 20, "height": 20 } } } },
  "animations": {
    "swap": { "slots": { "body": { "attachment": [ { "time": 0, "name": "red" }, { "time": 0.5, "name": "blue" } ] } } },
    "hop": { "bones": { "body": { "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 1, "x": 0, "y": -30 } ] } } }
  }
})";

class SkeletonAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        render::Bitmap pixels(32, 16, 0xff0000ff);
        // Colours are 0xRRGGBBAA: the left 16 columns stay red and the right 16 turn blue,
        // matching the two regions below.
        pixels.fillRect(16, 0, 16, 16, 0x0000ffff);
        auto image = display::Texture::fromBitmap(std::move(pixels));
        auto atlas = std::make_shared<display::TextureAtlas>(image);
        atlas->addRegion("shapes/red", {0, 0, 16, 16});
        atlas->addRegion("shapes/blue", {16, 0, 16, 16});
        auto read = SkeletonAnimation::readData(kBird, atlas);
        // A fatal failure ends SetUp and gtest then skips the test body, so no test runs with an
        // empty data_.
        ASSERT_TRUE(read) << read.error;
        data_ = read.data;

        renderer_ = render::Renderer::createHeadless(200, 100);
        ASSERT_TRUE(renderer_);
        stage_.setViewport(200, 100, display::ScaleMode::None);
        auto& bird = stage_.addChild(std::make_unique<SkeletonAnimation>(data_));
        // With the body bone 30 px further right, the 20 x 20 quad covers x 120 to 140 and y 40 to
        // 60, centred on the probed pixel (130, 50).
        bird.setPosition(100, 50);
        // The stage holds the owning pointer; this reference turns null once the bird is
        // destroyed.
        bird_ = bird.weakRef().cast<SkeletonAnimation>();
    }

    // Renders before reading back, so a probe shows the current state. The shift drops the alpha
    // byte.
    std::uint32_t pixelAt(int x, int y) {
        stage_.renderFrame(*renderer_, display::Stage::Present::No);
        return renderer_->readPixels().pixel(x, y) >> 8;  // 0xRRGGBB
    }

    std::shared_ptr<const skeleton::SkeletonData> data_;
    std::unique_ptr<render::Renderer> renderer_;
    display::Stage stage_{200, 100, 0x000000};
    events::WeakRef<SkeletonAnimation> bird_;
};

TEST_F(SkeletonAnimationTest, DrawsAttachmentsAndAnimatesOnlyOnTheFrameClock) {
    auto& bird = *bird_.get();
    EXPECT_EQ(pixelAt(130, 50), 0xff0000u);
    EXPECT_EQ(pixelAt(100, 50), 0x000000u);

    bird.state().setAnimation(0, "swap", skeleton::Loop::Once);
    stage_.advanceTime(0.6);  // not on the clock yet: nothing moves
    EXPECT_EQ(pixelAt(130, 50), 0xff0000u);

    stage_.juggler().add(bird);
    // This step passes the key at 0.5 s, so the slot has changed to blue.
    stage_.advanceTime(0.6);
    EXPECT_EQ(pixelAt(130, 50), 0x0000ffu);
    EXPECT_TRUE(stage_.snapshot(*renderer_, vindel::testsupport::testOutputDir("skeleton") / "skeleton_swap.png"));

    stage_.juggler().remove(&bird);
    bird.state().setAnimation(0, "hop", skeleton::Loop::Once);
    // A hop played to its end would lift the quad to y 10 to 30 and leave black at (130, 50).
    stage_.advanceTime(1);
    EXPECT_EQ(pixelAt(130, 50), 0x0000ffu);  // off the clock: keeps its pose
}

TEST_F(SkeletonAnimationTest, AsksForFramesOnlyWhileItsPoseMovesWhereItCanBeSeen) {
    auto& bird = *bird_.get();
    stage_.juggler().add(bird);
    bird.state().setAnimation(0, "hop", skeleton::Loop::Once);
    auto frameAfter = [&](double seconds) {
        // Drawing first settles the request left by earlier changes, so needsRender() answers for
        // the time step alone.
        stage_.renderFrame(*renderer_, display::Stage::Present::No);
        stage_.advanceTime(seconds);
        return stage_.needsRender();
    };
    EXPECT_TRUE(frameAfter(0.1)) << "a moving pose";
    bird.setVisible(false);
    EXPECT_TRUE(stage_.needsRender()) << "hiding it shows";
    EXPECT_FALSE(frameAfter(0.1)) << "hidden";
    bird.setVisible(true);
    bird.setX(-500);  // wholly left of the stage
    EXPECT_FALSE(frameAfter(0.1)) << "outside the stage";
    bird.setX(100);
    EXPECT_TRUE(stage_.needsRender());
    EXPECT_TRUE(frameAfter(0.1));
    // Between 0.2 s and 0.4 s have been played, depending on whether unseen time counts; either
    // way this step passes the end at 1 s.
    EXPECT_TRUE(frameAfter(1.0)) << "the last step to the end of the animation";
    EXPECT_FALSE(frameAfter(0.1)) << "the ended animation holds its last pose";
}

TEST_F(SkeletonAnimationTest, MirroredByNegativeScaleIncludingBoundsAndTouch) {
    auto& bird = *bird_.get();
    bird.setScaleX(-1);
    EXPECT_EQ(pixelAt(70, 50), 0xff0000u);
    EXPECT_EQ(pixelAt(130, 50), 0x000000u);

    const auto b = bird.bounds();  // in the stage's space
    // The mirror axis is the bird's own x: 100 - 30 - 10 = 60.
    EXPECT_DOUBLE_EQ(b.x, 60);
    EXPECT_DOUBLE_EQ(b.width, 20);
    EXPECT_DOUBLE_EQ(b.y, 40);
    EXPECT_EQ(stage_.hitTestStage({70, 50}), &bird);
    EXPECT_NE(stage_.hitTestStage({130, 50}), &bird);
    EXPECT_NE(stage_.hitTestStage({100, 50}), &bird);  // the root itself has no attachment
}

TEST_F(SkeletonAnimationTest, BoundsFollowThePose) {
    auto& bird = *bird_.get();
    stage_.juggler().add(bird);
    bird.state().setAnimation(0, "hop", skeleton::Loop::Once);
    // Halfway, the body is 15 px up and its quad spans y 25 to 45. The point (130, 30) hits it
    // although the setup pose starts at y 40, and no frame is rendered in between.
    stage_.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(bird.bounds().y, 50 - 15 - 10);
    EXPECT_EQ(stage_.hitTestStage({130, 30}), &bird);
}

TEST_F(SkeletonAnimationTest, NoticesArriveAsEventsAndAHandlerMayDestroyIt) {
    auto& bird = *bird_.get();
    std::vector<std::string> seen;
    for (const char* type : {SkeletonAnimation::ANIMATION_START, SkeletonAnimation::ANIMATION_COMPLETE,
                             SkeletonAnimation::ANIMATION_END}) {
        bird.addEventListener(type, [&seen, type](events::Event& e) {
            seen.push_back(std::string(type) + ":" + std::any_cast<std::string>(e.data));
        });
    }
    bird.addEventListener(SkeletonAnimation::ANIMATION_END, [this](events::Event&) {
        bird_.get()->removeFromParent();  // destroyed right here
    });
    stage_.juggler().add(bird);
    bird.state().setAnimation(0, "swap", skeleton::Loop::Once);
    stage_.advanceTime(0.3);
    // At 0.6 s the 0.5 s animation is over, so the handler destroys the bird inside this call.
    // From here on `bird` dangles and only bird_ may be asked.
    stage_.advanceTime(0.3);
    EXPECT_EQ(bird_.get(), nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"animationStart:swap", "animationComplete:swap", "animationEnd:swap"}));
    stage_.advanceTime(0.3);  // the clock dropped it
}

// kBird also names shapes/blue, which this atlas lacks. The read as a whole fails and names the
// region, even though the setup pose shows just the red one.
TEST(SkeletonAnimationRead, MissingAtlasRegionFailsTheRead) {
    auto atlas = std::make_shared<display::TextureAtlas>(display::Texture::fromBitmap(render::Bitmap(8, 8)));
    atlas->addRegion("shapes/red", {0, 0, 4, 4});
    auto read = SkeletonAnimation::readData(kBird, atlas);
    EXPECT_FALSE(read);
    EXPECT_NE(read.error.find("shapes/blue"), std::string::npos) << read.error;
}

}  // namespace
