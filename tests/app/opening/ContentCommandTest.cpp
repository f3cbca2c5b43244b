// The open order of a content by media type, content type, level, platform and feature flags, and
// the opening registered with the school server.
#include <gtest/gtest.h>

#include "CommandHarness.h"
#include "app/brevio/utils/Information.h"
#include "app/business/service/vo/navigation/ContentRecords.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/business/service/vo/navigation/NavigationVO.h"
#include "app/control/command/ContentCommand.h"
#include "app/error/VDLError.h"
#include "app/control/event/ContentEvent.h"
#include "app/control/event/OpenContentEvent.h"
#include "app/model/Constants.h"
#include "app/model/Features.h"

namespace vindel::testing {
namespace {

namespace nav = business::service::vo::navigation;
using brevio::utils::Information;
using control::command::ContentCommand;
using control::event::OpenContentEvent;
using model::Features;

// Builds the smallest content the tests pass to the command: both codes, an address, and a
// navigation record of its own, because the level is stored in Navigation and not in the content.
std::shared_ptr<nav::ConteudoVO> content(int media, int type, int level, std::string url = "https://cdn.vindel.app/x") {
    auto c = std::make_shared<nav::ConteudoVO>();
    c->MediaType = media;
    c->ContentType = type;
    c->URL = std::move(url);
    c->Navigation = std::make_shared<nav::NavigationVO>();
    c->Navigation->Level = level;
    return c;
}

// Sets the platform for one case and undoes it in the destructor. Both the platform text and the
// pack code are static, so without the undo a case would pass its flags on to the next one, even
// after an early return.
struct Platform {
    explicit Platform(const char* text) { Information::setPlatformText(text); }
    ~Platform() {
        Information::resetOverrides();
        Features::PACK_CODE.clear();
    }
};

// One row of the table. An empty eventType means the order must fail with errorId, and mode and
// busy are then not looked at; otherwise errorId is not looked at.
struct Case {
    const char* name;
    const char* platform;  // "AND", "IOS", "LNX"
    const char* pack;      // feature-pack text
    int media, type, level;
    std::string eventType;  // empty: an error
    int mode;
    bool busy;
    int errorId;
};

// These have to stay above kCases, which copies them while the file's constants are initialised
// from top to bottom.
const std::string kEvent = OpenContentEvent::OPEN_CONTENT_EVENT, kLink = OpenContentEvent::OPEN_CONTENT_LINK,
                  kDoc = OpenContentEvent::OPEN_CONTENT_DOC_EVENT, kEval = OpenContentEvent::OPEN_CONTENT_EVALUATION_EVENT,
                  kMulti = OpenContentEvent::OPEN_CONTENT_MULTIMEDIA_EVENT, kTube = OpenContentEvent::OPEN_CONTENT_YOUTUBE_EVENT;

// Neighbouring rows differ in little, to show what decides. Media 24 with type 29 at level 1 fails
// with 60 on an empty pack, but "01" gives an evaluation order in mode 0. At level 3 on the
// desktop, "001" changes only busy, from false to true. Media 24 with type 19 ends in 50, like an
// unknown media.
const Case kCases[] = {
    {"VideoAndroidIntent", "AND", "", 19, 19, 5, kEvent, 1, true, 0},
    {"VideoIosViewer", "IOS", "", 19, 19, 5, kEvent, 0, false, 0},
    {"DocDesktopContentViewer", "LNX", "", 23, 23, 5, kDoc, 3, false, 0},
    {"DocIosViewer", "IOS", "", 23, 23, 5, kDoc, 0, false, 0},
    {"LinkBrowserEverywhere", "LNX", "", 22, 22, 5, kLink, 2, false, 0},
    {"CmAppIos", "IOS", "", 26, 26, 5, kMulti, 3, false, 0},
    {"YoutubeAndroid", "AND", "", 27, 27, 5, kTube, 1, true, 0},
    {"EvaluationLevel1FlagOff", "LNX", "", 24, 29, 1, "", 0, false, 60},
    {"EvaluationLevel1FlagOffTablet", "AND", "0000", 24, 29, 2, "", 0, false, 60},
    {"EvaluationLevel1FlagOn", "AND", "01", 24, 29, 1, kEval, 0, true, 0},
    {"EvaluationLevel3Tablet", "AND", "", 24, 29, 3, kEval, -1, false, 0},
    {"EvaluationLevel3TabletFlagOn", "IOS", "001", 24, 29, 3, kEval, -1, true, 0},
    {"EvaluationLevel3Desktop", "LNX", "", 24, 29, 3, kEval, 0, false, 0},
    {"EvaluationLevel3DesktopFlagOn", "LNX", "001", 24, 29, 3, kEval, 0, true, 0},
    {"ViewerFlagTakesAVideo", "LNX", "01", 19, 19, 2, kEvent, 0, true, 0},
    {"NativeAndroidVideoKeepsTheIntent", "AND", "0101", 19, 19, 2, kEvent, 1, true, 0},
    {"UntrustedLinkKeepsTheBrowser", "LNX", "01", 22, 22, 2, kLink, 2, false, 0},
    {"OthersWithoutEvaluation", "LNX", "", 24, 19, 5, "", 0, false, 50},
    {"UnknownMedia", "LNX", "", 30, 30, 5, "", 0, false, 50},
    {"NoMedia", "LNX", "", 0, 0, 5, "", 0, false, 50},
};

class OpenOrder : public ::testing::TestWithParam<Case> {};

TEST_P(OpenOrder, FollowsMediaLevelPlatformAndFlags) {
    const Case& c = GetParam();
    // The text is compared through std::string because comparing two char pointers would compare
    // addresses. A platform other than "AND" or "IOS" runs as Linux.
    Platform platform(c.platform == std::string("AND")   ? "AND 4.4.2"
                      : c.platform == std::string("IOS") ? "IOS 9.0"
                                                          : "LNX 6.1");
    Features::PACK_CODE = c.pack;
    model::Constants::AMAZON_HOST = "cdn.vindel.app";
    // Media 22 gets an address outside the host set above, so its row with pack "01" shows that
    // such a link stays in mode 2 while a video with the same pack moves to mode 0.
    auto item = content(c.media, c.type, c.level, c.media == 22 ? "https://elsewhere.example/page" : "https://cdn.vindel.app/x");
    if (c.eventType.empty()) {
        try {
            ContentCommand::openOrder(*item, false);
            // FAIL records the failure and returns, so the catch below sees only errors raised by
            // openOrder.
            FAIL() << "no error";
        } catch (const vindel::control::error::VDLError& e) {
            EXPECT_EQ(e.errorID, c.errorId);
        }
        return;
    }
    // The second argument comes back as updateNavigation, checked last.
    auto order = ContentCommand::openOrder(*item, true);
    EXPECT_EQ(order->type(), c.eventType);
    EXPECT_EQ(order->openType, c.mode);
    EXPECT_EQ(order->showBusy, c.busy);
    EXPECT_TRUE(order->updateNavigation);
}

INSTANTIATE_TEST_SUITE_P(Contents, OpenOrder, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Maps one command to both open events, so the event's type alone separates a registered opening
// from an internal one. The selections stand in for what the user has chosen on the screens.
struct OpenRig : CommandHarness {
    OpenRig() {
        ioc.mapCommand<ContentCommand>(control::event::ContentEvent::CONTENT_OPEN_EVENT);
        ioc.mapCommand<ContentCommand>(control::event::ContentEvent::CONTENT_OPEN_FROM_INTERNAL_APP_EVENT);
        markAllConnected(true);
        auto discipline = std::make_shared<nav::DisciplinaVO>();
        model->selectedDiscipline(discipline);
        model->selectedModule(std::make_shared<nav::ModuloVO>());
        model->selectedContent(content(23, 23, 5));
    }
    // The tests set the platform before building the rig; this puts it back when they end.
    ~OpenRig() { Information::resetOverrides(); }
};

TEST(ContentOpen, TheContentsScreenRegistersTheOpeningAndAnswersTheOrder) {
    Information::setPlatformText("LNX 6.1");
    OpenRig h;
    bool called = false;
    control::event::ContentEvent e(control::event::ContentEvent::CONTENT_OPEN_EVENT, {10, 20}, [&] { called = true; });
    auto answers = h.request(e);
    // If the request failed, the message shows the first fault's detail instead of only a wrong
    // count.
    ASSERT_EQ(answers->results.size(), 1u) << (answers->faults.empty() ? std::string() : answers->faults[0].faultDetail.value_or(""));
    auto order = business::service::answerRecord<OpenContentEvent>(answers->results[0]);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->type(), OpenContentEvent::OPEN_CONTENT_DOC_EVENT);
    EXPECT_EQ(order->openType, OpenContentEvent::TYPE_APP);
    EXPECT_EQ(order->anchorPoint, (control::event::Point{10, 20}));
    // Two std::function objects cannot be compared, so the test calls the handler and looks at the
    // flag to show that the event's callback reached the order.
    ASSERT_TRUE(order->errorCallbackHandler);
    order->errorCallbackHandler();
    EXPECT_TRUE(called);
    const auto paths = h.paths();
    ASSERT_FALSE(paths.empty());
    // Only the last request is examined: the registration is the final one sent.
    EXPECT_NE(paths.back().find("navigation/opencontent"), std::string::npos);
}

TEST(ContentOpen, FromAnInternalAppNothingIsSentAndNavigationNeedsNoUpdate) {
    Information::setPlatformText("LNX 6.1");
    OpenRig h;
    control::event::ContentEvent e(control::event::ContentEvent::CONTENT_OPEN_FROM_INTERNAL_APP_EVENT);
    auto answers = h.request(e);
    ASSERT_EQ(answers->results.size(), 1u);
    auto order = business::service::answerRecord<OpenContentEvent>(answers->results[0]);
    ASSERT_TRUE(order);
    EXPECT_FALSE(order->updateNavigation);
    // Also holds when no request was made at all, since the loop then has nothing to check.
    for (const auto& p : h.paths()) EXPECT_EQ(p.find("opencontent"), std::string::npos);
}

TEST(ContentOpen, ARuleFailureReachesTheCallersFaultWithItsId) {
    Information::setPlatformText("LNX 6.1");
    OpenRig h;
    // Replaces the document chosen by the rig, so it must follow the rig's construction.
    h.model->selectedContent(content(24, 29, 1));  // evaluation of level 1, viewer flag off
    control::event::ContentEvent e(control::event::ContentEvent::CONTENT_OPEN_FROM_INTERNAL_APP_EVENT);
    auto answers = h.request(e);
    // openOrder throws this error when called directly; through the bus it arrives as a fault, and
    // the number 60 becomes the text "60".
    ASSERT_EQ(answers->faults.size(), 1u);
    EXPECT_EQ(answers->faults[0].faultCode, "60");
    EXPECT_NE(answers->faults[0].faultDetail.value_or("").find(ContentCommand::PERMISSION_MESSAGE), std::string::npos);
}

}  // namespace
}  // namespace vindel::testing
