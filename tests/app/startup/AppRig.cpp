/*
 * Builds and tears down the whole app for the start-up tests. The constructor writes an app dir
 * with a rewritten config, sets up the process-wide tracker and then creates Core on the rig's
 * loop; start() turns that loop until the root reports that it has started. The pop-up helpers
 * read the layer of the running app's stage, so they need a started rig.
 */
#include "AppRig.h"

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <unistd.h>

#include "app/Main.h"
#include "app/tracker/Tracker.h"
#include "app/view/popups/MessagePopup.h"
#include "app/view/popups/PopupBox.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Stage.h"

namespace vindel::startuptest {

namespace fs = std::filesystem;

namespace {


// The shipped config with every fixed endpoint on the loopback server and UDP ports of this process,
// so that nothing leaves the machine and parallel test binaries do not share ports.
std::string testConfig(const std::string& shipped, const std::string& url) {
    // Replaces the whole text of an element that is a plain http or https address. An address
    // containing a { is left alone, because the pattern cannot cross one.
    std::string out = std::regex_replace(shipped, std::regex(R"(>https?://[^<{]*<)"), ">" + url + "<");
    // Gives each process an even port and the odd one after it, between 30000 and 59999. Process
    // 20001 gets 5001 * 2 + 30000 = 40002, and 40003 for sending.
    const int base = 30000 + static_cast<int>(::getpid() % 15000) * 2;
    out = std::regex_replace(out, std::regex(R"(<udp_port_in>\d+<)"), "<udp_port_in>" + std::to_string(base) + "<");
    out = std::regex_replace(out, std::regex(R"(<udp_port_out>\d+<)"),
                             "<udp_port_out>" + std::to_string(base + 1) + "<");
    return out;
}

}  // namespace

AppRig::AppRig(Options rig) {
    testAppDir_.emplace(tmp.path(), [&](const std::string& xml) {
        std::string config = testConfig(xml, server.baseUrl());
        return rig.editConfig ? rig.editConfig(config) : config;
    });
    const fs::path appDir = testAppDir_->path();

    // Must come before Core is created, so that the app starts with this tracker setup and not
    // with one left by an earlier rig.
    tracker::Tracker::resetInstance();
    tracker::Tracker::configure(rig.recordAnalytics ? analytics : nullptr, rig.recordAnalytics ? &clock : nullptr);

    CoreOptions options;
    options.loop = &loop;
    options.appDir = appDir;
    if (rig.window) {
        auto opened = platform::runtime::Window::open(loop, *rig.window);
        // If the window cannot be opened, `window` stays null and Core is created without one.
        if (opened) window = std::move(opened).value();
    }
    options.window = window.get();
    options.capabilities = rig.capabilities;
    options.renderFrames = rig.renderFrames;
    core = std::make_unique<Core>(false, options);
}

AppRig::~AppRig() {
    // Core holds plain pointers to the window and the loop, so it goes first. The tracker is
    // cleared last, because it was given the rig's clock, which is about to be destroyed.
    core.reset();
    window.reset();
    tracker::Tracker::resetInstance();
    tracker::Tracker::configure(nullptr, nullptr);
}

bool AppRig::start() {
    return runUntil([this] { return core->root() && core->root()->hasStarted(); }, 120'000);
}

platform::display::Stage& AppRig::stage() { return core->engine()->stage(); }

std::vector<view::popups::MessagePopup*> AppRig::messagePopups() {
    std::vector<view::popups::MessagePopup*> out;
    auto& layer = platform::controls::PopUpManager::forStage(stage()).layer();
    for (std::size_t i = 0; i < layer.numChildren(); ++i) {
        auto* box = dynamic_cast<view::popups::PopupBox*>(layer.childAt(i));
        if (!box) continue;
        // A message popup is not itself a child of the layer but the panel inside a box; boxes
        // with other panels are skipped.
        if (auto* popup = dynamic_cast<view::popups::MessagePopup*>(box->panel())) out.push_back(popup);
    }
    return out;
}

void AppRig::closeAllPopups() {
    auto& popups = platform::controls::PopUpManager::forStage(stage());
    auto& layer = popups.layer();
    // Runs from the top down, since a removal shifts the children above it. With three children i
    // is 2, 1, 0; on an empty layer the body never runs.
    for (std::size_t i = layer.numChildren(); i-- > 0;)
        if (auto* box = dynamic_cast<view::popups::PopupBox*>(layer.childAt(i))) popups.removePopUp(*box);
}

}  // namespace vindel::startuptest
