/*
 * Opens the attempts popup on a ContentsRig stage, checks its layout for three, zero and five
 * attempts, then checks what closing it does. attempts() builds the provider, open() boxes the
 * popup and lets the opening run, and the tests read the widgets through the returned reference.
 * That reference points into the box, so the closing test reads only the popup manager and the
 * recheck once the box has gone.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "ContentsRig.h"
#include "app/model/Constants.h"
#include "app/view/popups/MenuContentAchievementsPopup.h"
#include "app/view/popups/PopupBox.h"
#include "app/view/renderers/MenuContentAchievementsPopupItemRenderer.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Image.h"

using namespace vindel;
using namespace vindel::contentstest;
using view::popups::MenuContentAchievementsPopup;
using Row = view::renderers::MenuContentAchievementsPopupItemRenderer;
using Attempts = MenuContentAchievementsPopup::Attempts;

namespace {

// mktime reads the fields as local time, so the expected "14h07" does not depend on the machine's
// time zone. Years count from 1900 and months from 0: March 2015 goes in as 115 and 2. An isdst of
// -1 lets the library decide about daylight saving, and the seconds it returns become
// milliseconds.
double localMs(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_isdst = -1;
    return static_cast<double>(std::mktime(&t)) * 1000;
}

struct CountedRecheck : control::command::EvaluationRecheck {
    int checks = 0;
    void addActiveEvent() override {}
    void outsideEvaluationEnded() override {}
    void checkEvaluation() override { ++checks; }
};

// The provider is set before the box opens, and the clock then runs 600 ms so that callers measure
// a popup that has settled. Without a recheck the weak pointer is empty.
MenuContentAchievementsPopup& open(ContentsRig& rig, Attempts attempts,
                                   std::weak_ptr<control::command::EvaluationRecheck> recheck = {}) {
    auto popup = std::make_unique<MenuContentAchievementsPopup>(std::move(recheck));
    popup->setProvider(std::move(attempts));
    auto& box = view::popups::openPopup(*rig.stage, std::move(popup), 0.3);
    rig.advanceMs(600);
    return *static_cast<MenuContentAchievementsPopup*>(box.panel());
}

// Attempt i falls on day 5 + i, cycles through proficiencies 1, 2, 3 and scores 40 * (i + 1): the
// third is 7 March, proficiency 3, 120 points.
Attempts attempts(std::size_t n) {
    auto list = std::make_shared<std::vector<std::shared_ptr<business::service::vo::report::StudentResumeEvaluationVO>>>();
    const int proficiency[] = {1, 2, 3};
    for (std::size_t i = 0; i < n; ++i)
        list->push_back(attempt(localMs(2015, 3, static_cast<int>(5 + i), 14, 7), proficiency[i % 3], 40 * static_cast<int>(i + 1)));
    return list;
}

}  // namespace

TEST(AttemptsPopup, ListsOneRowPerAttemptWithItsDateTrailProficiencyAndPoints) {
    ContentsRig rig;
    auto& popup = open(rig, attempts(3));
    EXPECT_FALSE(popup.warning()->visible());
    EXPECT_GE(popup.actualWidth(), 900);
    EXPECT_GE(popup.actualHeight(), 380);
    auto* list = popup.list();
    ASSERT_NE(list->rowForIndex(2), nullptr);
    auto* first = dynamic_cast<Row*>(list->rowForIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->dateLabel()->text(), "05/03/2015\n14h07");
    EXPECT_EQ(first->pointsLabel()->text(), "+ 40");
    EXPECT_DOUBLE_EQ(first->actualHeight(), 72);
    EXPECT_EQ(dynamic_cast<platform::display::Image*>(first->proficiencyImage())->texture(),
              rig.texture("menu/content/popup/proficiency_green"));
    auto* third = dynamic_cast<Row*>(list->rowForIndex(2));
    EXPECT_EQ(dynamic_cast<platform::display::Image*>(third->proficiencyImage())->texture(),
              rig.texture("menu/content/popup/proficiency_orange"));
    EXPECT_EQ(first->chart()->from, vindel::apps::follow::view::panels::FollowProgressChart::FROM_MENU_POP_CONTENT);
    EXPECT_EQ(first->chart()->chart()->dataProvider()->length(), 8u);
    // The separators grow with the rows, 58 plus 73 for each attempt, here 277; with no attempts
    // they stay at 58.
    EXPECT_DOUBLE_EQ(popup.separatorAfterQuestion()->height(), 58 + 73 * 3);
    EXPECT_DOUBLE_EQ(popup.separatorAfterTryImage()->x(), 120);
    EXPECT_DOUBLE_EQ(popup.separatorAfterQuestion()->x(), 660);
    EXPECT_DOUBLE_EQ(popup.separatorAfterProficiency()->x(), 770);
    EXPECT_FALSE(popup.header(0)->text().empty());
    EXPECT_TRUE(rig.snapshot("attempts-popup"));
}

TEST(AttemptsPopup, NoAttemptShowsTheWarningAndShortSeparators) {
    ContentsRig rig;
    auto& popup = open(rig, attempts(0));
    EXPECT_TRUE(popup.warning()->visible());
    EXPECT_FALSE(popup.warning()->text().empty());
    EXPECT_EQ(popup.list()->rowForIndex(0), nullptr);
    EXPECT_DOUBLE_EQ(popup.separatorAfterTryImage()->height(), 58);
    EXPECT_TRUE(rig.snapshot("attempts-popup-empty"));
}

TEST(AttemptsPopup, SeparatorsStopShortOfTheEdgeWhenTheAttemptsOverflow) {
    ContentsRig rig;
    auto& popup = open(rig, attempts(5));
    EXPECT_DOUBLE_EQ(popup.separatorAfterTryImage()->height(), popup.actualHeight() - 22);
    // Five rows at 73 need 365, more than the list's 296, so the list has to scroll.
    EXPECT_DOUBLE_EQ(popup.list()->actualHeight(), 296);
    EXPECT_GT(popup.list()->maxVerticalScrollPosition(), 0);  // the fifth row scrolls into view
}

TEST(AttemptsPopup, ClosingLiftsTheBlockChecksTheEvaluationAndRemovesTheBox) {
    ContentsRig rig;
    // The popup is handed a weak pointer, so the test's own shared pointer keeps the counter alive
    // until the last check.
    auto recheck = std::make_shared<CountedRecheck>();
    model::Constants::ADD_ACTIVATE_EVENT_BLOCKED = true;
    auto& popup = open(rig, attempts(1), recheck);
    auto& popups = platform::controls::PopUpManager::forStage(*rig.stage);
    const auto before = popups.popUpCount();
    rig.tapCentreOf(*popup.closeButton());
    EXPECT_FALSE(model::Constants::ADD_ACTIVATE_EVENT_BLOCKED);
    EXPECT_EQ(recheck->checks, 1);  // at once, while the box animates away
    rig.advanceMs(1000);
    EXPECT_EQ(popups.popUpCount(), before - 1);
    // Still one: removing the box must not trigger a second check.
    EXPECT_EQ(recheck->checks, 1);
}
