/*
 * Sets up a themed stage with a running container, drives it with simulated time and touches, and
 * records the menu selections that reach the bus. Time moves only when a test advances the loop,
 * whose frame callback passes the elapsed seconds to the stage. The second half turns the fixture
 * curriculum into navigation records by sending its answers through the JSON mapper.
 */
#include "ScreensRig.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "AppResources.h"
#include "Curriculum.h"
#include "TempDir.h"
#include "app/business/service/vo/navigation/NavigationResponseVO.h"
#include "platform/display/DisplayEvents.h"
#include "platform/json/Mapper.h"

namespace vindel::screenstest {

using control::event::MenuEvent;

ScreensRig::ScreensRig(bool themed) : stage(std::make_shared<platform::display::Stage>(1024, 768, 0x9FD3F0)) {
    theme = std::make_unique<theme::Theme>(*stage);
    if (themed) {
        theme->assets = &apptest::sharedAssets();
        theme->locale = &apptest::sharedLocale();
        theme->initialize();
        // The four menu skins borrow the one theme, and the pointer has to be in place before
        // their postConstruct calls run.
        for (auto* bean : {&menusTheme.theme, &disciplineTheme.theme, &levelTheme.theme, &moduleTheme.theme}) *bean = theme.get();
        menusTheme.postConstruct();
        disciplineTheme.postConstruct();
        levelTheme.postConstruct();
        moduleTheme.postConstruct();
    }
    container.attachRoot(*stage, platform::display::DisplayEvents::ADDED, platform::display::DisplayEvents::REMOVED);
    container.start();
    for (const auto* type : {&MenuEvent::DISCIPLINESELECTED, &MenuEvent::LEVELSELECTED, &MenuEvent::MODULESELECTED})
        subs_.push_back(container.dispatcher().on(*type, [this](platform::events::Event& e) {
            if (auto* m = dynamic_cast<MenuEvent*>(&e)) {
                // The event is only borrowed during dispatch, so a copy is kept. The constructor
                // takes no extra value, which is why that is assigned separately.
                MenuEvent copy(m->type(), m->bubbles(), m->data);
                copy.extra = m->extra;
                heard.push_back(std::move(copy));
            }
        }));
    loop.setFrameCallback([this](double seconds) { stage->advanceTime(seconds); });
}

// Listeners go first, so nothing is recorded during teardown. The children are removed while the
// container is still running; left to member destruction, the container would go before the stage,
// because it is declared later.
ScreensRig::~ScreensRig() {
    subs_.clear();
    stage->removeChildren(platform::display::Dispose::Yes);
    container.shutdown();
}

bool ScreensRig::snapshot(const std::string& name) {
    // The renderer is created on the first snapshot and reused. If creation fails the result is
    // false, and the next call tries again.
    if (!renderer_) renderer_ = platform::render::Renderer::createHeadless(1024, 768);
    if (!renderer_) return false;
    return stage->snapshot(*renderer_, testsupport::testOutputDir("menuscreens") / (name + ".png"));
}

void ScreensRig::tap(platform::display::Point p) {
    stage->processTouch(0, platform::display::TouchPhase::Began, p);
    stage->processTouch(0, platform::display::TouchPhase::Ended, p);
}

// Aims at the middle of the bounds: x 100 with width 40 taps at x 120.
void ScreensRig::tapCentreOf(const platform::display::DisplayObject& o) {
    auto b = o.bounds(nullptr);
    tap({b.x + b.width / 2, b.y + b.height / 2});
}

// Moves in equal steps with 16 ms before each one. From x 0 to 80 in 8 steps the moves land on 10,
// 20 and so on up to 80, so the finger is already at the target when it lifts.
void ScreensRig::drag(platform::display::Point from, platform::display::Point to, int steps) {
    stage->processTouch(0, platform::display::TouchPhase::Began, from);
    for (int i = 1; i <= steps; ++i) {
        advanceMs(16);
        stage->processTouch(0, platform::display::TouchPhase::Moved,
                            {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    }
    stage->processTouch(0, platform::display::TouchPhase::Ended, to);
}

// ---- Fixture ------------------------------------------------------------------------------------

namespace {

// Parsed on first use and shared by later calls. An unreadable fixture makes the parse throw.
const schoolserver::Curriculum& curriculum() {
    static const schoolserver::Curriculum tree = [] {
        std::ifstream in(VINDEL_TREE_FIXTURE);
        return schoolserver::Curriculum(nlohmann::json::parse(in));
    }();
    return tree;
}

// Wraps the curriculum's answer in a response body, serialises it and parses it into the envelope
// type, so the records come from mapping rather than hand-filling. A failed parse or an absent
// list gives an empty vector.
template <typename Envelope>
auto answer(const nlohmann::json& request) {
    nlohmann::json body{{"Navigations", curriculum().navigations(request, {})}};
    auto mapped = platform::json::parse<Envelope>(body.dump());
    using Node = typename Envelope::NodeType;
    std::vector<std::shared_ptr<Node>> out;
    if (mapped && mapped->NavigationsGetter())
        for (const auto& n : *mapped->NavigationsGetter()) out.push_back(n);
    return out;
}

}  // namespace

std::vector<std::shared_ptr<nav::DisciplinaVO>> fixtureDisciplines() {
    return answer<nav::NavigationResponseDisciplineVO>({{"MinDepth", 1}, {"MaxDepth", 1}});
}

std::vector<std::shared_ptr<nav::DisciplinaSerieVO>> fixtureLevels(const std::string& code) {
    return answer<nav::NavigationResponseLevelVO>({{"Discipline", code}, {"MinDepth", 2}, {"MaxDepth", 3}});
}

std::vector<std::shared_ptr<nav::ModuloVO>> fixtureModules(const std::string& code) {
    return answer<nav::NavigationResponseModuleVO>({{"Discipline", code}, {"MinDepth", 5}, {"MaxDepth", 5}});
}

}  // namespace vindel::screenstest
