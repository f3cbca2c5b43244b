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
    int reports = 0;
    for (const auto& call : app.analytics->calls())  // an exception is reported as an event
        if (call.label && call.label->find("[UDPSocketCommand._extractIPFromFile] Erro ao acessar arquivo com "
                                           "informações do servidor.") != std::string::npos)
            ++reports;
    EXPECT_EQ(reports, 1) << testing::PrintToString(app.analytics->lines());
    EXPECT_FALSE(files.hasStoredChoice()) << "the broken file is gone";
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
