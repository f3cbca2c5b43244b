/*
 * Builds and tears down the environment the session tests run in, and gives them short ways to act
 * as user, web page and host. The constructor wires stage, theme, container and event loop
 * together, after which time moves only when a test advances the loop. Events of an app under test
 * are collected in heard and heardData, while pageSends and tapCentreOf feed input in. The web
 * view factory and QuestionWebView::STAGE are global, so two rigs must not be alive at once.
 */
#include "SessionRig.h"

#include "AppResources.h"
#include "FakePage.h"
#include "StageTaps.h"
#include "TempDir.h"
#include "app/apps/evaluation/AppEvaluationEvent.h"
#include "app/brevio/controls/QuestionWebView.h"
#include "platform/display/AssetManager.h"
#include "platform/display/DisplayEvents.h"

namespace vindel::sessiontest {

using apps::evaluation::AppEvaluationEvent;
using business::service::vo::evaluation::GraphicItemDataVO;

Item item(int id, int type, int level, int contentType, int amount, std::string answer) {
    auto i = std::make_shared<GraphicItemDataVO>();
    i->Id = id;
    i->TypeId = type;
    i->LevelId = level;
    i->ContentTypeId = contentType;
    i->Amount = amount;
    // Without an answer the record keeps its default CorrectAnswer.
    if (!answer.empty()) i->CorrectAnswer = answer;
    return i;
}

std::shared_ptr<platform::controls::ListCollection> trail(std::vector<Item> items) {
    auto array = std::make_shared<platform::controls::Array>();
    for (auto& i : items) array->push_back(i);
    return std::make_shared<platform::controls::ListCollection>(array);
}

SessionRig::SessionRig() : stage(std::make_shared<platform::display::Stage>(1024, 768, 0x9FD3F0)) {
    platform::webview::FakeWebView::installFactory();
    brevio::controls::QuestionWebView::STAGE = &nativeStage;
    theme = std::make_shared<theme::Theme>(*stage);
    // Assets and locale must be in place before initialize(), and both skins need the theme before
    // postConstruct().
    theme->assets = &apptest::sharedAssets();
    theme->locale = &apptest::sharedLocale();
    theme->initialize();
    commonTheme.theme = theme.get();
    sessionTheme.theme = theme.get();
    sessionTheme.assetsDir = apptest::appDir() / "assets";
    commonTheme.postConstruct();
    sessionTheme.postConstruct();
    model = std::make_shared<model::Model>();
    // The beans are registered and the root attached before start(), so that controls added to the
    // stage later can be injected.
    container.addBean(model);
    container.addBean(theme);
    container.attachRoot(*stage, platform::display::DisplayEvents::ADDED, platform::display::DisplayEvents::REMOVED);
    container.start();
    loop.setFrameCallback([this](double seconds) { stage->advanceTime(seconds); });
}

SessionRig::~SessionRig() {
    // The controls go first, while the container, native stage and web view factory they may use
    // still exist.
    stage->removeChildren(platform::display::Dispose::Yes);
    container.shutdown();
    brevio::controls::QuestionWebView::STAGE = nullptr;
    platform::webview::WebView::resetFactory();
}

void SessionRig::listenTo(apps::evaluation::AppEvaluation& app) {
    for (const auto* type :
         {&AppEvaluationEvent::REQUEST_EVALUATION_EVENT, &AppEvaluationEvent::REQUEST_REVIEW_EVENT,
          &AppEvaluationEvent::CONTENT_READY_EVENT, &AppEvaluationEvent::CONFIRM_EVENT, &AppEvaluationEvent::REFRESH_DATA_EVENT,
          &AppEvaluationEvent::REQUEST_NEXTQUESTION_EVENT, &AppEvaluationEvent::ERROR_EVENT,
          &AppEvaluationEvent::TITLE_ERROR_EVENT, &AppEvaluationEvent::REDIRECT_ERROR, &AppEvaluationEvent::BACK_TO_MENU_EVENT,
          &AppEvaluationEvent::ACHIEVEMENTS_EVENT, &AppEvaluationEvent::CLOSE_READY_EVENT})
        app.addEventListener(*type, [this](platform::events::Event& e) {
            // Both vectors grow together, so heardData[i] belongs to heard[i]. The listener holds
            // this rig, which therefore has to outlive the app.
            heard.push_back(e.type());
            heardData.push_back(e.data);
        });
}

bool SessionRig::snapshot(const std::string& name) {
    // Created on first use, so tests without pictures need no renderer. If none can be created the
    // result is false, and callers may ignore it.
    if (!renderer_) renderer_ = platform::render::Renderer::createHeadless(1024, 768);
    if (!renderer_) return false;
    return stage->snapshot(*renderer_, testsupport::testOutputDir("session") / (name + ".png"));
}

void SessionRig::tapCentreOf(const platform::display::DisplayObject& o) { apptest::tapCentreOf(*stage, o); }

void SessionRig::pageSends(const nlohmann::json& message) {
    // Acts on the web view created last, so one must exist. The tests read the resulting event
    // directly after this call, without advancing the clock.
    loop.atBoundary([&] { page().navigate(webviewtest::pageLocation(message)); });
}

int SessionRig::count(const std::string& type) const {
    return static_cast<int>(std::count(heard.begin(), heard.end(), type));
}

platform::display::TexturePtr SessionRig::texture(const std::string& name) const { return theme->assets->texture(name); }

}  // namespace vindel::sessiontest
