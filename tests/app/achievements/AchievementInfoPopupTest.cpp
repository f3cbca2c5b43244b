// The achievement info popup in its box, styled with the real skin and the bundle texts.

#include <gtest/gtest.h>

#include "AppsRig.h"

#include "app/business/service/vo/apps/achievements/AchievementRecords.h"
#include "app/control/event/AppEvent.h"
#include "app/view/popups/AchievementInfoPopup.h"
#include "app/view/popups/PopupBox.h"
#include "app/view/popups/PopupBoxStack.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/PopUpManager.h"
#include "platform/runtime/SoundSystem.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace vindel::achievementstest {
namespace {

namespace ach = business::service::vo::apps::achievements;
using view::popups::AchievementInfoPopup;
using view::popups::PopupBox;

// Opens the achievement info popup for hand-made records and checks its texts, bird or egg, taps,
// closing and songs. record() makes a module record with one bird, and open() configures a popup
// with it, hands the popup to openPopup and pushes the resulting box on the fixture's stack. The
// tests then tap controls through the rig and advance its clock, because closing runs over time.
// What the popup announces is read back from the rig's bus log, its callback and the stack. The
// box pointer is null until open() has run.
std::shared_ptr<ach::ModuleAchievementResponseVO> record(int state, int type = 10) {
    auto r = std::make_shared<ach::ModuleAchievementResponseVO>();
    r->Score = 87;
    r->AxisName = "Números e operações";
    r->ModuleName = "Adição com reserva";
    auto b = std::make_shared<ach::AchievementVO>();
    b->CategoryAchievementTypeId = ach::AchievementVO::BIRD;
    b->AchievementTypeId = type;
    b->AchievementStateTypeId = state;
    b->AchievementTypeName = "Bem-te-vi";
    b->ObjectCode = "MOD-7";
    r->setAchievements(std::vector<std::shared_ptr<ach::AchievementVO>>{b});
    return r;
}

struct PopupFixture : ::testing::Test {
    // The style name depends on the bird's state, so it is read before data is moved into the
    // popup. The reference handed back points at a popup that openPopup has taken over: it is good
    // only while the box lives. 400 ms pass first, so the tests tap and measure a popup that has
    // had time to open.
    AchievementInfoPopup& open(std::shared_ptr<ach::ModuleAchievementResponseVO> data, bool navigation,
                               std::function<void()> callback = {}) {
        auto popup = std::make_unique<AchievementInfoPopup>();
        popup->addStyleName(data->Bird()->AchievementStateTypeId == 2 ? AchievementInfoPopup::POPUP_100_NAME
                                                                      : AchievementInfoPopup::POPUP_DEFAULT_NAME);
        popup->data = std::move(data);
        popup->allowModuleNavigation = navigation;
        popup->callback = std::move(callback);
        popup->popupStack = &stack;
        auto* p = popup.get();
        box = &view::popups::openPopup(*rig.stage, std::move(popup), 0.3);
        stack.push(box);
        rig.advanceMs(400);
        return *p;
    }
    std::string text(const char* key) const { return rig.theme->locale->getString("locale", key); }
    // Replaces the first {0} only: "a {0} b" with "87" gives "a 87 b". A pattern without the mark
    // comes back unchanged.
    static std::string fill(std::string pattern, const std::string& v) {
        auto at = pattern.find("{0}");
        if (at != std::string::npos) pattern.replace(at, 3, v);
        return pattern;
    }

    AppsRig rig;
    // Not owned. After a close the tests use it only as an address to ask isPopUp about, never to
    // reach into the box.
    PopupBox* box = nullptr;
    view::popups::PopupBoxStack stack;
};

// One row of the table below: the bird's state and the navigation flag go in, the rest is what the
// popup must then show.
struct FieldsCase {
    const char* name;
    int state;
    bool navigation;
    const char* popupState;
    const char* titleKey;  // nullptr: the bird's name
    const char* descriptionKey;
    bool audio;
};
class PopupFields : public PopupFixture, public ::testing::WithParamInterface<FieldsCase> {};

TEST_P(PopupFields, FollowTheBirdStateAndNavigation) {
    const auto& c = GetParam();
    auto& p = open(record(c.state), c.navigation);
    EXPECT_EQ(p.currentState(), c.popupState);
    EXPECT_EQ(p.titleLabel()->text(), c.titleKey ? text(c.titleKey) : "Bem-te-vi");
    EXPECT_EQ(p.descriptionLabel()->text(), fill(text(c.descriptionKey), "87"));
    // Needed beside the comparison above: if the bundle text lost its {0}, both sides would still
    // match, without the score.
    EXPECT_NE(p.descriptionLabel()->text().find("87"), std::string::npos);
    EXPECT_EQ(p.audioButton()->visible(), c.audio);
    EXPECT_EQ(p.icon() != nullptr, c.navigation);
    EXPECT_EQ(p.axisValueLabel()->text(), fill(text("popup_lbl_message_data"), "Números e operações"));
    EXPECT_EQ(p.moduleValueLabel()->text(), fill(text("popup_lbl_message_data"), "Adição com reserva"));
    // A popup may have no bird at all or a hidden one; both count as not shown, which state 3
    // requires.
    const bool birdShown = p.bird() && p.bird()->visible();
    EXPECT_EQ(birdShown, c.state != 3);
    EXPECT_EQ(p.egg()->visible(), c.state == 3);
    // record() uses type 10 unless told otherwise, hence the skin name 010.
    if (birdShown) EXPECT_EQ(p.bird()->skeleton().skin()->name(), "010");
    EXPECT_DOUBLE_EQ(p.actualWidth(), 500);
    EXPECT_GE(p.actualHeight(), 200);
    EXPECT_TRUE(rig.snapshot(std::string("info_popup_") + c.name));
}

// State 2 gives ACHIEVEDMAX, 1 ACHIEVED and 3 UNACHIEVED. The rows that differ only in navigation
// show that it changes the description and the icon, not the title, state or audio button.
const FieldsCase kFields[] = {
    {"Perfect", 2, true, "ACHIEVEDMAX", nullptr, "popup_lbl_description_perfect", true},
    {"Almost", 1, true, "ACHIEVED", nullptr, "popup_lbl_description_almost", true},
    {"AlmostSimple", 1, false, "ACHIEVED", nullptr, "popup_lbl_description_almost_simple", true},
    {"Blocked", 3, true, "UNACHIEVED", "popup_lbl_title_blocked", "popup_lbl_description_blocked", false},
    {"BlockedSimple", 3, false, "UNACHIEVED", "popup_lbl_title_blocked", "popup_lbl_description_blocked_simple", false},
};
// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(States, PopupFields, ::testing::ValuesIn(kFields),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupFixture, TheStripOpensTheModuleOnceBeforeTheBoxIsGone) {
    int calls = 0;
    bool boxGoneAtCallback = false;
    auto& p = open(record(1), true, [&] {
        ++calls;
        boxGoneAtCallback = !platform::controls::PopUpManager::forStage(*rig.stage).isPopUp(box);
    });
    // The weak reference tells whether the box was destroyed, which the raw pointer cannot.
    platform::events::WeakRef<PopupBox> boxRef(box);
    auto* strip = p.descriptionStrip();
    ASSERT_NE(strip, nullptr);
    rig.tapCentreOf(*strip);
    // The second tap arrives while the box is still closing and must not announce the module
    // again; the whole bus log is compared, so a second entry fails.
    rig.tapCentreOf(*strip);
    ASSERT_EQ(rig.busLog, std::vector<std::string>{control::event::AppEvent::SHOW_MODULE});
    auto bird = std::any_cast<std::shared_ptr<ach::AchievementVO>>(rig.busData[0]);
    EXPECT_EQ(bird->ObjectCode, std::optional<std::string>("MOD-7"));
    // The box leaves the stack at once, but stays alive until the closing animation ends; the
    // callback comes after it is off the stage.
    EXPECT_TRUE(stack.empty());
    EXPECT_EQ(calls, 0) << "the callback waits for the closing animation";
    EXPECT_TRUE(boxRef);
    rig.advanceMs(500);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(boxGoneAtCallback);
    EXPECT_FALSE(boxRef);
}

TEST_F(PopupFixture, WithoutNavigationTheStripDoesNothing) {
    auto& p = open(record(1), false);
    rig.tapCentreOf(*p.descriptionStrip());
    // As long as the closing test waits, so a delayed close would show up here too.
    rig.advanceMs(500);
    EXPECT_TRUE(rig.busLog.empty());
    EXPECT_TRUE(platform::controls::PopUpManager::forStage(*rig.stage).isPopUp(box));
}

TEST_F(PopupFixture, CloseButtonLeavesAForeignTopOfStackAlone) {
    auto& p = open(record(2), true);
    stack.push({});  // some other box on top
    rig.tapCentreOf(*p.closeButton());
    // Closing takes the top entry off the stack only if it is the popup's own box. Here the empty
    // entry is on top, so both entries stay while the box itself still goes.
    EXPECT_EQ(stack.size(), 2u);
    rig.advanceMs(500);
    EXPECT_FALSE(platform::controls::PopUpManager::forStage(*rig.stage).isPopUp(box));
    EXPECT_TRUE(rig.busLog.empty());
}

TEST_F(PopupFixture, TheAudioButtonRestartsTheSongOfTheBirdsType) {
    platform::runtime::SoundSystem sounds(rig.loop, "dummy");
    rig.achievementTheme.sounds = &sounds;
    auto& p = open(record(1, 1), true);
    rig.tapCentreOf(*p.audioButton());
    auto first = p.currentSoundChannel();
    ASSERT_NE(first, nullptr) << "type 1 names a bird song of the bundle";
    rig.tapCentreOf(*p.audioButton());
    EXPECT_NE(p.currentSoundChannel(), first);
    EXPECT_FALSE(first->isPlaying());
    // The popup is closed while the sound system still exists. The theme's pointer is then
    // cleared, since sounds ends with this test body and the rig lives on.
    rig.tapCentreOf(*p.closeButton());
    rig.advanceMs(500);
    rig.achievementTheme.sounds = nullptr;
}

TEST_F(PopupFixture, ATypeWithoutASongLeavesTheButtonMute) {
    platform::runtime::SoundSystem sounds(rig.loop, "dummy");
    rig.achievementTheme.sounds = &sounds;
    // Type 16 has no song, so the tap must start no channel even though a sound system is present.
    auto& p = open(record(1, 16), true);
    rig.tapCentreOf(*p.audioButton());
    EXPECT_EQ(p.currentSoundChannel(), nullptr);
    rig.achievementTheme.sounds = nullptr;
}

TEST_F(PopupFixture, TilesAndPopupsShareOneBirdSkeleton) {
    auto& p = open(record(2), true);
    ASSERT_NE(p.bird(), nullptr);
    // Compares addresses, not contents: a popup that loaded its own copy of the skeleton would
    // fail.
    EXPECT_EQ(&p.bird()->data(), rig.achievementTheme.birdSkeleton().get());
}

}  // namespace
}  // namespace vindel::achievementstest
