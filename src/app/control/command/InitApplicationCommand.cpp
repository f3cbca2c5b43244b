#include "app/control/command/InitApplicationCommand.h"

#include <cctype>
#include <cmath>

#include "app/brevio/controls/QuestionWebView.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/tracker/Tracker.h"
#include "platform/ioc/Container.h"
#include "platform/runtime/NativeStage.h"
#include "platform/runtime/SoundSystem.h"

namespace vindel::control::command {

namespace {

std::string oneDecimal(double value) {
    const long tenths = std::lround(std::floor(value * 10 + 0.5));
    std::string out = std::to_string(tenths / 10);
    if (tenths % 10 != 0) out += "." + std::to_string(tenths % 10);
    return out;
}

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void InitApplicationCommand::inject(platform::ioc::Container& c) {
    model = c.find<model::Model>();
    tracker = c.find<tracker::Tracker>();
    sounds = c.find<platform::runtime::SoundSystem>();
    if (auto found = c.find<StartupFacts>()) facts = *found;
    if (auto stage = c.find<platform::runtime::NativeStage>()) nativeStage = stage.get();
}

std::string InitApplicationCommand::screenInches(int widthPx, int heightPx, int dpi) {
    if (dpi <= 0) return "0x0";
    return oneDecimal(static_cast<double>(widthPx) / dpi) + "x" + oneDecimal(static_cast<double>(heightPx) / dpi);
}

void InitApplicationCommand::execute(platform::events::Event&) {
    trackInitialData();
    brevio::controls::QuestionWebView::STAGE = nativeStage;
    if (sounds) sounds->setAudioPlaybackMode(platform::runtime::AudioPlaybackMode::Ambient);
}

void InitApplicationCommand::trackInitialData() {
    auto& t = tracker ? *tracker : tracker::Tracker::getInstance();
    const auto& caps = facts.capabilities;
    t.trackTiming(tracker::TrackTimingVO("loading", static_cast<std::uint32_t>(std::max(0, model::Constants::INIT_DURACTION)))
                      .withName("assets")
                      .withLabel("startup"));
    t.trackEvent(tracker::TrackEventVO("capabilities", "driver info").withLabel(facts.driverInfo).withValue(1));
    t.trackEvent(tracker::TrackEventVO("capabilities", lower(caps.engineName) + " version")
                     .withLabel(caps.engineVersion)
                     .withValue(1));
    t.trackEvent(tracker::TrackEventVO("capabilities", "screen dpi").withLabel(std::to_string(caps.screenDpi)).withValue(1));
    t.trackEvent(tracker::TrackEventVO("capabilities", "screen inches")
                     .withLabel(screenInches(caps.screenResolutionX, caps.screenResolutionY, caps.screenDpi))
                     .withValue(1));
}

}  // namespace vindel::control::command
