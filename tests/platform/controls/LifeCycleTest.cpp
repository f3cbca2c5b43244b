/*
 * Checks when controls are styled, initialized, drawn and measured. A probe control writes its
 * steps into a log owned by the test, and the tests compare that log with the expected order after
 * stepping frames. The watcher tests register initializers by type and style name and see which
 * run as controls reach the stage. Those that look at styling alone need no frame, because the
 * watcher acts while the control is being added.
 */
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/DisplayListWatcher.h"
#include "platform/controls/ValidationQueue.h"

using namespace vindel::controls_test;

namespace {

// Records the order of life-cycle steps into a shared log.
class Probe : public pc::Control {
public:
    // The log is borrowed, not owned. Each test keeps it as a local while the probes live on in
    // the fixture's stage, so no frame may run after the test body ends.
    explicit Probe(std::vector<std::string>* log, std::string name = "probe") : log_(log), name_(std::move(name)) {}
    std::string styledWith;
    // One entry per draw: whether everything was marked invalid at that moment. It has to be read
    // inside draw, while the flags being handled are still set.
    std::vector<bool> allFlagDuringDraw;

protected:
    // Puts the current style into the log entry, which proves whether styling came before or after
    // this step.
    void initialize() override { log_->push_back(name_ + ":initialize(" + styledWith + ")"); }
    void draw() override {
        allFlagDuringDraw.push_back(isInvalid(INVALIDATION_FLAG_ALL));
        log_->push_back(name_ + ":draw" + (isInvalid(INVALIDATION_FLAG_DATA) ? "+data" : ""));
        // Reports a measured size of 10 by 10. Invalidate::No keeps this from asking for another
        // draw out of the draw itself.
        setSizeInternal(10, 10, Invalidate::No);
    }

private:
    std::vector<std::string>* log_;
    std::string name_;
};

// Adds no behaviour, but is a type of its own, which is what the watcher's lookup is tested with.
class ProbeSubclass : public Probe {
public:
    using Probe::Probe;
};

class LifeCycle : public ControlsFixture {};

// The expected log holds five entries although the probe is added twice: taking it off and putting
// it back must not style, initialize or draw it again, nor repeat either event.
TEST_F(LifeCycle, StyledBeforeInitializeThenInitializeOnceAndCreationCompleteAfterFirstDraw) {
    std::vector<std::string> log;
    pc::DisplayListWatcher watcher(stage);
    watcher.registerInitializer<Probe>([&](Probe& p) { p.styledWith = "default"; log.push_back("styled"); });
    auto probe = std::make_unique<Probe>(&log);
    // The listeners go on before the probe is added, since styling and initialization may start as
    // soon as it reaches the stage.
    probe->addEventListener(pc::ControlEvents::INITIALIZE, [&](auto&) { log.push_back("event:initialize"); });
    probe->addEventListener(pc::ControlEvents::CREATION_COMPLETE, [&](auto&) { log.push_back("event:creationComplete"); });
    auto& p = stage.addChild(std::move(probe));
    frame();
    auto back = stage.removeChild(p);
    stage.addChild(std::move(back));
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"styled", "probe:initialize(default)", "event:initialize", "probe:draw+data",
                                             "event:creationComplete"}));
}

// The first frame makes the first draw, with everything invalid. The two marks that follow are
// merged into one draw in the second frame, and the third frame has nothing to do, so the count
// ends at 2.
TEST_F(LifeCycle, TwoInvalidationsInOneFrameDrawOnceAndOnlyTheFirstDrawSeesAll) {
    std::vector<std::string> log;
    auto& p = stage.addChild(std::make_unique<Probe>(&log));
    frame();
    p.invalidate(pc::Control::INVALIDATION_FLAG_DATA);
    p.invalidate(pc::Control::INVALIDATION_FLAG_SIZE);
    frame();
    frame();
    EXPECT_EQ(p.drawCount(), 2);
    EXPECT_EQ(p.allFlagDuringDraw, (std::vector<bool>{true, false}));
    // The data mark survives the size mark set after it: marks add up and do not replace each
    // other.
    EXPECT_EQ(log.back(), "probe:draw+data");
}

TEST_F(LifeCycle, ParentsDrawBeforeChildrenWhateverTheInvalidationOrder) {
    std::vector<std::string> log;
    auto& parent = stage.addChild(std::make_unique<Probe>(&log, "parent"));
    auto& child = parent.addChild(std::make_unique<Probe>(&log, "child"));
    frame();
    // Drops the entries of the first frame, so that the comparison sees just the redraws.
    log.clear();
    // The child is marked first on purpose; if the queue kept the order of the marks, it would
    // draw before its parent.
    child.invalidate(pc::Control::INVALIDATION_FLAG_DATA);
    parent.invalidate(pc::Control::INVALIDATION_FLAG_DATA);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"parent:draw+data", "child:draw+data"}));
}

TEST_F(LifeCycle, ControlsOffStageWaitUntilAddedAndValidateOnDemand) {
    std::vector<std::string> log;
    Probe loose(&log);
    // Marking a control that is not on a stage does not start it, as the next check shows.
    loose.invalidate();
    EXPECT_FALSE(loose.isInitialized());
    // Runs initialization and draw at once, without a stage or a frame. No watcher is involved, so
    // the style in the log is empty.
    loose.validate();  // an owner measuring it before placing it
    EXPECT_EQ(log, (std::vector<std::string>{"probe:initialize()", "probe:draw+data"}));
    EXPECT_EQ(loose.actualWidth(), 10);
}

// The probe measures 10 by 10. The minimum width raises 10 to 20 and the maximum height cuts 10 to
// 5; an explicit width of 50 then replaces the measured one.
TEST_F(LifeCycle, ExplicitSizeWinsAndMinMaxClampTheMeasure) {
    std::vector<std::string> log;
    auto& p = stage.addChild(std::make_unique<Probe>(&log));
    p.setMinWidth(20);
    p.setMaxHeight(5);
    frame();
    EXPECT_EQ(p.actualWidth(), 20);
    EXPECT_EQ(p.actualHeight(), 5);
    p.setWidth(50);
    frame();
    EXPECT_EQ(p.actualWidth(), 50);
    EXPECT_EQ(p.width(), 50);  // no scaling involved
}

// ---- The watcher ----------------------------------------------------------------------------

TEST_F(LifeCycle, NamedInitializerWinsAndBaseClassInitializersNeverRun) {
    pc::DisplayListWatcher watcher(stage);
    std::vector<std::string> ran;
    watcher.registerInitializer<Probe>([&](Probe&) { ran.push_back("Probe default"); });
    watcher.registerInitializer<Probe>([&](Probe&) { ran.push_back("Probe first"); }, "special");
    watcher.registerInitializer<Probe>([&](Probe&) { ran.push_back("Probe special"); }, "special");  // replaces
    std::vector<std::string> log;
    auto named = std::make_unique<Probe>(&log);
    // A name with no initializer is passed over and does not stop the registered one from being
    // found.
    named->addStyleName("special");
    named->addStyleName("unregistered");
    stage.addChild(std::move(named));
    stage.addChild(std::make_unique<Probe>(&log));
    stage.addChild(std::make_unique<ProbeSubclass>(&log));  // nothing registered for it
    // One initializer runs per control: the named probe gets its named one and not the default as
    // well, and the subclass gets none because lookup goes by exact type.
    EXPECT_EQ(ran, (std::vector<std::string>{"Probe special", "Probe default"}));
}

TEST_F(LifeCycle, ContainerAddedWithChildrenStylesEachOnceParentFirst) {
    pc::DisplayListWatcher watcher(stage);
    std::vector<std::string> ran;
    watcher.registerInitializer<Probe>([&](Probe& p) { ran.push_back(p.name()); });
    std::vector<std::string> log;
    auto outer = std::make_unique<Probe>(&log, "outer");
    outer->setName("outer");
    auto plain = std::make_unique<pd::DisplayObjectContainer>();  // not a control: skipped, children visited
    auto& inner = plain->addChild(std::make_unique<Probe>(&log, "inner"));
    inner.setName("inner");
    outer->addChild(std::move(plain));
    auto& o = stage.addChild(std::move(outer));
    auto back = stage.removeChild(o);
    // Coming back to the stage must not style the probes again, so each name appears once in the
    // result.
    stage.addChild(std::move(back));
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(LifeCycle, ButtonGetsSkinFromItsInitializerBeforeDrawing) {
    pc::DisplayListWatcher watcher(stage);
    watcher.registerInitializer<pc::Button>([](pc::Button& b) { b.setDefaultSkin(quad(64, 64, 0xff0000)); });
    auto& b = stage.addChild(std::make_unique<pc::Button>());
    frame();
    ASSERT_NE(b.currentSkin(), nullptr);
    // No size was set, so the width of 64 comes from the skin the initializer supplied.
    EXPECT_EQ(b.actualWidth(), 64);
}

}  // namespace
