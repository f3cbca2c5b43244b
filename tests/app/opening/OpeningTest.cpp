// Carrying out open orders and opening apps: what is opened, with what, and what stays behind.
// The runtime's URL navigation and install check are recorded; desktop launches start a real
// process that writes its arguments to a file.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>
#include <utility>
#include <sstream>

#include <nlohmann/json.hpp>

#include "CommandHarness.h"
#include "TempDir.h"
#include "app/brevio/utils/Information.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/business/service/vo/navigation/DisciplinaSerieEixoVO.h"
#include "app/business/service/vo/navigation/DisciplinaSerieVO.h"
#include "app/business/service/vo/navigation/HabilidadeVO.h"
#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/business/service/vo/navigation/NavigationVO.h"
#include "app/business/service/vo/user/AuthorizationResponseVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/business/service/vo/user/UserVO.h"
#include "app/control/util/DeviceServices.h"
#include "app/control/command/OpenAppCommand.h"
#include "app/control/command/OpenContentCommand.h"
#include "app/control/command/OpenVindelQuilloCommand.h"
#include "app/error/VDLError.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/OpenAppEvent.h"
#include "app/control/event/OpenContentEvent.h"
#include "app/control/event/OpenVindelLumetEvent.h"
#include "app/control/event/OpenVindelQuilloEvent.h"
#include "app/control/event/RequestContentURLEvent.h"
#include "app/mediator/ViewManager.h"
#include "app/model/Constants.h"
#include "app/view/App.h"
#include "app/view/AppFrameMaker.h"
#include "app/model/apps/ExternalApp.h"
#include "app/model/apps/InternalApp.h"
#include "platform/crypto/Base64.h"
#include "platform/runtime/UrlOpener.h"

namespace vindel::testing {
namespace {

namespace nav = business::service::vo::navigation;
using brevio::utils::Information;
using control::command::OpenAppCommand;
using control::command::OpenContentCommand;
using control::event::OpenContentEvent;
using model::Constants;
using VDLError = vindel::control::error::VDLError;

// The address is relative by default. Tests that need a full web address, a link or an app
// description put their own over it.
std::shared_ptr<nav::ConteudoVO> content(int media, int type, int level = 5) {
    auto c = std::make_shared<nav::ConteudoVO>();
    c->MediaType = media;
    c->ContentType = type;
    // Expected again as the description of app 7 when the content viewer opens.
    c->MediaName = "Frações no dia a dia";
    c->URL = "media/fracoes.pdf";
    c->Navigation = std::make_shared<nav::NavigationVO>();
    c->Navigation->Level = level;
    return c;
}

// Serves the level, axis, skill and module types alike: each keeps its name in
// Navigation->ChildNode, so both records have to be created before the name can be set.
template <class T>
std::shared_ptr<T> named(std::string name) {
    auto n = std::make_shared<T>();
    n->Navigation = std::make_shared<nav::NavigationVO>();
    n->Navigation->ChildNode = std::make_shared<nav::NodeVO>();
    n->Navigation->ChildNode->Name = std::move(name);
    return n;
}

// popup decides how the opened frame is announced: app 7 is built with true and ends in
// "add_popup", app 1 with false and ends in "add_view".
std::shared_ptr<view::apps::AbstractApp> internal(int id, std::string title, bool popup = false) {
    auto a = std::make_shared<view::apps::InternalApp>();
    a->id = id;
    a->title = std::move(title);
    a->popup = popup;
    return std::shared_ptr<view::apps::AbstractApp>(a);
}

std::shared_ptr<view::apps::AbstractApp> external(int id, std::string title) {
    auto a = std::make_shared<view::apps::ExternalApp>();
    a->id = id;
    a->title = std::move(title);
    a->scheme = "app" + std::to_string(id) + "://";
    a->androidPath = "/data/app/br.com.app" + std::to_string(id);
    a->androidDownload = "https://store.example/app" + std::to_string(id);
    a->windowsPath = "bin/app" + std::to_string(id) + ".sh";
    return std::shared_ptr<view::apps::AbstractApp>(a);
}

// The opening commands on the harness's container, the runtime recorded.
// The menu's re-check as the command reaches it: counts the armings.
struct CountedRecheck : control::command::EvaluationRecheck {
    // Only addActiveEvent is counted. The other two notices have empty bodies, so no re-check runs
    // here.
    int armed = 0;
    void addActiveEvent() override { ++armed; }
    void outsideEvaluationEnded() override {}
    void checkEvaluation() override {}
};

// Replaces the device functions for opening addresses and finding files with recorders, and
// listens on the bus for what the commands announce. Tests then compare whole lists, so an opening
// that happens twice fails as surely as one that is absent. Starting a process is left to the real
// device services.
struct OpeningRig : CommandHarness {
    std::vector<std::string> urls;
    std::vector<int> openedApps;   // OpenAppEvent ids, in order
    std::vector<std::string> bus;  // other notices
    // The paths for which the install check answers yes; empty means that no app is on the device.
    std::vector<std::string> installed;
    std::shared_ptr<brevio::utils::LocaleManager> locale =
        std::make_shared<brevio::utils::LocaleManager>(std::vector<std::string>{"pt_BR"});
    // The listeners write into the lists above. Members are destroyed in reverse order, so the
    // subscriptions go before those lists do.
    std::vector<platform::events::Subscription> subs;
    // Keeps the handed-over frames alive; the pointer from lastFrame is valid only as long as its
    // entry here.
    std::vector<std::unique_ptr<platform::display::DisplayObject>> frames;
    std::shared_ptr<CountedRecheck> recheck = std::make_shared<CountedRecheck>();
    std::shared_ptr<control::util::DeviceServices> devices = control::util::DeviceServices::system(&loop);

    OpeningRig() {
        for (const char* b : {"locale", "errors"}) locale->loadBundleFile(VINDEL_SOURCE_APP_DIR, "pt_BR", b);
        ioc.addBean(locale);
        ioc.addBean(std::shared_ptr<control::command::AppFrames>(std::make_shared<view::AppFrameMaker>(ioc)));
        markAllConnected(true);
        ioc.addBean(devices);
        devices->openUrl = [this](std::string_view u, const std::vector<std::string>&) {
            urls.emplace_back(u);
            return true;
        };
        // The list is searched at the moment of the call, so a test may fill or change installed
        // after the rig is built, even between two launches.
        devices->fileExists = [this](const std::string& p) {
            return std::find(installed.begin(), installed.end(), p) != installed.end();
        };
        ioc.addBean(std::shared_ptr<control::command::EvaluationRecheck>(recheck));
        // A new catalogue for each rig: tests erase entries and rewrite paths and store pages, and
        // this keeps such changes from reaching the next test.
        model->apps = std::make_shared<model::AppCatalogue>();
        for (int id : {1, 7}) (*model->apps)[id] = internal(id, "App " + std::to_string(id), id == 7);
        for (int id : {8, 9, 14, 17}) (*model->apps)[id] = external(id, "Externo " + std::to_string(id));
        // This local reference hides the member of the same name, which is why the listeners below
        // write to this->bus.
        auto& bus = ioc.dispatcher();
        // Records the request to open an app whether or not OpenAppCommand is mapped, so tests of
        // the content orders can see which app was chosen without opening it. A request without an
        // app is recorded as 0.
        subs.push_back(bus.on(control::event::OpenAppEvent::OPEN_APP_EVENT, [this](platform::events::Event& e) {
            auto app = static_cast<control::event::OpenAppEvent&>(e).app;
            openedApps.push_back(app ? app->id : 0);
        }));
        for (const auto* t : {&control::event::MenuEvent::REMOVE_TIMEOUT, &control::event::OpenVindelLumetEvent::ID,
                              &control::event::OpenVindelQuilloEvent::ID})
            subs.push_back(bus.on(*t, [this](platform::events::Event& e) { this->bus.push_back(e.type()); }));
        for (const auto* t : {&control::event::AppEvent::ADDVIEW, &control::event::AppEvent::ADDPOPUP})
            subs.push_back(bus.on(*t, [this](platform::events::Event& e) {
                this->bus.push_back(e.type());
                // std::any holds only copyable values, so the handoff is a copyable handle around
                // a frame that has a single owner. Moving out of it makes the rig that owner; a
                // payload of another type would throw here.
                auto handoff = std::any_cast<mediator::ViewHandoff>(e.data);
                frames.push_back(std::move(*handoff));
            }));
    }
    // These are static and outlive the rig. The Android version is not reset here, so each test
    // that sets it resets it too.
    ~OpeningRig() {
        Information::resetOverrides();
        Constants::ADD_ACTIVATE_EVENT_BLOCKED = false;
        Constants::OFFLINE = false;
    }
    // Maps the address request and the six kinds of order to the same command. OpenAppCommand is
    // left out: with this mapping alone an order ends at the recorded app id, and tests that want
    // the app really opened map it themselves.
    void mapOpening() {
        ioc.mapCommand<OpenContentCommand>(control::event::RequestContentURLEvent::ID);
        for (const auto* t : {&OpenContentEvent::OPEN_CONTENT_EVENT, &OpenContentEvent::OPEN_CONTENT_DOC_EVENT,
                              &OpenContentEvent::OPEN_CONTENT_LINK, &OpenContentEvent::OPEN_CONTENT_EVALUATION_EVENT,
                              &OpenContentEvent::OPEN_CONTENT_MULTIMEDIA_EVENT, &OpenContentEvent::OPEN_CONTENT_YOUTUBE_EVENT})
            ioc.mapCommand<OpenContentCommand>(*t);
    }
    // Dispatches on the bus; answers the message of an error that escaped.
    std::string dispatch(platform::events::Event& e) {
        try {
            ioc.dispatcher().dispatchEvent(e);
        } catch (const VDLError& err) {
            // Joins id and message, as in "10|" followed by the text, so one comparison covers
            // both. An empty answer means no VDLError escaped; exceptions of other types pass
            // through and fail the test.
            return err.id + "|" + err.message;
        }
        return {};
    }
    // Null when no frame was handed over, and also when the last one is not an App.
    view::App* lastFrame() const { return frames.empty() ? nullptr : dynamic_cast<view::App*>(frames.back().get()); }
};

// An order as it arrives and what must follow from it: the ids of the apps asked for and the one
// address sent out. Either may be empty.
struct OrderCase {
    const char* name;
    const char* platform;
    std::string type;
    int mode, media;
    bool pdf;  // the HTML view shows PDF
    std::vector<int> apps;
    std::string url;  // what the runtime was asked to open ("" none)
};

// The address is worked out by the content's urlPath() when the test runs, so the table can hold
// only a mark for it.
const std::string kPath = "{path}";  // the content's own address, filled in by the test
// Read the rows as exceptions to the mode. An image goes to app 14 although mode 1 asks for an
// intent, and YouTube on Android goes out as an intent although the mode is 0. A document in mode
// 3 opens in app 7 if the HTML view shows PDF and in app 14 if it does not.
const OrderCase kOrders[] = {
    {"ImageAlwaysInTheViewer", "AND 4.4", OpenContentEvent::OPEN_CONTENT_EVENT, 1, 20, true, {14}, ""},
    {"AndroidVideoIntent", "AND 4.4", OpenContentEvent::OPEN_CONTENT_EVENT, 1, 19, true, {},
     kPath + "#Intent;action=android.intent.action.VIEW;type=video/*;end"},
    {"VideoInTheContentViewer", "LNX 6", OpenContentEvent::OPEN_CONTENT_EVENT, 3, 19, true, {7}, ""},
    {"DocumentInTheBrowser", "LNX 6", OpenContentEvent::OPEN_CONTENT_DOC_EVENT, 2, 23, true, {}, kPath},
    {"DocumentPdfShown", "LNX 6", OpenContentEvent::OPEN_CONTENT_DOC_EVENT, 3, 23, true, {7}, ""},
    {"DocumentPdfNotShown", "LNX 6", OpenContentEvent::OPEN_CONTENT_DOC_EVENT, 3, 23, false, {14}, ""},
    {"LinkInTheViewer", "LNX 6", OpenContentEvent::OPEN_CONTENT_LINK, 0, 22, true, {14}, ""},
    {"LinkInTheBrowser", "LNX 6", OpenContentEvent::OPEN_CONTENT_LINK, 2, 22, true, {}, kPath},
    {"YoutubeOnAndroidAlwaysTheSitesApp", "AND 4.4", OpenContentEvent::OPEN_CONTENT_YOUTUBE_EVENT, 0, 27, true, {},
     kPath + "#Intent;package=br.com.app9;action=android.intent.action.VIEW;B.force_fullscreen=true;end"},
    {"YoutubeOnDesktopInTheContentViewer", "LNX 6", OpenContentEvent::OPEN_CONTENT_YOUTUBE_EVENT, 3, 27, true, {7}, ""},
};

class OpenOrders : public ::testing::TestWithParam<OrderCase> {};

TEST_P(OpenOrders, OpenWhatTheTypeModeAndPlatformSay) {
    const OrderCase& c = GetParam();
    Information::setPlatformText(c.platform);
    OpeningRig h;
    h.mapOpening();
    // The YouTube row's intent names the package of the second path, app 9.
    h.installed = {"/data/app/br.com.app8", "/data/app/br.com.app9"};
    // Captured by reference, which works because the test parameter outlives the rig.
    h.devices->htmlViewShowsPdf = [&] { return c.pdf; };
    auto item = content(c.media, c.media);
    item->URL = "https://conteudo.example/media/fracoes.pdf";  // what leaves the app is a web address
    h.model->selectedContent(item);
    std::string url = c.url;
    // Puts the content's address in place of the mark and leaves what follows, so
    // "{path}#Intent;..." becomes the address with the intent part behind it. Rows without the
    // mark stay as written.
    if (auto at = url.find(kPath); at != std::string::npos) url.replace(at, kPath.size(), item->urlPath());
    OpenContentEvent order(c.type, c.mode, false, false, {5, 6});
    EXPECT_EQ(h.dispatch(order), "");
    EXPECT_EQ(h.openedApps, c.apps);
    EXPECT_EQ(h.urls, url.empty() ? std::vector<std::string>{} : std::vector<std::string>{url});
}

INSTANTIATE_TEST_SUITE_P(Orders, OpenOrders, ::testing::ValuesIn(kOrders),
                         [](const auto& info) { return std::string(info.param.name); });

// Mode 0 leads to app 14, mode -1 to app 17 and mode 2 to app 1. The first two also mark the
// menu's content viewer as opened and arm the re-check once. Blocking follows in all three modes.
TEST(OpenContent, AnEvaluationArmsTheRecheckBeforeBlockingIt) {
    Information::setPlatformText("LNX 6");
    for (int mode : {0, -1, 2}) {
        SCOPED_TRACE(mode);
        OpeningRig h;
        h.mapOpening();
        h.model->selectedContent(content(24, 29));
        OpenContentEvent order(OpenContentEvent::OPEN_CONTENT_EVALUATION_EVENT, mode);
        EXPECT_EQ(h.dispatch(order), "");
        const int expected = mode == 0 ? 14 : mode == -1 ? 17 : 1;
        EXPECT_EQ(h.openedApps, std::vector<int>{expected});
        EXPECT_EQ(h.model->menuContentViewerOpened, mode != 2);
        // Exactly one arming is expected, so arming twice would fail as well.
        EXPECT_EQ(h.recheck->armed, mode != 2 ? 1 : 0);
        EXPECT_TRUE(Constants::ADD_ACTIVATE_EVENT_BLOCKED);
        Constants::ADD_ACTIVATE_EVENT_BLOCKED = false;
    }
}

TEST(OpenContent, FailuresCarryTheOrdersCallbackAndTheAddressRequestAnswersTheUrl) {
    Information::setPlatformText("AND 4.4");
    OpeningRig h;
    h.mapOpening();
    auto app = content(26, 26);
    // For media 26 the URL field holds a JSON description of an app, not an address. This one
    // gives a scheme but neither an install path nor a store page, so the command has nothing to
    // open.
    app->URL = R"({"scheme":"cm://"})";  // neither installed nor downloadable
    h.model->selectedContent(app);
    bool called = false;
    OpenContentEvent order(OpenContentEvent::OPEN_CONTENT_MULTIMEDIA_EVENT, 1, false, false, {}, [&] { called = true; });
    try {
        // Goes to the dispatcher directly because dispatch() keeps only the error's id and
        // message, and this test needs its callback.
        h.ioc.dispatcher().dispatchEvent(order);
        FAIL() << "no error";
    } catch (const VDLError& e) {
        EXPECT_EQ(e.id, "OpenContent");
        EXPECT_EQ(e.message, OpenContentCommand::NO_MULTIMEDIA_DOWNLOAD_MESSAGE);
        ASSERT_TRUE(e.callbackHandler);
        e.callbackHandler();
        EXPECT_TRUE(called);
    }

    // No content selected: error 10, raised unchanged; with one, its address.
    h.model->selectedContent(nullptr);
    // Built without a responder: the failure has to come back as a thrown error.
    control::event::RequestContentURLEvent none;
    EXPECT_EQ(h.dispatch(none), "10|" + OpenContentCommand::NO_CONTENT_MESSAGE);
    auto doc = content(23, 23);
    h.model->selectedContent(doc);
    auto answers = std::make_shared<Answers>();
    // The answer is given during the dispatch itself, so it can be checked right after without
    // running the loop.
    control::event::RequestContentURLEvent ask(h.responder(answers));
    EXPECT_EQ(h.dispatch(ask), "");
    ASSERT_EQ(answers->results.size(), 1u);
    EXPECT_EQ(business::service::answerValue<std::string>(answers->results[0]), doc->urlPath());
}

TEST(OpenApp, InternalAppsGetTheirFrameTextsAndAreHandedToTheViewLayer) {
    Information::setPlatformText("LNX 6");
    OpeningRig h;
    // Unlike mapOpening, this maps the command that really opens the app, so a frame is built and
    // handed over.
    h.ioc.mapCommand<OpenAppCommand>(control::event::OpenAppEvent::OPEN_APP_EVENT);
    h.model->selectedLevel(named<nav::DisciplinaSerieVO>("3º ano"));
    h.model->selectedAxis(named<nav::DisciplinaSerieEixoVO>("Números"));
    h.model->selectedSkill(named<nav::HabilidadeVO>("Somar e subtrair frações"));           // 24 characters
    h.model->selectedModule(named<nav::ModuloVO>("Frações equivalentes na reta numérica"));  // 37 characters
    bool called = false;
    control::event::OpenAppEvent open1((*h.model->apps)[1], {40, 50}, [&] { called = true; });
    EXPECT_EQ(h.dispatch(open1), "");
    ASSERT_EQ(h.bus, std::vector<std::string>{"add_view"});
    auto app1 = view::apps::appAs<view::apps::InternalApp>((*h.model->apps)[1]);
    // The parts are joined in the order level, axis, skill, module. The skill's 24 characters stay
    // whole but still get "...", while the module's 37 are cut to the first 30, ending in "reta
    // n", before the dots.
    EXPECT_EQ(app1->description, h.model->selectedLevel()->Nome().value_or("") +
                                     " > Números > Somar e subtrair frações... > Frações equivalentes na reta n...");
    auto* frame = h.lastFrame();
    ASSERT_NE(frame, nullptr);
    // Compares pointers: the frame must hold the catalogue's own descriptor and not a copy, so the
    // description written to it is the one just checked.
    EXPECT_EQ(frame->main, app1);
    ASSERT_TRUE(frame->animationStartPoint);
    EXPECT_EQ(frame->animationStartPoint->x, 40);
    // The opener's callback travels from the event into the frame; calling it is the way to
    // recognise it.
    frame->errorCallbackHandler();
    EXPECT_TRUE(called);

    // The content viewer: a popup app, titled by the media type, described by the content.
    h.model->selectedContent(content(28, 28));
    // Opened with neither a start point nor a callback, so both can be left out.
    control::event::OpenAppEvent open7((*h.model->apps)[7]);
    EXPECT_EQ(h.dispatch(open7), "");
    EXPECT_EQ(h.bus.back(), "add_popup");
    auto app7 = (*h.model->apps)[7];
    // The catalogue's own title, "App 7", has been overwritten. Media type 28 ends at the default
    // viewer title.
    EXPECT_EQ(app7->title, h.locale->getString("locale", "contentviewer_title_default"));
    EXPECT_EQ(app7->description, "Frações no dia a dia");
    const auto labels = h.analytics->hits;
    ASSERT_GE(labels.size(), 2u);
    EXPECT_EQ(labels.back().category, "app interno");
    // The label equals the new title, so the hit is recorded after the title has been replaced.
    EXPECT_EQ(labels.back().label, app7->title);

    // A missing selection ends as "OpenContent" with the opener's callback.
    h.model->selectedContent(nullptr);
    control::event::OpenAppEvent broken((*h.model->apps)[7], {}, [] {});
    // The first 12 characters are the id "OpenContent" and the separator; the message after them
    // is left open.
    EXPECT_EQ(h.dispatch(broken).substr(0, 12), "OpenContent|");
}

// Texts of 20 characters stay as they are, 25 stay whole but gain "...", and beyond 30 the text is
// cut to 30 before the dots.
TEST(OpenApp, NamesAreShortenedByCharacters) {
    EXPECT_EQ(OpenAppCommand::shortened(std::string(20, 'a')), std::string(20, 'a'));
    EXPECT_EQ(OpenAppCommand::shortened(std::string(25, 'b')), std::string(25, 'b') + "...");
    EXPECT_EQ(OpenAppCommand::shortened(std::string(40, 'c')), std::string(30, 'c') + "...");
    // "ção" has 3 characters but takes 5 bytes in UTF-8. With 27 more letters the result has 30
    // characters; counting bytes would leave only 25 and could split a letter in two.
    EXPECT_EQ(OpenAppCommand::shortened("ção" + std::string(30, 'd')), "ção" + std::string(27, 'd') + "...");
}

// An empty result means refused. "bin/../../etc/x" begins inside the installation but climbs out
// of it, so looking at the start of the path is not enough. An absolute path needs its own
// refusal, because joining it to a directory with std::filesystem drops the directory.
TEST(OpenApp, AConfiguredExecutableNeverLeavesTheInstallation) {
    const std::filesystem::path dir = "/opt/vindel";
    EXPECT_EQ(OpenAppCommand::resolveExecutable(dir, "bin/lumet"), "/opt/vindel/bin/lumet");
    for (const char* bad : {"", "../bin/sh", "bin/../../etc/x", "/usr/bin/env"})
        EXPECT_TRUE(OpenAppCommand::resolveExecutable(dir, bad).empty()) << bad;
}

// A desktop launch: the real process receives the Base64 launch record and the app kind.
struct DesktopLaunch : OpeningRig {
    testsupport::TempDir dir;
    // Initialised from dir, so it has to be declared after it.
    std::filesystem::path argsFile = dir / "args.txt";
    DesktopLaunch() {
        Information::setPlatformText("LNX 6");
        ioc.mapCommand<OpenAppCommand>(control::event::OpenAppEvent::OPEN_APP_EVENT);
        std::filesystem::create_directories(dir / "bin");
        const auto script = dir / "bin/app14.sh";
        // The script writes each argument on a line of its own. The stream is a temporary that
        // closes at the end of this statement, so the script is complete before it is started.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << argsFile.string() << "'\n";
        // A newly written file has no execute permission and could not be started without this.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        // Makes the temporary folder the installation, so app 14's path "bin/app14.sh" leads to
        // the script above. It is the only app with a program there.
        devices->installDirectory = [this] { return dir.path(); };
        model->loginData = std::make_shared<business::service::vo::user::LoginResponseVO>();
        // Two different tokens are set so that the records can be told apart: the practice record
        // carries this one, the viewer record the session token below.
        model->loginData->tka = "content-token";
        model->loginData->jds = std::make_shared<business::service::vo::user::AuthorizationResponseVO>();
        model->loginData->jds->User = std::make_shared<business::service::vo::user::UserVO>();
        Constants::TOKEN = "session-token";
    }
    // The process runs on its own, so this waits for its file, at most 200 times 10 ms, or two
    // seconds. If the file never appears the list is empty, and the callers' check for two
    // arguments stops the test before an index is used.
    std::vector<std::string> arguments() {
        for (int i = 0; i < 200 && !std::filesystem::exists(argsFile); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(argsFile);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
};

TEST(DesktopLaunchTest, TheViewerGetsTheContentRecordAndThePracticeTypeIsSentOnce) {
    DesktopLaunch h;
    h.model->selectedContent(content(23, 23));
    control::event::OpenAppEvent open((*h.model->apps)[14]);
    int ended = 0;
    open.endedHandler = [&] { ++ended; };
    EXPECT_EQ(h.dispatch(open), "");
    EXPECT_FALSE(open.startFailed);
    // The program's end is reported through the loop, which must therefore run here. Once it has
    // ended, its file is complete and can be read.
    ASSERT_TRUE(h.runUntil([&] { return ended == 1; }, 5000)) << "the program's end is reported";
    auto args = h.arguments();
    // The script prints a line for each argument, so a line break inside the Base64 text would
    // show up as a third entry.
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[1], "VIEWER");
    EXPECT_EQ(args[0].find('\n'), std::string::npos);
    // Undoes the packing: Base64 to text, then text to JSON.
    auto record = nlohmann::json::parse(*platform::crypto::base64DecodeText(args[0]));
    EXPECT_EQ(record["ViewerMode"], "CONTENT");
    EXPECT_EQ(record["ContentTypeId"], 23);
    // The record carries the content's address just as it is stored, still relative.
    EXPECT_EQ(record["Url"], "media/fracoes.pdf");
    EXPECT_EQ(record["Token"], "session-token");
    EXPECT_TRUE(record.contains("AuthUrl"));
    ASSERT_FALSE(h.analytics->hits.empty());
    EXPECT_EQ(h.analytics->hits.back().category, "app externo");

    // A pending practice launch goes out as the practice record with "QUILLO", then is cleared.
    std::filesystem::remove(h.argsFile);
    // A value other than 0 marks a practice launch as pending. The event and app are the same as
    // before, so this field alone turns "VIEWER" into "QUILLO".
    h.model->vindelQuilloType = 1;
    h.model->quilloData = "cGF5bG9hZA==";
    EXPECT_EQ(h.dispatch(open), "");
    args = h.arguments();
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[1], "QUILLO");
    record = nlohmann::json::parse(*platform::crypto::base64DecodeText(args[0]));
    EXPECT_EQ(record["dat"], "cGF5bG9hZA==");
    EXPECT_EQ(record["tka"], "content-token");
    EXPECT_EQ(record["dsk"], true);
    EXPECT_EQ(record["lock"], true);
    // Back to 0, so the practice goes out once and the next launch of app 14 is a viewer launch
    // again.
    EXPECT_EQ(h.model->vindelQuilloType, 0);
}

TEST(DesktopLaunchTest, AnExecutableThatCannotStartShowsTheNativeProcessAlertInsteadOfAnError) {
    DesktopLaunch h;
    h.model->selectedContent(content(23, 23));
    h.model->vindelQuilloType = 1;
    // The cast shares the object in the catalogue, so changing the path here changes what the
    // launch below uses.
    auto app = view::apps::appAs<view::apps::ExternalApp>((*h.model->apps)[14]);
    // Two ways of not starting: a file that does not exist inside the installation, and a path
    // that leads out of it. Both end in the same way for the caller.
    for (const char* path : {"bin/missing.sh", "../escape.sh"}) {
        app->windowsPath = path;
        control::event::OpenAppEvent open((*h.model->apps)[14]);
        EXPECT_EQ(h.dispatch(open), "") << path;
        // No error escapes, so this field is how the sender learns that no program is running and
        // that no end will be reported.
        EXPECT_TRUE(open.startFailed) << "the sender waits for no window";
        EXPECT_EQ(h.bus.back(), "remove_timeout");
        EXPECT_EQ(h.model->vindelQuilloType, 0);
    }
    // The script leaves this file whenever it runs, so its absence shows that neither attempt
    // started it.
    EXPECT_FALSE(std::filesystem::exists(h.argsFile));
}

// Launches that fail before any process starts: the practice launch set for them goes with them, so
// the next launch is the viewer launch it was asked to be, not a practice with stale data.
struct EarlyFailure {
    const char* name;
    // An empty answer would mean the launch succeeded, which the test rejects before checking
    // anything else.
    std::function<std::string(DesktopLaunch&)> launch;  // answers the escaped error
};

TEST(DesktopLaunchTest, ALaunchThatFailsEarlyLeavesNoPracticeLaunchForTheNext) {
    const EarlyFailure failures[] = {
        {"NoDescriptor",
         [](DesktopLaunch& h) {
             control::event::OpenAppEvent open{nullptr};
             return h.dispatch(open);
         }},
        {"NoSession",
         [](DesktopLaunch& h) {
             // The session is taken away for this launch only and put back afterwards, since the
             // same rig must then make a successful one.
             auto session = std::exchange(h.model->loginData, nullptr);
             control::event::OpenAppEvent open((*h.model->apps)[14]);
             auto error = h.dispatch(open);
             h.model->loginData = session;
             return error;
         }},
        {"ViewerMissingFromTheCatalogue",
         [](DesktopLaunch& h) {
             auto viewer = (*h.model->apps)[14];
             h.model->apps->erase(14);
             // This case goes in through a content order, so the failure comes while app 14 is
             // being looked up, before there is an app to launch.
             OpenContentEvent order(OpenContentEvent::OPEN_CONTENT_DOC_EVENT, OpenContentEvent::TYPE_VIEWER);
             auto error = h.dispatch(order);
             (*h.model->apps)[14] = viewer;
             return error;
         }},
        {"PracticeAppNeitherInstalledNorInTheStoreOnAndroid",
         [](DesktopLaunch& h) {
             // Switches to Android for this launch only. The installed list is empty and the store
             // page is cleared below, so nothing is left to open. The desktop platform must be
             // back before the launch that follows.
             Information::setPlatformText("AND 4.4.2");
             Constants::ANDROID_VERSION = "4.4.2";
             view::apps::appAs<view::apps::ExternalApp>((*h.model->apps)[17])->androidDownload.clear();
             control::event::OpenAppEvent open((*h.model->apps)[17]);
             auto error = h.dispatch(open);
             Information::setPlatformText("LNX 6");
             Constants::ANDROID_VERSION.reset();
             return error;
         }},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        DesktopLaunch h;
        h.mapOpening();
        h.ioc.mapCommand<control::command::OpenVindelQuilloCommand>(control::event::OpenVindelQuilloEvent::ID);
        h.model->selectedContent(content(23, 23));
        // These three fields together make up a pending practice. A failed launch has to clear
        // them all, not just the type.
        h.model->vindelQuilloType = 1;
        h.model->isVindelQuilloPractice = true;
        h.model->quilloData = "cGF5bG9hZA==";
        // A case that did not fail would make the checks after it meaningless.
        EXPECT_NE(failure.launch(h), "") << "the launch failed";
        EXPECT_EQ(h.model->vindelQuilloType, 0);
        EXPECT_FALSE(h.model->isVindelQuilloPractice);
        EXPECT_FALSE(h.model->quilloData.has_value());

        // The real proof: a normal launch in the same rig must send the viewer record. With the
        // type still set it would go out as "QUILLO" with the old data.
        control::event::OpenAppEvent open((*h.model->apps)[14]);
        EXPECT_EQ(h.dispatch(open), "");
        const auto args = h.arguments();
        ASSERT_EQ(args.size(), 2u);
        EXPECT_EQ(args[1], "VIEWER");
        EXPECT_EQ(nlohmann::json::parse(*platform::crypto::base64DecodeText(args[0]))["ViewerMode"], "CONTENT");
    }
}

TEST(MobileLaunch, AndroidSendsTheViewerItsBlockAndFallsBackToTheWebVersionOnOldSystems) {
    Information::setPlatformText("AND 4.0.4");
    OpeningRig h;
    h.ioc.mapCommand<OpenAppCommand>(control::event::OpenAppEvent::OPEN_APP_EVENT);
    h.ioc.mapCommand<control::command::OpenVindelLumetCommand>(control::event::OpenVindelLumetEvent::ID);
    Constants::ANDROID_VERSION = "4.0.4";
    Constants::ENDPOINT = "https://api.vindel.app/";
    h.model->selectedContent(content(19, 19));
    control::event::OpenAppEvent open((*h.model->apps)[14]);
    EXPECT_EQ(h.dispatch(open), "");
    // The old system leads to the separate web launch event, and no other watched notice is sent.
    EXPECT_EQ(h.bus, std::vector<std::string>{"VDL.OPEN.LUMET"});
    ASSERT_EQ(h.urls.size(), 1u);
    // Comparing at position 0 tests the start of the address. The "api" part of ENDPOINT is
    // replaced by "lumet", and the slash that closes ENDPOINT stays, hence the double slash before
    // the query.
    EXPECT_EQ(h.urls[0].rfind("https://lumet.vindel.app//?", 0), 0u) << h.urls[0];
    EXPECT_EQ(h.urls[0].find('='), std::string::npos);  // the block's padding is percent-encoded
    ASSERT_FALSE(h.analytics->hits.empty());
    // The web version has its own category, next to "app interno" and "app externo" for the other
    // ways of opening.
    EXPECT_EQ(h.analytics->hits.back().category, "app browser");

    Constants::ANDROID_VERSION = "4.1.0";
    // The newer version and the installed path together lead to the app: the same event now opens
    // the app's own scheme instead of the web address.
    h.installed = {"/data/app/br.com.app14"};
    EXPECT_EQ(h.dispatch(open), "");
    EXPECT_EQ(h.urls.back().rfind("app14://", 0), 0u);
    // The rig's destructor leaves this value alone, and later tests would otherwise run with
    // version 4.1.0.
    Constants::ANDROID_VERSION.reset();
}

TEST(MobileLaunch, ThePracticeQueryEncodesEveryValue) {
    Information::setPlatformText("AND 4.3.1");
    OpeningRig h;
    h.ioc.mapCommand<control::command::OpenVindelQuilloCommand>(control::event::OpenVindelQuilloEvent::ID);
    Constants::ANDROID_VERSION = "4.3.1";
    Constants::ENDPOINT = "https://api.vindel.app";
    // The plus, slash and equals sign all occur in Base64 and have a meaning of their own in an
    // address. Encoded, "a+b/c=" becomes "a%2Bb%2Fc%3D"; a bare plus could be read back as a
    // space.
    Constants::TOKEN = "a+b/c=";
    h.model->quilloData = "x+y/z==";
    h.model->vindelQuilloType = 4;
    control::event::OpenVindelQuilloEvent launch(control::event::OpenVindelQuilloEvent::ID,
                                                  view::apps::appAs<view::apps::ExternalApp>((*h.model->apps)[17]));
    EXPECT_EQ(h.dispatch(launch), "");
    ASSERT_EQ(h.urls.size(), 1u);
    const std::string& url = h.urls[0];
    // ENDPOINT has no closing slash in this test, so a single one stands before the fragment.
    EXPECT_EQ(url.rfind("https://quillo.vindel.app/#/main/module/question?", 0), 0u) << url;
    EXPECT_NE(url.find("tk=a%2Bb%2Fc%3D"), std::string::npos);
    EXPECT_NE(url.find("dat=x%2By%2Fz%3D%3D"), std::string::npos);
    EXPECT_NE(url.find("l=true"), std::string::npos);
    EXPECT_NE(url.find("ver=4.0.0"), std::string::npos);
    EXPECT_NE(url.find("prt=false"), std::string::npos);
    EXPECT_NE(url.find("acs=brcomkorvelvindel"), std::string::npos);
    // As on the desktop, the pending practice is used up by its launch.
    EXPECT_EQ(h.model->vindelQuilloType, 0);

    // With requests refused nothing starts.
    h.urls.clear();
    h.model->allowRequests = false;
    EXPECT_EQ(h.dispatch(launch), "");
    // The condition never holds, so the loop runs for the full 50 ms and gives a delayed opening
    // the time to show itself.
    h.runUntil([] { return false; }, 50);
    EXPECT_TRUE(h.urls.empty());
    Constants::ANDROID_VERSION.reset();
    Constants::TOKEN.clear();
}

// What may leave the app on each branch. The recorded opener checks the schemes it is handed as
// the system's opener does, so a scheme let through by the command but not passed on is caught too.
enum class Opening { MissingApp, CmContent, ContentLink };
// One address tried on one branch. A filled opened field is the exact address that must go out; an
// empty one means the link must be refused and nothing opened.
struct MobileLinkCase {
    const char* name;
    const char* platform;
    Opening opening;
    std::string address;  // the CM app's "scheme" or the link ("" for the missing app 8)
    bool installed;       // the CM app is on the device
    std::string opened;   // "" when the link is refused
};
// The description a content of media 26 carries in its URL field. Each case fills in the scheme;
// the install path is the one the test lists as installed, and the store page is what opens when
// it is not.
const std::string kCmJson =
    R"({"androidPath":"/data/app/br.com.cm","scheme":"{scheme}","androidDownload":"market://details?id=br.com.cm"})";
// The same kind of address passes or fails by branch. A "market" page opens for an app that is
// absent but is refused as a content link on the desktop; "vindelcm" opens from the content that
// names it and is refused as an ordinary link. A script is refused even when the app is installed.
const MobileLinkCase kMobileLinks[] = {
    {"AndroidMissingAppGoesToItsStorePage", "AND 4.4", Opening::MissingApp, "", false, "market://details?id=br.com.app8"},
    {"IosMissingAppGoesToItsStorePage", "IOS 12", Opening::MissingApp, "", false, "itms-apps://apps.apple.com/app/id8"},
    {"AndroidCmAppByItsOwnScheme", "AND 4.4", Opening::CmContent, "vindelcm://abrir?c=3", true, "vindelcm://abrir?c=3"},
    {"AndroidCmAppMissingGoesToItsStorePage", "AND 4.4", Opening::CmContent, "vindelcm://abrir?c=3", false,
     "market://details?id=br.com.cm"},
    {"AndroidCmAppNamingAScriptIsRefused", "AND 4.4", Opening::CmContent, "javascript:alert(1)", true, ""},
    {"AndroidLinkToAStoreNoAppNamesIsRefused", "AND 4.4", Opening::ContentLink, "amzn://apps/android?p=x", false, ""},
    {"AndroidLinkToTheIosStoreIsRefused", "AND 4.4", Opening::ContentLink, "itms-apps://apps.apple.com/app/id8", false,
     ""},
    {"DesktopLinkToTheAndroidStoreIsRefused", "LNX 6", Opening::ContentLink, "market://details?id=br.com.app8", false,
     ""},
    {"AndroidLinkByTheCmSchemeOutsideItsContentIsRefused", "AND 4.4", Opening::ContentLink, "vindelcm://abrir?c=3",
     false, ""},
};

class MobileLinks : public ::testing::TestWithParam<MobileLinkCase> {};

TEST_P(MobileLinks, OnlyWhatTheBranchOpensLeavesTheApp) {
    const MobileLinkCase& c = GetParam();
    Information::setPlatformText(c.platform);
    OpeningRig h;
    h.mapOpening();
    h.ioc.mapCommand<OpenAppCommand>(control::event::OpenAppEvent::OPEN_APP_EVENT);
    Constants::OFFLINE = false;  // a link's address is its own
    // Takes the place of the rig's recorder, which ignores the schemes it is given. This one
    // refuses what they do not cover, and a refused address is never recorded.
    h.devices->openUrl = [&h](std::string_view u, const std::vector<std::string>& schemes) {
        // Has to come before the scheme check: the answer no tells the command that app 8 is not
        // installed, which sends it on to the store page.
        if (u.rfind("app8://", 0) == 0) return false;  // the iOS install probe: nothing answers
        // Asks a real opener, built with the schemes from this very call, whether it would accept
        // the address. Only the question is asked; no program is started.
        if (!platform::runtime::UrlOpener(std::string(platform::runtime::UrlOpener::DEFAULT_PROGRAM), schemes).allows(u))
            return false;
        h.urls.emplace_back(u);
        return true;
    };
    // Every store page of the catalogue's app 8 names a store, so that no case passes by a web address.
    auto app8 = view::apps::appAs<view::apps::ExternalApp>((*h.model->apps)[8]);
    // The descriptor is shared with the catalogue, so the command sees these pages in place of the
    // web address given by the helper.
    app8->androidDownload = "market://details?id=br.com.app8";
    app8->iosDownload = "itms-apps://apps.apple.com/app/id8";

    std::string error;
    if (c.opening == Opening::MissingApp) {
        control::event::OpenAppEvent open((*h.model->apps)[8]);
        error = h.dispatch(open);
    } else {
        auto item = content(c.opening == Opening::CmContent ? 26 : 22, c.opening == Opening::CmContent ? 26 : 22);
        if (c.opening == Opening::CmContent) {
            std::string json = kCmJson;
            // 8 is the length of "{scheme}", so the mark is replaced exactly and the JSON around
            // it is untouched.
            json.replace(json.find("{scheme}"), 8, c.address);
            item->URL = json;
            // Must equal the description's androidPath, which the install check looks for.
            if (c.installed) h.installed = {"/data/app/br.com.cm"};
        } else {
            item->URL = c.address;
        }
        h.model->selectedContent(item);
        OpenContentEvent order(c.opening == Opening::CmContent ? OpenContentEvent::OPEN_CONTENT_MULTIMEDIA_EVENT
                                                               : OpenContentEvent::OPEN_CONTENT_LINK,
                               c.opening == Opening::CmContent ? OpenContentEvent::TYPE_INTENT : OpenContentEvent::TYPE_URL);
        error = h.dispatch(order);
    }
    if (c.opened.empty()) {
        // Takes the id in front of the separator. If no error was raised the text is empty and the
        // comparison fails, so a link let through is noticed here too.
        EXPECT_EQ(error.substr(0, error.find('|')), "LinkRefused") << error;
        EXPECT_TRUE(h.urls.empty());
    } else {
        EXPECT_EQ(error, "");
        // Exactly one address goes out, so opening both the app and its store page would fail.
        EXPECT_EQ(h.urls, std::vector<std::string>{c.opened});
    }
}

INSTANTIATE_TEST_SUITE_P(Branches, MobileLinks, ::testing::ValuesIn(kMobileLinks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vindel::testing
