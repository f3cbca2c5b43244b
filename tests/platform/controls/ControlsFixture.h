/*
 * Gives the control tests a 320 by 240 stage that needs no window, and feeds it touches and time
 * directly. Tests add controls to the stage, send touches through it, and then step a frame so
 * that pending changes are drawn before they check results. Nothing moves by itself: time passes
 * only when a test calls frame.
 */
#pragma once
// A headless stage with the test atlas and font loaded, and helpers to press, drag and step frames.

#include <gtest/gtest.h>

#include <memory>

#include "TestAssets.h"
#include "platform/controls/Control.h"
#include "platform/controls/TextInput.h"
#include "platform/display/AssetManager.h"
#include "platform/display/BitmapTextFormat.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace vindel::controls_test {

namespace pc = platform::controls;
namespace pd = platform::display;

class ControlsFixture : public ::testing::Test {
protected:
    ControlsFixture() : stage(320, 240, 0x202020), assets(&pd::FontRegistry::global()) {
        assets.enqueue(files.dir.path());
        assets.loadQueue();
    }
    void frame(double seconds = 1.0 / 60) { stage.advanceTime(seconds); }
    // The three touch helpers share touch id 0, so a press, its moves and its release form one
    // gesture.
    void press(double x, double y) { stage.processTouch(0, pd::TouchPhase::Began, {x, y}); }
    void move(double x, double y) { stage.processTouch(0, pd::TouchPhase::Moved, {x, y}); }
    void release(double x, double y) { stage.processTouch(0, pd::TouchPhase::Ended, {x, y}); }
    // A 120x20 white text input at (10, y) on the stage.
    pc::TextInput& textInput(double y) {
        auto i = std::make_unique<pc::TextInput>();
        i->textFormat = sans(0x000000);
        i->setBackgroundSkin(quad(120, 20, 0xffffff));
        i->setPosition(10, y);
        auto& ref = stage.addChild(std::move(i));
        // Draws the input once, so the caller gets it already initialized and measured.
        frame();
        return ref;
    }
    static pd::BitmapTextFormat sans(std::uint32_t color = 0xffffff) { return pd::BitmapTextFormat("sans", 12, color); }
    static std::unique_ptr<pd::Quad> quad(double w, double h, std::uint32_t color) { return std::make_unique<pd::Quad>(w, h, color); }

    // Declared first because the constructor reads its directory; it also outlives the stage and
    // the assets.
    testsupport::TestAssets files;
    pd::Stage stage;
    pd::AssetManager assets;
};

}  // namespace vindel::controls_test
