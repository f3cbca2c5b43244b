// Links that leave the app, in the started app: a content link goes to the system opener only when
// it is a web address or the scheme of an external app of the catalogue; any other link shows the
// pupil the refused-link alert and never reaches the opener.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AppRig.h"
#include "ScopedEnv.h"
#include "TempDir.h"
#include "app/Main.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/control/event/OpenContentEvent.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/model/apps/ExternalApp.h"
#include "app/view/popups/AlertPopup.h"
#include "platform/ioc/Container.h"

using namespace vindel;
using control::event::OpenContentEvent;
using startuptest::AppRig;
using view::popups::AlertPopup;

namespace {

namespace fs = std::filesystem;

// The desktop opener is found on PATH: one of ours first, which notes each URL it is given.
class RecordingOpener {
public:
    RecordingOpener() {
        const fs::path script = dir_ / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" << (dir_ / "opened").string() << "\"\n";
        fs::permissions(script, fs::perms::owner_all);
        const char* old = std::getenv("PATH");
        path_ = std::make_unique<ScopedEnv>("PATH", (dir_.path().string() + ":" + (old ? old : "/usr/bin:/bin")).c_str());
    }
    std::vector<std::string> opened() const {
        std::ifstream in(dir_ / "opened");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Waits (in real time: the opener is another process) until `count` URLs have arrived.
    std::vector<std::string> waitFor(std::size_t count) const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (opened().size() < count && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return opened();
    }

private:
    testsupport::TempDir dir_;
    std::unique_ptr<ScopedEnv> path_;
};

struct LinkCase {
    const char* url;
    bool opened;
};
const LinkCase kLinks[] = {
    {"javascript:alert(document.cookie)", false},
    {"file:///etc/passwd", false},
    {"data:text/html;base64,PHNjcmlwdD5hbGVydCgxKTwvc2NyaXB0Pg==", false},
    {"ms-msdt:/id PCWDiagnostic", false},
    {"https://escola.example/aula/fracoes", true},
    {"vindellumet://abrir?c=1", true},  // the scheme of an external app of the catalogue
};

TEST(LinkOpening, OnlyWebAddressesAndTheCataloguesAppSchemesReachTheOpenerAndTheRestShowTheRefusedLinkAlert) {
    RecordingOpener opener;
    AppRig app;
    ASSERT_TRUE(app.start()) << "the login screen never came up";
    app.advanceMs(1500);  // the splash fade is over
    app.closeAllPopups();
    const bool wasOffline = model::Constants::OFFLINE;
    model::Constants::OFFLINE = false;  // online, where a link's address is its own
    auto model = app.core->model();
    auto lumet = std::make_shared<view::apps::ExternalApp>();
    lumet->id = 14;
    lumet->scheme = "vindellumet://";
    model->apps = std::make_shared<model::AppCatalogue>();
    (*model->apps)[14] = std::shared_ptr<view::apps::AbstractApp>(lumet);
    auto& bus = app.core->root()->container()->dispatcher();

    std::vector<std::string> expected;
    for (const auto& c : kLinks) {
        SCOPED_TRACE(c.url);
        auto link = std::make_shared<business::service::vo::navigation::ConteudoVO>();
        link->MediaType = 22;
        link->ContentType = 22;
        link->MediaName = "Link da aula";
        link->URL = c.url;
        model->selectedContent(link);
        app.loop.defer([&] {
            OpenContentEvent order(OpenContentEvent::OPEN_CONTENT_LINK, OpenContentEvent::TYPE_URL);
            bus.dispatchEvent(order);
        });
        app.advanceMs(400);  // the alert's opening
        auto alerts = app.popupsOf<AlertPopup>();
        if (c.opened) {
            EXPECT_TRUE(alerts.empty());
            expected.push_back(c.url);
            continue;
        }
        ASSERT_LE(alerts.size(), 1u);
        EXPECT_EQ(alerts.size(), 1u) << "no alert for a refused link";
        if (alerts.empty()) continue;
        EXPECT_EQ(alerts[0]->title, "Aviso!");
        EXPECT_EQ(alerts[0]->message,
                  "Este link não pode ser aberto pelo Vindel.\nCaso o problema persista, informe a equipe da escola.");
        app.closeAllPopups();
    }
    // Each link starts its own opener process: they may note their URLs in either order.
    auto opened = opener.waitFor(expected.size());
    std::sort(opened.begin(), opened.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(opened, expected) << "a refused link never reaches the opener";
    model->selectedContent(nullptr);
    model->apps.reset();
    model::Constants::OFFLINE = wasOffline;
}

}  // namespace
