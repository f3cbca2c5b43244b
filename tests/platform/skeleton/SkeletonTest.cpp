/*
 * Checks the skeleton code without a stage: reading JSON into shared data, posing a skeleton from
 * an animation, and turning the pose into quads and bounds. Most tests load the fixture's JSON,
 * build their own Skeleton on it and change local bone or slot values, by hand or by applying an
 * animation at a given time. World-space results follow such changes after updateWorldTransform().
 * Two tables drive the parameterised tests, one of sampled poses and one of malformed input.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/skeleton/SkeletonFixture.h"

using namespace vindel::platform::skeleton;
using vindel::testsupport::skeleton::kSkeletonJson;

namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value; after a failed
// read the test therefore still goes on with whatever r.data holds. The scale multiplies positions
// and sizes.
std::shared_ptr<const SkeletonData> load(float scale = 1) {
    auto r = SkeletonJson::read(kSkeletonJson, scale);
    EXPECT_TRUE(r) << r.error;
    return r.data;
}

// ---- Timeline sampling ---------------------------------------------------------------------

struct SampleCase {
    // Becomes part of the gtest test name, so it has to be unique and made of letters and digits.
    const char* name;
    const char* animation;
    double time;
    float rootX, rootY, rootRotation, armScaleX;
    // An empty string means that the slot shows nothing.
    const char* eyeAttachment;
    float eyeAlpha;
};

const SampleCase kSampleCases[] = {
    {"StartPose", "move", 0, 0, 0, 0, 1, "open", 1},
    {"LinearMidway", "move", 0.5, 5, -10, 90, 2, "open", 1},
    {"SteppedHoldsUntilNextKey", "move", 0.49, 4.9f, -9.8f, 0, 1.98f, "open", 1},
    {"AfterLastKeyHolds", "move", 5, 10, -20, 90, 3, "open", 1},
    {"BeforeFirstAttachmentKeyHoldsFirst", "blink", 0.1, 0, 0, 0, 1, "open", 0.9f},
    {"AttachmentStepsAtKey", "blink", 0.5, 0, 0, 0, 1, "closed", 0.5f},
    {"AttachmentNullHides", "blink", 0.8, 0, 0, 0, 1, "", 0.2f},
    {"FullTurnNotShortestWay", "spin", 0.5, 0, 0, 180, 1, "open", 1},
};

class TimelineSampling : public ::testing::TestWithParam<SampleCase> {};

TEST_P(TimelineSampling, PosesAtTime) {
    const auto& c = GetParam();
    auto data = load();
    // A new skeleton for each case, so nothing is left over from another animation. The checks
    // read local bone and slot values, so no world transform update is needed.
    Skeleton sk(data);
    data->findAnimation(c.animation)->apply(sk, c.time);
    const Bone& root = *sk.findBone("root");
    EXPECT_NEAR(root.x, c.rootX, 1e-4);
    EXPECT_NEAR(root.y, c.rootY, 1e-4);
    EXPECT_NEAR(root.rotation, c.rootRotation, 1e-4);
    EXPECT_NEAR(sk.findBone("arm")->scaleX, c.armScaleX, 1e-4);
    const Slot& eye = *sk.findSlot("eye");
    EXPECT_EQ(eye.attachment, c.eyeAttachment);
    EXPECT_NEAR(eye.color.a, c.eyeAlpha, 1e-4);
    // Both colour keys have red at ff. A change here would mean that the channels were read in the
    // wrong order.
    EXPECT_NEAR(eye.color.r, 1, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Keys, TimelineSampling, ::testing::ValuesIn(kSampleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// "short" ends at its last key, 0.5 s. An unknown name gives an empty optional, not a zero
// duration.
TEST(SkeletonData, DurationsComeFromLastKeyOrDeclaredValue) {
    auto data = load();
    EXPECT_DOUBLE_EQ(*data->animationDuration("move"), 1.0);
    EXPECT_DOUBLE_EQ(*data->animationDuration("short"), 0.5);
    EXPECT_DOUBLE_EQ(*data->animationDuration("long"), 2.0);  // one key at 0, declared 2
    EXPECT_FALSE(data->animationDuration("missing").has_value());
}

// ---- Pose, world transforms, skins ---------------------------------------------------------

TEST(Skeleton, ChildFollowsRotatedParentAndLoadScale) {
    auto data = load(2);  // positions and sizes doubled
    Skeleton sk(data);
    sk.findBone("root")->rotation = 90;  // clockwise on screen: +x turns to +y
    // The bone was changed by hand, so the quads would still show the old pose without this call.
    sk.updateWorldTransform();
    // One quad per visible slot, in slot order: body, arm, eye. That is why index 1 below is the
    // arm.
    ASSERT_EQ(sk.quads().size(), 3u);
    // The arm quad: bone at (20, 0) in root space, attachment centred 10 further along, 20 x 4.
    const auto& arm = sk.quads()[1].vertices;
    Bounds b;
    for (const auto& v : arm) b.add(v.x, v.y);
    // Before the turn the quad spans x 20 to 40 and y -2 to 2. Turning by 90 degrees sends its
    // length to y and its height to x.
    EXPECT_NEAR(b.minX, -2, 1e-4);
    EXPECT_NEAR(b.maxX, 2, 1e-4);
    EXPECT_NEAR(b.minY, 20, 1e-4);
    EXPECT_NEAR(b.maxY, 40, 1e-4);
}

TEST(Skeleton, SkinOverridesDefaultAndFallsBackToIt) {
    auto data = load();
    Skeleton sk(data);
    EXPECT_EQ(sk.attachment(0)->regionName, "plain_body");
    // The new skin takes effect on attachment() at once. The argument there is the slot index: 0
    // is the body, 1 the arm.
    ASSERT_TRUE(sk.setSkin("007"));
    EXPECT_EQ(sk.attachment(0)->regionName, "bird007_body");
    EXPECT_EQ(sk.attachment(1)->regionName, "arm");  // not in "007": from the default skin
    // An unknown skin is refused and the current one stays in place.
    EXPECT_FALSE(sk.setSkin("999"));
    EXPECT_EQ(sk.skin()->name(), "007");
}

TEST(Skeleton, SetupPoseUndoesAnimation) {
    auto data = load();
    Skeleton sk(data);
    // The two animations touch different channels, so their effects add up: root x 10, arm scale
    // 3, and an eye with no attachment and alpha 0. The reset has to undo them all.
    data->findAnimation("move")->apply(sk, 1);
    data->findAnimation("blink")->apply(sk, 1);
    sk.setToSetupPose();
    EXPECT_EQ(sk.findBone("root")->x, 0);
    EXPECT_EQ(sk.findBone("arm")->scaleX, 1);
    EXPECT_EQ(sk.findSlot("eye")->attachment, "open");
    EXPECT_EQ(sk.findSlot("eye")->color.a, 1);
}

TEST(Skeleton, BoundsCoverVisibleAttachmentsAndMirror) {
    auto data = load();
    Skeleton sk(data);
    sk.updateWorldTransform();
    Bounds b = sk.bounds();
    // body 20 x 10 centred on 0; arm from x 10 to 20.
    EXPECT_FLOAT_EQ(b.minX, -10);
    // The arm bone sits at 10 and its attachment is centred 5 further on with width 10, hence 10
    // to 20. The 2 x 2 eye lies within the body and adds nothing.
    EXPECT_FLOAT_EQ(b.maxX, 20);
    EXPECT_FLOAT_EQ(b.minY, -5);
    EXPECT_FLOAT_EQ(b.maxY, 5);
    EXPECT_TRUE(b.contains(15, 0));

    Affine mirror;
    // Negates x, so the span -10 to 20 becomes -20 to 10 and the arm is now hit at -15.
    mirror.a = -1;
    Bounds m = sk.bounds(mirror);
    EXPECT_FLOAT_EQ(m.minX, -20);
    EXPECT_FLOAT_EQ(m.maxX, 10);
    EXPECT_TRUE(m.contains(-15, 0));
    EXPECT_FALSE(m.contains(15, 0));

    // Covers both ways of hiding a slot, no attachment and zero alpha. With nothing left to draw
    // the bounds must be empty, not a point at the origin.
    sk.findSlot("body")->attachment.clear();
    sk.findSlot("arm")->color.a = 0;  // fully transparent: not drawn, not touchable
    sk.findSlot("eye")->attachment.clear();
    sk.updateWorldTransform();
    EXPECT_TRUE(sk.bounds().isEmpty());
}

// ---- Reading -------------------------------------------------------------------------------

TEST(SkeletonJson, ResolvesRegionsAndTakesTheirSize) {
    // Stands for a texture; the test just needs the same pointer to come out at the quad.
    auto page = std::make_shared<int>(7);
    std::map<std::string, AtlasRegion> atlas = {
        {"plain_body", {page, 0, 0, 0.5f, 0.25f, 64, 32}},
        {"bird007_body", {page, 0.5f, 0, 1, 0.25f, 64, 32}},
        {"arm", {page, 0, 0.5f, 0.25f, 0.75f, 16, 8}},
        {"open", {page, 0, 0, 0.1f, 0.1f, 4, 4}},
        {"closed", {page, 0, 0, 0.1f, 0.1f, 4, 2}},
    };
    // The attachment is an empty object: its region name comes from its own key, "arm", and its
    // size from the atlas.
    auto json = std::string(R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root","attachment":"arm"}],
                               "skins":{"default":{"s":{"arm":{}}}}})");
    auto r = SkeletonJson::read(json, 1, [&](const std::string& n) -> std::optional<AtlasRegion> {
        auto it = atlas.find(n);
        if (it == atlas.end()) return std::nullopt;
        return it->second;
    });
    ASSERT_TRUE(r) << r.error;
    Skeleton sk(r.data);
    ASSERT_EQ(sk.quads().size(), 1u);
    const auto& q = sk.quads()[0];
    EXPECT_EQ(q.region->texture.get(), page.get());
    // The 16 x 8 region is centred on the bone, so x starts at -8 and y ends at 4. Vertex 0 is the
    // top left corner and carries the region's first v; vertex 2 is the opposite corner and
    // carries its last u.
    EXPECT_FLOAT_EQ(q.vertices[0].x, -8);
    EXPECT_FLOAT_EQ(q.vertices[2].y, 4);
    EXPECT_FLOAT_EQ(q.vertices[0].v, 0.5f);
    EXPECT_FLOAT_EQ(q.vertices[2].u, 0.25f);

    // This lookup finds the other regions and refuses one that just the "007" skin uses. A gap in
    // a skin that is not the default must fail the read too.
    auto missing = SkeletonJson::read(kSkeletonJson, 1, [&](const std::string& n) -> std::optional<AtlasRegion> {
        if (n == "bird007_body") return std::nullopt;
        return atlas.count(n) ? std::optional(atlas.at(n)) : std::nullopt;
    });
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("bird007_body"), std::string::npos) << missing.error;
}

struct BadCase {
    const char* name;
    const char* json;
    const char* mentions;  // part of the error text
};

// A case gives the input and a fragment its error must contain, often the path to the bad field,
// such as $.bones[0].x. Bones must be listed with parents first, so "ParentListedLater" fails
// although the parent exists. 1e39 is a valid double but lies above the largest float, about
// 3.4e38, so it is refused instead of becoming infinity.
const BadCase kBadCases[] = {
    {"NotJson", "{bones: }", "not valid JSON"},
    {"NoBones", R"({"slots":[]})", "bones"},
    {"BoneNameNotText", R"({"bones":[{"name":5}]})", "$.bones[0].name"},
    {"ParentListedLater", R"({"bones":[{"name":"a","parent":"b"},{"name":"b"}]})", "unknown or later bone"},
    {"DuplicateBone", R"({"bones":[{"name":"a"},{"name":"a"}]})", "duplicate"},
    {"SlotOnUnknownBone", R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"x"}]})", "unknown bone"},
    {"XNotNumber", R"({"bones":[{"name":"a","x":"1"}]})", "$.bones[0].x"},
    {"BadColour", R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a","color":"fff"}]})", "rrggbbaa"},
    {"SkinOfUnknownSlot", R"({"bones":[{"name":"a"}],"skins":{"default":{"nope":{}}}})", "unknown slot"},
    {"KeysOutOfOrder",
     R"({"bones":[{"name":"a"}],"animations":{"x":{"bones":{"a":{"rotate":[{"time":1},{"time":0.5}]}}}}})",
     "out of time order"},
    {"UnknownCurve",
     R"({"bones":[{"name":"a"}],"animations":{"x":{"bones":{"a":{"rotate":[{"time":0,"curve":"bezier"}]}}}}})",
     "bezier"},
    {"UnknownTimeline", R"({"bones":[{"name":"a"}],"animations":{"x":{"bones":{"a":{"shear":[]}}}}})", "shear"},
    {"TimelineOfUnknownBone", R"({"bones":[{"name":"a"}],"animations":{"x":{"bones":{"b":{}}}}})", "unknown bone"},
    // Looped, a pass this short reported millions of passes a second and held the loop.
    {"PassShorterThanAMillisecond",
     R"({"bones":[{"name":"r"}],"animations":{"a":{"bones":{"r":{"rotate":[{"time":0},{"time":1e-7}]}}}}})",
     "less than a millisecond"},
    {"NumberBeyondFloat", R"({"bones":[{"name":"a","x":1e39}]})", "$.bones[0].x: out of range"},
};

class SkeletonJsonErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(SkeletonJsonErrors, FailWithReason) {
    // No region lookup is passed, so these failures come from the JSON alone.
    auto r = SkeletonJson::read(GetParam().json);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find(GetParam().mentions), std::string::npos) << r.error;
}

INSTANTIATE_TEST_SUITE_P(Bad, SkeletonJsonErrors, ::testing::ValuesIn(kBadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike an unknown timeline, which fails the read, an unknown top-level field is skipped. Left
// out, scale and alpha are 1 and the slot starts with no attachment.
TEST(SkeletonJson, IgnoresUnknownTopLevelFieldsAndTakesDefaults) {
    auto r = SkeletonJson::read(R"({"bones":[{"name":"a"}],"generator":"x","slots":[{"name":"s","bone":"a"}]})");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.data->bones[0].scaleX, 1);
    EXPECT_EQ(r.data->slots[0].color.a, 1);
    EXPECT_TRUE(r.data->slots[0].attachment.empty());
}

}  // namespace
