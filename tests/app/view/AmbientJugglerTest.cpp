// The ambient clock of a screen's idle decoration: it steps its objects kStepsPerSecond times a
// second with the time summed up, rides on the stage's juggler and stands still with it.

#include <gtest/gtest.h>

#include <memory>

#include "app/view/AmbientJuggler.h"
#include "platform/display/Stage.h"

namespace vindel::view {
namespace {

struct Counting : platform::display::Animatable {
    int steps = 0;
    double seconds = 0;
    void advanceTime(double s) override {
        ++steps;
        seconds += s;
    }
};

TEST(AmbientJuggler, StepsItsObjectsAFewTimesASecondWithTheWholeTimeOnTheStagesClock) {
    platform::display::Stage stage(1024, 768);
    auto loop = std::make_shared<Counting>();
    auto& ambient = AmbientJuggler::forStage(stage);
    EXPECT_EQ(&ambient, &AmbientJuggler::forStage(stage)) << "one clock per stage";
    ambient.add(loop);
    const int perSecond = static_cast<int>(AmbientJuggler::kStepsPerSecond);
    ASSERT_EQ(60 % perSecond, 0) << "the table below assumes whole frames per step";
    for (int i = 0; i < 60; ++i) stage.advanceTime(1.0 / 60);
    EXPECT_EQ(loop->steps, perSecond);
    EXPECT_NEAR(loop->seconds, 1.0, 1e-9) << "no time is lost between steps";
    // Uneven frames: a long one steps at once with all of its time.
    stage.advanceTime(0.2);
    EXPECT_EQ(loop->steps, perSecond + 1);
    EXPECT_NEAR(loop->seconds, 1.2, 1e-9);
    stage.setSuspended(true);
    for (int i = 0; i < 60; ++i) stage.advanceTime(1.0 / 60);
    EXPECT_EQ(loop->steps, perSecond + 1) << "a suspended stage stops its decoration too";
}

TEST(AmbientJuggler, AStageMadeLaterGetsAClockOfItsOwn) {
    auto first = std::make_unique<platform::display::Stage>(100, 100);
    auto loop = std::make_shared<Counting>();
    AmbientJuggler::forStage(*first).add(loop);
    first.reset();
    platform::display::Stage second(100, 100);
    auto& ambient = AmbientJuggler::forStage(second);
    EXPECT_FALSE(ambient.contains(loop.get()));
    for (int i = 0; i < 3; ++i) second.advanceTime(1.0 / 60);
    EXPECT_EQ(loop->steps, 0);
}

}  // namespace
}  // namespace vindel::view
