/*
 * Checks which object a point on the stage hits. A table of points is tried against one quad under
 * a scaled, mirrored or turned parent, so the point has to be taken back through the parent's
 * transform before it is compared with the quad's bounds. A second test stacks overlapping
 * children and changes visibility, touchability and clipping step by step, each check building on
 * the state the earlier ones left.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

using namespace vindel::platform::display;

namespace {

// One row of the table. The point is in stage coordinates, and the name becomes part of the test's
// name, so it may hold only letters, digits and underscores.
struct HitCase {
    const char* name;
    double parentScaleX, parentScaleY, parentRotation;
    Point stagePoint;
    bool expectHit;
};

// A 20x10 quad at (5, 5) inside a parent at (100, 100) with the row's scale and rotation.
const HitCase kHitCases[] = {
    {"PlainInside", 1, 1, 0, {110, 110}, true},
    {"PlainOutside", 1, 1, 0, {126, 110}, false},
    {"ScaledInsideOnlyWhenScaled", 2, 2, 0, {140, 125}, true},
    {"ScaledOutside", 2, 2, 0, {151, 125}, false},
    {"MirroredX", -1, 1, 0, {85, 110}, true},
    {"MirroredXOriginalSideMisses", -1, 1, 0, {110, 110}, false},
    {"RotatedQuarterTurn", 1, 1, std::numbers::pi / 2, {90, 110}, true},
    {"RotatedQuarterTurnOldSpotMisses", 1, 1, std::numbers::pi / 2, {115, 107}, false},
    {"ScaledAndRotated", 2, 0.5, std::numbers::pi, {70, 95}, true},
};

class HitUnderTransformedParents : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitUnderTransformedParents, FindsTheChildExactlyWhereItIsDrawn) {
    const auto& c = GetParam();
    Stage stage(400, 400);
    auto& parent = stage.addChild(std::make_unique<DisplayObjectContainer>());
    parent.setPosition(100, 100);
    parent.setScaleX(c.parentScaleX);
    parent.setScaleY(c.parentScaleY);
    parent.setRotation(c.parentRotation);
    auto& quad = parent.addChild(std::make_unique<Quad>(20, 10));
    quad.setPosition(5, 5);
    // In the parent's own space the quad spans x 5 to 25 and y 5 to 15. At scale 2, (140, 125)
    // becomes (20, 12.5), a hit, while (151, 125) becomes (25.5, 12.5), a miss. After a quarter
    // turn, (90, 110) becomes (10, 10), a hit.
    DisplayObject* hit = stage.hitTestStage(c.stagePoint);
    EXPECT_EQ(hit == &quad, c.expectHit) << "hit " << (hit ? hit->name() : "nothing");
}

INSTANTIATE_TEST_SUITE_P(Transforms, HitUnderTransformedParents, ::testing::ValuesIn(kHitCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST(HitTest, FrontToBackSkippingInvisibleUntouchableAndClipped) {
    Stage stage(100, 100);
    auto& back = stage.addChild(std::make_unique<Quad>(50, 50));
    auto& front = stage.addChild(std::make_unique<Quad>(50, 50));
    EXPECT_EQ(stage.hitTestStage({10, 10}), &front);
    front.setVisible(false);
    EXPECT_EQ(stage.hitTestStage({10, 10}), &back);
    front.setVisible(true);
    // The front quad stays untouchable from here on, which is why the later points that fall
    // through reach the back one.
    front.setTouchable(false);
    EXPECT_EQ(stage.hitTestStage({10, 10}), &back);

    auto& clipped = stage.addChild(std::make_unique<DisplayObjectContainer>());
    auto& big = clipped.addChild(std::make_unique<Quad>(100, 100));
    clipped.setClipRect(Rectangle{0, 0, 20, 20});
    EXPECT_EQ(stage.hitTestStage({10, 10}), &big);
    EXPECT_EQ(stage.hitTestStage({30, 30}), &back);  // outside the clip falls through
    clipped.setTouchable(false);                     // an untouchable parent hides its children
    EXPECT_EQ(stage.hitTestStage({10, 10}), &back);
    // Outside both 50x50 quads the answer is the stage itself, not null.
    EXPECT_EQ(stage.hitTestStage({80, 80}), &stage);
}
