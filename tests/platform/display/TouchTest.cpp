/*
 * Feeds mouse and finger input in output pixels to a stage and checks which events reach a single
 * quad. The fixture's listener logs every touch event the quad receives, and the tests compare
 * that log in order of arrival. Input coordinates double on the way to the stage, so the quad at
 * 200..300 by 200..250 is hit at output 100..150 by 100..125.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

using namespace vindel::platform::display;
using vindel::platform::events::Event;

namespace {

struct Seen {
    TouchPhase phase;
    int id;
    // Whether the event still lists a touch for the button; false is how a hover that has left
    // shows up.
    bool onTarget;
};

class TouchFlow : public ::testing::Test {
protected:
    TouchFlow() : stage(1024, 768) {
        stage.setViewport(512, 384);  // output is half the design size
        button = &stage.addChild(std::make_unique<Quad>(100, 50));
        button->setPosition(200, 200);
        button->addEventListener(DisplayEvents::TOUCH, [this](Event& e) {
            auto& te = static_cast<TouchEvent&>(e);
            const Touch& t = te.touches().front();
            seen.push_back({t.phase, t.id, te.getTouch(button) != nullptr});
        });
    }
    Stage stage;
    // Borrowed: the stage owns the quad, so this must not be used once a test has removed it.
    Quad* button;
    std::vector<Seen> seen;
};

TEST_F(TouchFlow, ReleaseOutsideTheTargetIsStillDelivered) {
    stage.handleMouse(TouchPhase::Began, 110, 110);  // stage (220, 220)
    stage.handleMouse(TouchPhase::Moved, 400, 300);  // far outside
    stage.handleMouse(TouchPhase::Ended, 400, 300);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(seen[1].phase, TouchPhase::Moved);
    EXPECT_EQ(seen[2].phase, TouchPhase::Ended);
    for (auto& s : seen) {
        EXPECT_EQ(s.id, 0);
        EXPECT_TRUE(s.onTarget);
    }
}

// Ids are handed out by the stage, not taken from the device: 77 becomes 0 and 91 becomes 1, and
// 91 keeps 1 after 77 lifts.
TEST_F(TouchFlow, PrimaryFingerIsZeroAndOthersCountUp) {
    stage.handleFinger(77, TouchPhase::Began, 110, 110);
    stage.handleFinger(91, TouchPhase::Began, 120, 110);
    stage.handleFinger(77, TouchPhase::Ended, 110, 110);
    stage.handleFinger(91, TouchPhase::Ended, 120, 110);
    stage.handleFinger(12, TouchPhase::Began, 110, 110);  // a new first finger is 0 again
    std::vector<int> ids;
    for (auto& s : seen) ids.push_back(s.id);
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 0, 1, 0}));
}

TEST_F(TouchFlow, HoverLeavingTellsTheOldTargetWithoutItsTouch) {
    stage.handleMouse(TouchPhase::Hover, 110, 110);
    // Stage (20, 20) is off the button, yet it gets one more event so it can drop its hover state.
    stage.handleMouse(TouchPhase::Hover, 10, 10);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].onTarget);
    EXPECT_FALSE(seen[1].onTarget);
}

TEST_F(TouchFlow, TargetDisposedInItsOwnBeganHandler) {
    // Runs in addition to the fixture's listener, which has logged Began; the single entry shows
    // that Ended no longer arrives.
    button->addEventListener(DisplayEvents::TOUCH, [this](Event&) { stage.removeChild(*button, Dispose::Yes); });
    stage.handleMouse(TouchPhase::Began, 110, 110);
    stage.handleMouse(TouchPhase::Ended, 110, 110);  // nothing left to deliver to; must not crash
    EXPECT_EQ(stage.numChildren(), 0u);
    EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
