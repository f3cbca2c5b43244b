/*
 * Exercises a particle system as a display object on a stage: the stage's juggler moves it
 * forward, a headless 100x100 renderer draws it, and the tests read back pixels, particle counts
 * and the stage's wish for a new frame. The fixture puts one system at (50, 50), owned by the
 * stage and reached through a raw pointer. Starting the system is not enough: it also has to be in
 * the juggler, or time passes without a particle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "TempDir.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/particles/ParticleConfig.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Renderer.h"

using namespace vindel::platform;
using particles::ParticleSystem;

namespace {

// Still, long-lived, additive sparks that appear on the emitter.
particles::ParticleConfig sparks() {
    particles::ParticleConfig c;
    // A life of 1 s and room for 20 give about 20 births a second, so the half second in the first
    // test makes about 10, well over the 5 it asks for.
    c.lifespan = 1;
    c.maxParticles = 20;
    c.startSize = 10;
    c.endSize = 10;
    c.startColor = {1, 1, 0, 1};
    c.endColor = {1, 1, 0, 1};
    // Additive blending keeps the centre pixel exact: red and green are already full, so any
    // number of overlapping sparks still gives 0xffff00.
    c.blendSource = 770;
    c.blendDestination = 1;
    return c;
}

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer_ = render::Renderer::createHeadless(100, 100);
        ASSERT_TRUE(renderer_);
        stage_.setViewport(100, 100, display::ScaleMode::None);
        auto texture = display::Texture::fromBitmap(render::Bitmap(4, 4, 0xffffffff));
        system_ = &stage_.addChild(std::make_unique<ParticleSystem>(sparks(), texture, 3));
        system_->setPosition(50, 50);
    }

    std::uint32_t pixelAt(int x, int y) {
        stage_.renderFrame(*renderer_, display::Stage::Present::No);
        // Pixels carry alpha in the lowest byte; the shift drops it, so 0xffff00ff reads as
        // 0xffff00.
        return renderer_->readPixels().pixel(x, y) >> 8;
    }

    std::unique_ptr<render::Renderer> renderer_;
    display::Stage stage_{100, 100, 0x000000};
    // Not an owner. It stays valid while the system changes parents, because only the owning
    // pointer moves.
    ParticleSystem* system_ = nullptr;
    std::unique_ptr<display::DisplayObject> removed_;
};

TEST_F(ParticleSystemTest, EmitsOnTheFrameClockAndStopsLettingParticlesDie) {
    system_->start();
    stage_.advanceTime(0.5);
    EXPECT_EQ(system_->particleCount(), 0u);  // not on the clock

    stage_.juggler().add(*system_);
    for (int i = 0; i < 30; ++i) stage_.advanceTime(1.0 / 60);
    EXPECT_GT(system_->particleCount(), 5u);
    EXPECT_EQ(pixelAt(50, 50), 0xffff00u);
    EXPECT_EQ(pixelAt(10, 10), 0x000000u);
    EXPECT_TRUE(stage_.snapshot(*renderer_, vindel::testsupport::testOutputDir("particles") / "sparks.png"));
    EXPECT_GE(system_->bounds().width, 10);

    system_->stop();
    // 70 frames are about 1.17 s, longer than the 1 s life, so even a spark born just before the
    // stop is gone.
    for (int i = 0; i < 70; ++i) stage_.advanceTime(1.0 / 60);
    EXPECT_EQ(system_->particleCount(), 0u);
    EXPECT_EQ(pixelAt(50, 50), 0x000000u);
}

// Sparkles nobody sees keep moving but ask for no frame: a still screen with a hidden effect
// draws nothing. Shown again, they are drawn where they got to.
TEST_F(ParticleSystemTest, HiddenParticlesAskForNoFrame) {
    stage_.juggler().add(*system_);
    system_->start();
    for (int i = 0; i < 6; ++i) stage_.advanceTime(1.0 / 12);
    ASSERT_GT(system_->particleCount(), 0u);
    stage_.renderFrame(*renderer_);
    ASSERT_FALSE(stage_.needsRender());

    // apply(true) hides the system and apply(false) must undo it fully, since the cases run one
    // after another on the same system.
    struct Case {
        const char* what;
        std::function<void(bool hide)> apply;
    };
    auto& holder = stage_.addChild(std::make_unique<display::DisplayObjectContainer>());
    const Case cases[] = {
        {"hidden", [&](bool hide) { system_->setVisible(!hide); }},
        {"fully transparent", [&](bool hide) { system_->setAlpha(hide ? 0 : 1); }},
        {"inside a hidden parent", [&](bool hide) {
             if (hide) holder.addChild(stage_.removeChild(*system_));
             else stage_.addChild(holder.removeChild(*system_));
             holder.setVisible(!hide);
         }},
        {"off the stage", [&](bool hide) {
             if (hide) removed_ = stage_.removeChild(*system_);
             else stage_.addChild(std::move(removed_));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.apply(true);
        // Hiding changes the picture and may itself ask for a frame; drawing it here leaves the
        // loop below to test the particle steps alone.
        stage_.renderFrame(*renderer_);
        for (int i = 0; i < 6; ++i) {
            stage_.advanceTime(1.0 / 12);
            EXPECT_FALSE(stage_.needsRender());
        }
        EXPECT_GT(system_->particleCount(), 0u);
        c.apply(false);
        // Must come before pixelAt, which renders a frame of its own.
        EXPECT_TRUE(stage_.needsRender());
        EXPECT_EQ(pixelAt(50, 50), 0xffff00u);
        stage_.advanceTime(1.0 / 12);
        EXPECT_TRUE(stage_.needsRender());  // seen again: every step is a frame
        stage_.renderFrame(*renderer_);
    }
}

TEST_F(ParticleSystemTest, NotTouchable) {
    stage_.juggler().add(*system_);
    system_->start();
    stage_.advanceTime(0.2);
    EXPECT_NE(stage_.hitTestStage({50, 50}), system_);
}

}  // namespace
