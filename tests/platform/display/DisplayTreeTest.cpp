/*
 * Exercises the display tree without drawing anything. Children are handed over as unique_ptr
 * while the tests keep the references addChild returns, which hold only as long as the tree, or a
 * pointer given back by removeChild, owns the object. On such small trees the tests follow events,
 * child order, bounds and the conversion of points between local and global space.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "platform/display/DisplayEvents.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

using namespace vindel::platform::display;
using vindel::platform::events::Event;

namespace {
std::unique_ptr<DisplayObjectContainer> box() { return std::make_unique<DisplayObjectContainer>(); }
}  // namespace

TEST(DisplayTree, AddAndRemoveSendStageNotificationsToTheWholeSubtree) {
    Stage stage(100, 100);
    auto group = box();
    auto& leaf = group->addChild(std::make_unique<Quad>(10, 10));
    std::vector<std::string> log;
    for (auto type : {DisplayEvents::ADDED, DisplayEvents::ADDED_TO_STAGE, DisplayEvents::REMOVED,
                      DisplayEvents::REMOVED_FROM_STAGE}) {
        // The listeners outlive this turn of the loop, so each captures its own copy of the name.
        std::string t = type;
        leaf.addEventListener(t, [&log, t](Event& e) {
            log.push_back("leaf:" + t + (e.target() == e.currentTarget() ? ":self" : ":other"));
        });
        stage.addEventListener(t, [&log, t](Event&) { log.push_back("stage:" + t); });
    }
    // The move leaves group null, hence the new reference. The leaf joined the group before it had
    // listeners, so its own "added" is not in the log.
    auto& g = stage.addChild(std::move(group));
    // "added" bubbles from the group (the leaf does not get it), "addedToStage" reaches the leaf.
    EXPECT_EQ(log, (std::vector<std::string>{"stage:added", "leaf:addedToStage:self"}));
    EXPECT_EQ(leaf.stage(), &stage);

    log.clear();
    // Without Dispose the caller gets ownership back. Holding it in back keeps the group and its
    // leaf alive for the checks below.
    auto back = stage.removeChild(g);
    EXPECT_EQ(log, (std::vector<std::string>{"stage:removed", "leaf:removedFromStage:self"}));
    ASSERT_EQ(back.get(), &g);
    EXPECT_EQ(back->parent(), nullptr);
    EXPECT_EQ(leaf.stage(), nullptr);
}

TEST(DisplayTree, RemoveWithDisposeDestroysAndChildIndexOperationsReorder) {
    auto root = box();
    auto& a = root->addChild(std::make_unique<Quad>(1, 1));
    auto& b = root->addChild(std::make_unique<Quad>(1, 1));
    auto& c = root->addChildAt(std::make_unique<Quad>(1, 1), 1);  // between a and b
    EXPECT_EQ(root->childIndex(c), 1);
    // The order goes from a, c, b to b, c, a here, and to c, a, b once b is moved to the top.
    root->swapChildren(a, b);
    EXPECT_EQ(root->childAt(0), &b);
    root->setChildIndex(b, 99);  // clamped to the top
    EXPECT_EQ(root->childAt(2), &b);
    EXPECT_TRUE(root->contains(&c));

    // The weak reference has to be taken first, because c dangles after the disposal. Nothing is
    // left to hand back then, so removeChild returns null.
    auto weak = c.weakRef();
    EXPECT_EQ(root->removeChild(c, Dispose::Yes), nullptr);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(root->numChildren(), 2u);
}

TEST(DisplayTree, ListenerThatRemovesItsOwnTargetDoesNotBreakBubbling) {
    Stage stage(100, 100);
    auto& parent = stage.addChild(box());
    auto& child = parent.addChild(std::make_unique<Quad>(5, 5));
    int parentSaw = 0, laterListener = 0;
    child.addEventListener("poke", [&](Event&) { parent.removeChild(child, Dispose::Yes); });
    child.addEventListener("poke", [&](Event&) { ++laterListener; });
    parent.addEventListener("poke", [&](Event&) { ++parentSaw; });
    // After this call child refers to a destroyed object, so the checks use only the parent and
    // the counters.
    child.dispatchEventWith("poke", true);
    EXPECT_EQ(parent.numChildren(), 0u);
    EXPECT_EQ(laterListener, 0);  // the target died: its remaining listeners are skipped
    EXPECT_EQ(parentSaw, 1);      // the path was collected first
}

TEST(DisplayTree, BoundsFollowScaleRotationPivotAndMirroring) {
    auto root = box();
    auto& q = root->addChild(std::make_unique<Quad>(20, 10));
    q.setPosition(100, 50);
    q.setPivot(10, 5);
    // The pivot, not the corner, lands on the position: 100 - 10 and 50 - 5 give the corner.
    EXPECT_EQ(q.bounds(), (Rectangle{90, 45, 20, 10}));

    q.setScaleX(-2);  // mirrored: same box, twice as wide
    // Relative to the pivot x runs from -10 to 10; times -2 that is 20 to -20, so the box spans 80
    // to 120.
    EXPECT_EQ(q.bounds(), (Rectangle{80, 45, 40, 10}));

    q.setScaleX(1);
    q.setRotation(std::numbers::pi / 2);
    // A quarter turn about (100, 50) swaps the sides: 10 wide starts at 95, 20 high at 40. The
    // cosine of the rounded angle is not exactly zero, hence the tolerance.
    Rectangle r = q.bounds();
    EXPECT_NEAR(r.x, 95, 1e-9);
    EXPECT_NEAR(r.y, 40, 1e-9);
    EXPECT_NEAR(r.width, 10, 1e-9);
    EXPECT_NEAR(r.height, 20, 1e-9);

    q.setRotation(0);
    q.setWidth(50);  // setting the size scales
    // The factor comes from the unscaled width, 50 / 20.
    EXPECT_DOUBLE_EQ(q.scaleX(), 2.5);
    EXPECT_DOUBLE_EQ(root->width(), 50);
}

TEST(DisplayTree, LocalAndGlobalConversionThroughScaledParents) {
    Stage stage(200, 200);
    auto& outer = stage.addChild(box());
    outer.setPosition(10, 20);
    outer.setScale(2);
    auto& inner = outer.addChild(box());
    inner.setPosition(5, 5);
    inner.setRotation(std::numbers::pi);
    // The half turn makes (1, 0) into (-1, 0), the inner position moves it to (4, 5), the outer
    // scale doubles that to (8, 10), and the outer position gives (18, 30).
    Point g = inner.localToGlobal({1, 0});
    EXPECT_NEAR(g.x, 10 + 2 * (5 - 1), 1e-9);
    EXPECT_NEAR(g.y, 20 + 2 * 5, 1e-9);
    Point back = inner.globalToLocal(g);
    EXPECT_NEAR(back.x, 1, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
}
