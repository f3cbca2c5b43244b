/*
 * Checks how an installed app is detected: the probe opens the app's URL and waits to see whether
 * this application loses focus. A deactivation within the time-out means installed; the time-out
 * or a refused URL means missing. Each test sets up the rig, starts one probe, then mixes clock
 * steps and deactivations and compares the full list of outcomes, so a second report would fail
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/control/util/DeviceServices.h"
#include "app/control/util/ios/CheckAppInstall.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/NativeEvents.h"

namespace vindel::control::util::ios {
namespace {

using platform::runtime::NativeStageEvent;
using util::DeviceServices;

struct ProbeRig {
    platform::runtime::ManualClock clock;
    platform::runtime::EventLoop loop{clock};
    platform::events::EventDispatcher stage;
    std::vector<std::string> opened;
    std::vector<std::string> outcomes;
    bool opens = true;
    std::shared_ptr<DeviceServices> devices = std::make_shared<DeviceServices>();
    // Declared after the stage, loop and devices because it is built from them. The URL opener is
    // set later, in the constructor body, and reaches the probe through the shared devices object.
    CheckAppInstall probes{&stage, &loop, devices};

    ProbeRig() {
        devices->openUrl = [this](std::string_view url, const std::vector<std::string>&) {
            opened.emplace_back(url);
            return opens;
        };
    }
    void start() {
        probes.start("quillo://", 1000, [this] { outcomes.push_back("installed"); },
                     [this] { outcomes.push_back("missing"); });
    }
    void deactivate() {
        NativeStageEvent e(NativeStageEvent::DEACTIVATE, 0, 0);
        stage.dispatchEvent(e);
    }
    void advance(std::int64_t ms) { loop.advance(ms); }
};

TEST(CheckAppInstallTest, DeactivationBeforeTheTimeOutMeansInstalledAndNothingMoreIsReported) {
    ProbeRig rig;
    rig.start();
    EXPECT_EQ(rig.opened, std::vector<std::string>{"quillo://"});
    rig.advance(400);
    EXPECT_TRUE(rig.outcomes.empty());
    rig.deactivate();
    rig.advance(2000);
    rig.deactivate();
    EXPECT_EQ(rig.outcomes, std::vector<std::string>{"installed"});
}

// The limit is exact: nothing at 999 ms, missing at 1000 ms.
TEST(CheckAppInstallTest, TheTimeOutMeansMissingOnceAndALaterDeactivationReportsNothing) {
    ProbeRig rig;
    rig.start();
    rig.advance(999);
    EXPECT_TRUE(rig.outcomes.empty());
    rig.advance(1);
    rig.deactivate();
    rig.advance(5000);
    EXPECT_EQ(rig.outcomes, std::vector<std::string>{"missing"});
}

TEST(CheckAppInstallTest, AUrlThatFailsToOpenIsMissingAtOnceAndTheTimerNeverReportsAgain) {
    ProbeRig rig;
    rig.opens = false;
    rig.start();
    // Reported inside start, before the clock has moved.
    EXPECT_EQ(rig.outcomes, std::vector<std::string>{"missing"});
    rig.advance(5000);
    rig.deactivate();
    EXPECT_EQ(rig.outcomes, std::vector<std::string>{"missing"});
}

}  // namespace
}  // namespace vindel::control::util::ios
