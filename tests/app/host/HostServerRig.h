/*
 * Runs an app frame from opening to removal and records what happens on the way: messages on the
 * container, ids of opened apps and uncaught errors. ServerHost builds on the loop, container,
 * model and request log of CommandHarness. A test calls open() first; settled() and pressClose()
 * then work on the frame it stored, and that pointer turns null once REMOVEVIEW is handled.
 * Fixtures prepares a folder of changed server data whose args() can be given to the constructor.
 * record() and itemsOf() convert between JSON, typed records and list items.
 */
#pragma once
// The app host over the real request commands and a real school server, on the real loop: the host
// bean on the harness's container, a bare stage on the loop's frames, and the frame's removal done
// as the view controller does it.

#include <chrono>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "CommandHarness.h"
#include "TempDir.h"
#include "app/apps/achievement/AppAchievement.h"
#include "app/apps/achievement/AppAchievementsEvent.h"
#include "app/apps/index/AppIndex.h"
#include "app/apps/index/AppIndexEvent.h"
#include "app/apps/index/NavigationButtons.h"
#include "app/apps/task/AppTask.h"
#include "app/apps/task/TaskEvents.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/business/service/vo/apps/index/IndexRecords.h"
#include "app/business/service/vo/apps/task/TaskRecords.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/business/viewer/vo/ViewerVO.h"
#include "app/error/VDLError.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/OpenAppEvent.h"
#include "app/mediator/AppMediator.h"
#include "app/model/Constants.h"
#include "app/view/App.h"
#include "app/view/apps/AppKinds.h"
#include "app/model/apps/ExternalApp.h"
#include "app/model/apps/InternalApp.h"
#include "app/view/panels/AppInteractionPanel.h"
#include "app/view/AppFrameMaker.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/Stage.h"
#include "platform/json/Mapper.h"

#include <gtest/gtest.h>

namespace vindel::testing {

using control::event::AppEvent;
using control::event::MenuEvent;
using nlohmann::json;
namespace idx = business::service::vo::apps::index;
namespace taskvo = business::service::vo::apps::task;

// What is kept of an uncaught error after its handler returns. For errors other than VDLError, id
// and callback stay empty, so a test checks callback before calling it.
struct Raised {
    std::string typeName, id, message;
    std::function<void()> callback;
};

// The fixture folder with some files replaced.
struct Fixtures {
    // Owns the copied folder, so the Fixtures object must live as long as the server reads from
    // it.
    testsupport::TempDir dir;
    explicit Fixtures(const std::map<std::string, json>& replaced = {}) {
        for (const auto& entry : std::filesystem::directory_iterator(VINDEL_FIXTURES_DIR))
            std::filesystem::copy(entry.path(), dir / entry.path().filename().string());
        // Runs after the copy, because opening the file for writing empties it and the new content
        // wins. The key is the name without its ending: "abc" replaces abc.json.
        for (const auto& [name, content] : replaced) std::ofstream(dir / (name + ".json")) << content.dump();
    }
    static json read(const std::string& name) {
        // Reads from the source folder and not from the copy, so a test can take the untouched
        // data, change it and pass it in as a replacement.
        std::ifstream in(std::filesystem::path(VINDEL_FIXTURES_DIR) / (name + ".json"));
        return json::parse(in);
    }
    std::vector<std::string> args() const { return {"--fixtures", dir.path().string()}; }
};

// The JSON has to fit T, as the mapped value is taken out directly. Meant for data written in the
// tests themselves.
template <class T>
std::shared_ptr<T> record(const json& j) {
    auto mapped = platform::json::map<T>(j);
    return std::make_shared<T>(std::move(mapped.value()));
}

// Wall-clock milliseconds since the Unix epoch. A double holds whole numbers exactly up to 2^53,
// far above today's values.
inline double epochMs() {
    return static_cast<double>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

// The host bean on the harness's container, a bare stage on the loop's frames, and the frame's
// removal done as the view controller does it.
struct ServerHost : CommandHarness {
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1024, 768, 0xFFFFFF);
    std::shared_ptr<brevio::utils::LocaleManager> locale =
        std::make_shared<brevio::utils::LocaleManager>(std::vector<std::string>{"pt_BR"});
    std::shared_ptr<mediator::AppMediator> host = std::make_shared<mediator::AppMediator>(loop);
    std::vector<std::string> bus;
    std::vector<int> opened;  // ids of the OpenAppEvents
    std::vector<Raised> raised;
    // Not owned: the stage holds the frame. Null before open() and after the removal.
    view::App* frame = nullptr;

    explicit ServerHost(std::vector<std::string> args = {}) : CommandHarness(std::move(args), 1) {
        for (const char* b : {"locale", "errors"}) locale->loadBundleFile(VINDEL_SOURCE_APP_DIR, "pt_BR", b);
        markAllConnected(true);
        view::apps::AppKinds::registerAll();
        ioc.addBean(stage);
        vindel::view::addCommandViews(ioc);
        ioc.addBean(locale);
        ioc.addBean(host);
        mediator::AppMediator::wire(ioc, host.get());
        loop.setFrameCallback([this](double s) { stage->advanceTime(s); });
        // Errors that escape a callback end up in raised instead of ending the run, so tests can
        // expect them or check that there were none.
        loop.setUncaughtErrorHandler([this](const platform::runtime::UncaughtError& e) {
            Raised r{e.typeName, {}, e.message};
            // The cast gives null for other exception types, and then just the type name and the
            // message are recorded.
            if (auto* v = dynamic_cast<const control::error::VDLError*>(e.exception)) {
                r.id = v->id;
                r.callback = v->callbackHandler;
            }
            raised.push_back(r);
        });
        for (const std::string& type : {MenuEvent::HIDE, MenuEvent::SHOW, MenuEvent::LOCK, MenuEvent::UNLOCK,
                                        AppEvent::BG_DEACTIVATE, AppEvent::BG_ACTIVATE, AppEvent::EVALUATION_CLOSED,
                                        MenuEvent::REFRESH_MODULE, MenuEvent::ANIMATE_INDICATION})
            ioc.mapHandler(this, type, [this, type](platform::events::Event&) { bus.push_back(type); });
        ioc.mapHandler(this, AppEvent::REMOVEVIEW, [this](platform::events::Event&) {
            bus.push_back(AppEvent::REMOVEVIEW);
            if (!frame) return;
            // The container is told while the frame still exists. The next line destroys it, so in
            // the reverse order the container would get a dead reference.
            ioc.viewRemoved(*frame);
            stage->removeChild(*frame, platform::display::Dispose::Yes);
            frame = nullptr;
        });
        ioc.mapHandler(this, control::event::OpenAppEvent::OPEN_APP_EVENT, [this](platform::events::Event& e) {
            auto& open = dynamic_cast<control::event::OpenAppEvent&>(e);
            // An event without an app is passed over, so opened holds the ids of real apps.
            if (const auto& app = open.app) opened.push_back(app->id);
        });
        model->apps = std::make_shared<model::AppCatalogue>();
        for (int id : {14, 17}) {
            auto external = std::make_shared<view::apps::ExternalApp>();
            external->id = id;
            (*model->apps)[id] = std::shared_ptr<view::apps::AbstractApp>(external);
        }
        model->selectedDiscipline(record<business::service::vo::navigation::DisciplinaVO>(
            {{"Navigation", {{"ChildNode", {{"Code", "MAT"}, {"Name", "Matemática"}}}}},
             {"DisciplinaSeries",
              {{{"Navigation", {{"Level", 3}, {"ChildNode", {{"Code", "MAT_N3"}}}}}},
               {{"Navigation", {{"Level", 5}, {"ChildNode", {{"Code", "MAT_N5"}}}}}}}}}));
        // The pupil's level, 4, lies between the discipline's two levels, 3 and 5, and equals
        // neither.
        model->loginData = record<business::service::vo::user::LoginResponseVO>({{"jds", {{"User", {{"LevelId", 4}}}}}});
    }
    ~ServerHost() {
        stage->removeChildren(platform::display::Dispose::Yes);
        // A static flag that an app may leave set. Cleared here so the next test starts with
        // activation events unblocked.
        model::Constants::ADD_ACTIVATE_EVENT_BLOCKED = false;
    }

    // Opens the app as the opener does and waits for the end of the zoom-in.
    template <class App>
    App& open(int id, const std::string& kind, bool fullscreen = false, bool asksAtActivation = true) {
        auto app = std::make_shared<view::apps::InternalApp>();
        app->id = id;
        app->kind = kind;
        app->fullscreen = fullscreen;
        auto made = std::make_unique<view::App>();
        made->main = app;
        made->loop = &loop;  // as the frame maker hands it over
        frame = &stage->addChild(std::move(made));
        // The frame is announced to the container after it is on the stage, at a loop boundary,
        // just as the loop's own callbacks would run.
        loop.atBoundary([&] { ioc.viewAdded(*frame); });
        EXPECT_TRUE(runUntil([&] { return frame && frame->active; }, 3000));
        // Every app here asks for its data on its first draw after the activation.
        if (asksAtActivation) EXPECT_TRUE(runUntil([&] { return busy(); }, 1000));
        // App has to be the class registered for kind. The cast result is dereferenced at once, so
        // a mismatched pair fails here.
        return *dynamic_cast<App*>(frame->main->target());
    }
    bool busy() const { return host->busy(); }
    // True once the overlay is gone and the frame accepts touches. False after 8 seconds, or when
    // the frame has been removed.
    bool settled() { return runUntil([&] { return !busy() && frame && frame->touchable(); }, 8000); }
    // Bodies of the requests whose path ends in tail, in the order of the log. "evaluation/next"
    // thus matches whatever prefix the server address adds. A request logged without a body gives
    // an empty string, so the size still counts it.
    std::vector<std::string> requestsTo(const std::string& tail) {
        std::vector<std::string> bodies;
        for (const auto& entry : log())
            if (const std::string p = entry.value("path", ""); p.size() >= tail.size() && p.compare(p.size() - tail.size(), tail.size(), tail) == 0)
                bodies.push_back(entry.value("body", ""));
        return bodies;
    }
    void pressClose() {
        loop.atBoundary([&] { frame->interaction()->btnClose->dispatchEventWith(platform::controls::ControlEvents::TRIGGERED); });
    }
};

// Copies the items into a typed vector; a null list gives an empty one. Each item must have been
// stored as exactly std::shared_ptr<T>, since any_cast throws for a pointer to a base or derived
// class.
template <class T>
std::vector<std::shared_ptr<T>> itemsOf(const std::shared_ptr<platform::controls::ListCollection>& list) {
    std::vector<std::shared_ptr<T>> out;
    if (!list) return out;
    for (std::size_t i = 0; i < list->length(); ++i) out.push_back(std::any_cast<std::shared_ptr<T>>(list->getItemAt(i)));
    return out;
}


}  // namespace vindel::testing
