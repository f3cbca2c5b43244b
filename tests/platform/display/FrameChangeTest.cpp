// Whether a stage has anything new to draw since its last frame: every change of what a frame
// shows counts, ticks of the clock and settings to the value already held do not.

#include <gtest/gtest.h>

#include <functional>

#include "TestAssets.h"
#include "platform/display/AssetManager.h"
#include "platform/display/BitmapTextRenderer.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

using namespace vindel::platform::display;
namespace render = vindel::platform::render;

namespace {

// A small tree of container, image, quad and text, brought to the state the tests start from:
// drawn once, ticked once, nothing left to draw. The stage owns the tree and the raw pointers
// below only borrow from it, so quad must not be used after a row has disposed of it.
struct Scene {
    Scene() : assets(&fonts) {
        assets.enqueue(files.dir.path());
        assets.loadQueue();
        renderer = render::Renderer::createHeadless(128, 96, render::Backend::Software);
        layer = &stage.addChild(std::make_unique<DisplayObjectContainer>());
        image = &layer->addChild(std::make_unique<Image>(assets.texture("red")));
        quad = &layer->addChild(std::make_unique<Quad>(10, 10, 0x00ff00));
        text = &layer->addChild(std::make_unique<BitmapTextRenderer>(&fonts));
        text->setTextFormat({"sans"});
        text->setText("Oi");
        stage.renderFrame(*renderer);
        stage.advanceTime(0.016);
    }
    vindel::testsupport::TestAssets files;
    // Stands before assets because members are built in this order and assets takes its address in
    // the constructor. The stage comes later still, so its text object is destroyed before the
    // fonts it points to.
    FontRegistry fonts;
    AssetManager assets;
    std::unique_ptr<render::Renderer> renderer;
    Stage stage{128, 96, 0x202020};
    DisplayObjectContainer* layer = nullptr;
    Image* image = nullptr;
    Quad* quad = nullptr;
    BitmapTextRenderer* text = nullptr;
};

struct Case {
    const char* name;
    std::function<void(Scene&)> act;
};

TEST(FrameChange, AStageJustDrawnNeedsNoFrameWhileOnlyTheClockTicks) {
    Scene s;
    EXPECT_FALSE(s.stage.needsRender());
    for (int i = 0; i < 5; ++i) s.stage.advanceTime(0.016);
    EXPECT_FALSE(s.stage.needsRender());
    // A delayed call that has not run yet changes nothing on screen.
    s.stage.juggler().delayCall([] {}, 10);
    // About 0.1 s has passed in all against a delay of 10 s, so the call is still waiting.
    s.stage.advanceTime(0.016);
    EXPECT_FALSE(s.stage.needsRender());
}

// Each row acts on a Scene of its own, so no change hides behind an earlier one. The "texture
// pixels" row touches nothing on the stage: it clears a RenderTexture that is gone when the row
// ends, and the stage must still ask for a frame.
TEST(FrameChange, EveryChangeOfWhatAFrameShowsAsksForOneFrame) {
    const Case cases[] = {
        {"move", [](Scene& s) { s.image->setX(5); }},
        {"scale", [](Scene& s) { s.layer->setScale(2); }},
        {"rotate", [](Scene& s) { s.quad->setRotation(0.5); }},
        {"fade", [](Scene& s) { s.layer->setAlpha(0.5); }},
        {"hide", [](Scene& s) { s.text->setVisible(false); }},
        {"blend mode", [](Scene& s) { s.image->setBlendMode(BlendMode::Add); }},
        {"clip", [](Scene& s) { s.layer->setClipRect(Rectangle{0, 0, 4, 4}); }},
        {"add a child", [](Scene& s) { s.layer->addChild(std::make_unique<Quad>(2, 2)); }},
        {"remove a child", [](Scene& s) { s.layer->removeChild(*s.quad, Dispose::Yes); }},
        {"reorder", [](Scene& s) { s.layer->setChildIndex(*s.image, 2); }},
        {"quad colour", [](Scene& s) { s.quad->setColor(0x0000ff); }},
        {"quad size", [](Scene& s) { s.quad->setSize(20, 5); }},
        {"texture", [](Scene& s) { s.image->setTexture(s.assets.texture("green")); }},
        {"text", [](Scene& s) { s.text->setText("Tchau"); }},
        {"stage colour", [](Scene& s) { s.stage.setColor(0xffffff); }},
        {"viewport", [](Scene& s) { s.stage.setViewport(64, 48); }},
        {"touch", [](Scene& s) { s.stage.processTouch(0, TouchPhase::Hover, {3, 3}); }},
        {"window exposed", [](Scene& s) { s.stage.invalidate(); }},
        {"texture pixels", [](Scene& s) { RenderTexture(4, 4).clear(); }},
        {"tween step", [](Scene& s) {
             // A tenth of a one second tween: x has left 0 and is still short of 50, so later
             // ticks go on moving it.
             s.stage.juggler().tween(*s.quad, 1.0).animate("x", 50);
             s.stage.advanceTime(0.1);
         }},
        {"delayed call that moves", [](Scene& s) {
             auto* q = s.quad;
             s.stage.juggler().delayCall([q] { q->setY(7); }, 0.01);
             s.stage.advanceTime(0.02);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        // A scene that already asked for a frame would pass the check after act() whatever the row
        // did.
        ASSERT_FALSE(s.stage.needsRender());
        c.act(s);
        EXPECT_TRUE(s.stage.needsRender());
        s.stage.renderFrame(*s.renderer);
        // With 0.9 s of the tween to run, the next tick moves the quad again and a new frame is
        // rightly due.
        if (std::string(c.name) == "tween step") continue;  // still running
        s.stage.advanceTime(0.016);
        EXPECT_FALSE(s.stage.needsRender()) << "a drawn change asks again";
    }
}

// The values are those Scene leaves: scale and alpha 1, visible, no clip, a 10x10 quad, the image
// at index 0. One check follows all the calls, so a failure does not tell which setter asked.
TEST(FrameChange, SettingsToTheValueAlreadyHeldAskForNothing) {
    Scene s;
    s.image->setPosition(s.image->x(), s.image->y());
    s.layer->setScale(1);
    s.layer->setAlpha(1);
    s.text->setVisible(true);
    s.layer->setClipRect(std::nullopt);
    s.quad->setSize(10, 10);
    s.layer->setChildIndex(*s.image, 0);
    EXPECT_FALSE(s.stage.needsRender());
}

TEST(FrameChange, ATweenAsksForFramesUntilItEnds) {
    Scene s;
    // Ticks of 0.02 s reach 0.02, 0.04 and 0.06 s. The third passes the end at 0.05 but still
    // brings x to 20, so it needs a frame too.
    s.stage.juggler().tween(*s.quad, 0.05).animate("x", 20);
    for (int i = 0; i < 3; ++i) {
        s.stage.advanceTime(0.02);
        EXPECT_TRUE(s.stage.needsRender()) << "step " << i;
        s.stage.renderFrame(*s.renderer);
    }
    s.stage.advanceTime(0.02);
    s.stage.renderFrame(*s.renderer);
    s.stage.advanceTime(0.02);
    EXPECT_FALSE(s.stage.needsRender());
    EXPECT_DOUBLE_EQ(s.quad->x(), 20);
}

}  // namespace
