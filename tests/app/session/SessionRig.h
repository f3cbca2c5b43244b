#pragma once
// A themed headless 1024 x 768 stage on a manual clock with the question-session skin, a started
// container (Model and Theme beans, for the progress line's injection) and the scripted web view.
// The test plays the host: it sets the app's fields and calls its methods.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/apps/evaluation/AppEvaluation.h"
#include "app/business/service/vo/evaluation/GraphicItemDataVO.h"
#include "app/model/Model.h"
#include "app/theme/CommonTheme.h"
#include "app/theme/Theme.h"
#include "app/theme/apps/AppEvaluationTheme.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/Stage.h"
#include "platform/ioc/Container.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/NativeStage.h"
#include "doubles/webview/FakeWebView.h"

namespace vindel::sessiontest {

using Item = std::shared_ptr<business::service::vo::evaluation::GraphicItemDataVO>;

Item item(int id, int type, int level, int contentType = 0, int amount = 0, std::string answer = {});
std::shared_ptr<platform::controls::ListCollection> trail(std::vector<Item> items);

class SessionRig {
public:
    SessionRig();
    ~SessionRig();

    template <typename App = apps::evaluation::AppEvaluation>
    App& addApp() {
        auto& app = stage->addChild(std::make_unique<App>(&loop));
        app.setPosition(10, 57);
        app.setSize(1004, 700);
        listenTo(app);
        advanceMs(32);
        return app;
    }
    void listenTo(apps::evaluation::AppEvaluation& app);
    void advanceMs(std::int64_t ms) { loop.advance(ms, 16); }
    bool snapshot(const std::string& name);  // <build>/test-output/session/<name>.png
    void tapCentreOf(const platform::display::DisplayObject& o);
    platform::webview::FakeWebView& page() { return *platform::webview::FakeWebView::last(); }
    void pageSends(const nlohmann::json& message);
    int count(const std::string& type) const;
    platform::display::TexturePtr texture(const std::string& name) const;

    platform::runtime::NativeStage nativeStage;
    platform::runtime::ManualClock clock;
    platform::runtime::EventLoop loop{clock};
    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<theme::Theme> theme;
    theme::CommonTheme commonTheme;
    theme::apps::AppEvaluationTheme sessionTheme;
    std::shared_ptr<model::Model> model;
    platform::ioc::Container container;
    std::vector<std::string> heard;        // the app's events, in order
    std::vector<std::any> heardData;

private:
    std::unique_ptr<platform::render::Renderer> renderer_;
};

}  // namespace vindel::sessiontest
