// A stored server choice broken between runs: the pupil is told once, the school server on the
// network is found as on a first run, and the next start goes straight to it.

#include <gtest/gtest.h>

#include <fstream>

#include "AppUnderTest.h"
#include "app/control/command/EndpointFiles.h"
#include "app/view/popups/AlertPopup.h"

namespace vindel::e2etest {
namespace {

TEST(BrokenStoredFiles, ACutServerChoiceIsReportedOnceAndTheSchoolServerFoundAgain) {
    AppUnderTest app(SchoolServer::Present);
    const control::command::EndpointFiles files(app.tmp.path() / "storage");
    std::ofstream(files.ipFile(), std::ios::binary) << "<?xml version=\"1.0\"?>\n<root>\n<ip>10.0.0.5</ip>\n<na";

    ASSERT_TRUE(app.runUntil([&] { return !app.alerts().empty(); }, 30'000));
    ASSERT_EQ(app.alerts().size(), 1u);
    // Raised while start-up still loaded, it waited for the views: it is drawn with its skin.
    EXPECT_NE(app.login(), nullptr);
    int reports = 0;
    for (const auto& call : app.analytics->calls())  // an exception is reported as an event
        if (call.label && call.label->find("[UDPSocketCommand._extractIPFromFile] Erro ao acessar arquivo com "
                                           "informações do servidor.") != std::string::npos)
            ++reports;
    EXPECT_EQ(reports, 1) << testing::PrintToString(app.analytics->lines());
    if (files.hasStoredChoice()) {  // the search may have chosen again by now
        auto again = files.readStoredChoice();
        ASSERT_TRUE(again) << "the broken file is gone";
        EXPECT_EQ(again->ip, "127.0.0.1");
    }
    // It says what happened, not that the app must be reinstalled.
    EXPECT_EQ(app.alerts()[0]->message,
              "O arquivo com as informações do servidor estava danificado e foi refeito.\nSe for preciso, escolha o "
              "servidor outra vez nas opções.");
    app.closeAlert(*app.alerts()[0]);

    // The search went on: the school server is chosen and the login is open.
    ASSERT_TRUE(app.reachLogin(true));
    EXPECT_TRUE(app.alerts().empty());
    auto stored = files.readStoredChoice();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ip, "127.0.0.1");
}

}  // namespace
}  // namespace vindel::e2etest
