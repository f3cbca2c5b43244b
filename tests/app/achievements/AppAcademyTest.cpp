// The practices carousel, styled with the real skin and drawn headless.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AppsRig.h"

#include "app/apps/academy/AcademyEvents.h"
#include "app/apps/academy/AppAcademy.h"
#include "app/brevio/data/AListCollection.h"
#include "app/business/service/vo/apps/academy/PracticeRecords.h"
#include "app/view/menus/MenuList.h"
#include "app/view/renderers/AppAcademyListItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"

namespace vindel::achievementstest {
namespace {

using apps::academy::AcademyEvents;
using apps::academy::AppAcademy;
using business::service::vo::apps::academy::PracticeVO;
using view::renderers::AppAcademyListItemRenderer;

// Feeds made-up practices to the carousel on a 1024 by 713 view and checks which card is centred,
// how cards look, and what taps and arrows do. The fixture puts the view on the rig's stage and
// subscribes to its two events, counting requests and collecting opened practices. answer() plays
// the part of the data source: it activates the view, then supplies today's index and the list.
// After that, card() finds the rows to inspect. Layout and scrolling need time, so the rig's clock
// is advanced before results are read.
std::shared_ptr<PracticeVO> practice(int i, const std::string& date = "", int complete = 0) {
    auto p = std::make_shared<PracticeVO>();
    p->idPractice = i;
    p->Name = "P" + std::to_string(i + 1);
    // Without a date, the index picks the day in March 2016, padded to two digits: 3 gives
    // 2016-03-04T00:00:00 and 9 gives 2016-03-10T00:00:00.
    p->ReferenceDate = date.empty() ? "2016-03-" + std::string(i + 1 < 10 ? "0" : "") + std::to_string(i + 1) + "T00:00:00" : date;
    p->Complete = complete;
    return p;
}

// Only the pointers are copied into the collection, so a test can later compare an opened practice
// with its own item by identity.
std::shared_ptr<platform::controls::ListCollection> practices(std::vector<std::shared_ptr<PracticeVO>> items) {
    auto array = std::make_shared<platform::controls::Array>();
    for (auto& p : items) array->push_back(std::any(p));
    return std::make_shared<brevio::data::AListCollection>(std::any(array));
}

// Odd indexes are complete and even ones are not, so neighbouring cards differ in their check
// icon.
std::vector<std::shared_ptr<PracticeVO>> ten() {
    std::vector<std::shared_ptr<PracticeVO>> v;
    for (int i = 0; i < 10; ++i) v.push_back(practice(i, "", i % 2));
    return v;
}

struct AcademyFixture : ::testing::Test {
    AcademyFixture() {
        auto made = std::make_unique<AppAcademy>();
        made->setSize(1024, 713);
        // The stage takes ownership; app is only a pointer to the child.
        app = &rig.stage->addChild(std::move(made));
        subs.push_back(app->on(AcademyEvents::REQUEST_PRACTICES_EVENT, [this](platform::events::Event&) { ++requests; }));
        subs.push_back(app->on(AcademyEvents::OPEN_PRACTICE_EVENT, [this](platform::events::Event& e) {
            opened.push_back(std::any_cast<std::shared_ptr<PracticeVO>>(e.data));
        }));
        // Gives the view time to run before the test body, so a request sent without activation
        // would already be counted.
        rig.advanceMs(50);
    }
    // Activation comes first and gets its own 20 ms, so the view has asked before it is answered.
    // The index is set before the list, so it is in place when the new items arrive.
    void answer(int today, std::vector<std::shared_ptr<PracticeVO>> items) {
        app->invalidate(AppAcademy::INVALIDATION_FLAG_APP_ACTIVATE);
        rig.advanceMs(20);
        app->todayIndex = today;
        app->setDataProvider(practices(std::move(items)));
        rig.advanceMs(50);
    }
    // Null when the list has no row for the index or the row is of another type; callers that
    // can't be sure check it first.
    AppAcademyListItemRenderer* card(std::size_t i) const {
        return dynamic_cast<AppAcademyListItemRenderer*>(app->list()->rowForIndex(i));
    }
    double centreX(const platform::display::DisplayObject& o) const {
        auto b = o.bounds(nullptr);
        return b.x + b.width / 2;
    }

    AppsRig rig;
    AppAcademy* app = nullptr;
    int requests = 0;
    std::vector<std::shared_ptr<PracticeVO>> opened;
    std::vector<platform::events::Subscription> subs;
};

TEST_F(AcademyFixture, AsksOnEachActivationOnly) {
    EXPECT_EQ(requests, 0);
    EXPECT_FALSE(app->emptyListLabel()->visible());
    EXPECT_FALSE(app->nextButton()->visible());
    // A plain invalidation runs the view again without the activation flag and must not cause
    // another request.
    app->invalidate();
    rig.advanceMs(20);
    EXPECT_EQ(requests, 0);
    app->invalidate(AppAcademy::INVALIDATION_FLAG_APP_ACTIVATE);
    rig.advanceMs(20);
    EXPECT_EQ(requests, 1);
}

TEST_F(AcademyFixture, OpensCentredOnTodaysCard) {
    answer(3, ten());
    EXPECT_EQ(app->list()->horizontalPageIndex(), 3);
    EXPECT_EQ(app->list()->selectedIndex(), 3);
    auto* today = card(3);
    ASSERT_NE(today, nullptr);
    // centreX() measures on the stage, and 512 is half the view's width of 1024.
    EXPECT_NEAR(centreX(*today), 512, 2);
    EXPECT_DOUBLE_EQ(today->container()->alpha(), 1);
    EXPECT_DOUBLE_EQ(today->container()->scaleX(), 1);
    // The cards on both sides are checked, so the dimming and shrinking can't depend on the side.
    for (std::size_t n : {2u, 4u}) {
        ASSERT_NE(card(n), nullptr);
        EXPECT_DOUBLE_EQ(card(n)->container()->alpha(), 0.5);
        EXPECT_DOUBLE_EQ(card(n)->container()->scaleX(), 0.8);
    }
    EXPECT_EQ(today->nameLabel()->text(), "P4");
    // practice(3) was sent as 2016-03-04; the card shows the day first.
    EXPECT_EQ(today->dateLabel()->text(), "04/03/2016");
    EXPECT_TRUE(today->checkIcon()->visible());  // Complete 1
    EXPECT_FALSE(card(2)->checkIcon()->visible());
    EXPECT_TRUE(app->nextButton()->visible());
    EXPECT_FALSE(app->emptyListLabel()->visible());
    EXPECT_TRUE(rig.snapshot("practices_today"));
}

TEST_F(AcademyFixture, OnlyTheCentredCardOpensItsPractice) {
    auto items = ten();
    answer(3, items);
    rig.tapCentreOf(*card(2)->container());
    // A tap on a card beside the centred one opens nothing, even though that card is in view.
    EXPECT_TRUE(opened.empty());
    rig.tapCentreOf(*card(3)->container());
    ASSERT_EQ(opened.size(), 1u);
    // The event carries the very object that was put in the list, not a copy.
    EXPECT_EQ(opened[0], items[3]);
    // A touch that begins on the card and ends off it opens nothing.
    auto b = card(3)->bounds(nullptr);
    rig.stage->processTouch(0, platform::display::TouchPhase::Began, {b.x + b.width / 2, b.y + b.height / 2});
    rig.stage->processTouch(0, platform::display::TouchPhase::Ended, {5, 5});
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(AcademyFixture, ArrowsStopAtBothEnds) {
    answer(0, {practice(0), practice(1), practice(2)});
    EXPECT_EQ(app->list()->selectedIndex(), 0);
    // Already on the first card, so this must leave the page at 0 and not wrap to the last one.
    app->showPrevious();
    rig.advanceMs(500);
    EXPECT_EQ(app->list()->horizontalPageIndex(), 0);
    rig.tapCentreOf(*app->nextButton());
    rig.advanceMs(500);
    EXPECT_EQ(app->list()->horizontalPageIndex(), 1);
    EXPECT_EQ(app->list()->selectedIndex(), 1);
    app->showNext();
    rig.advanceMs(500);
    // The previous call reached index 2, the last of three cards; this one must not go past it.
    app->showNext();
    rig.advanceMs(500);
    EXPECT_EQ(app->list()->horizontalPageIndex(), 2);
    EXPECT_EQ(app->list()->selectedIndex(), 2);
}

TEST_F(AcademyFixture, AnEmptyListSaysSoAndHidesTheArrows) {
    answer(0, {});
    EXPECT_TRUE(app->emptyListLabel()->visible());
    // A visible label with no text would pass the check above, so the text is checked as well.
    EXPECT_FALSE(app->emptyListLabel()->text().empty());
    EXPECT_FALSE(app->prevButton()->visible());
    EXPECT_FALSE(app->nextButton()->visible());
    EXPECT_TRUE(rig.snapshot("practices_empty"));
}

TEST_F(AcademyFixture, NamesWrapAtWordsInsideTheirBox) {
    struct Case { const char* name; };
    const std::vector<Case> cases = {
        {"P1"},
        {"Prática de subtração"},  // "subtração" alone is wider than the box at the skin's size
        {"Prática de contagem de números naturais até cem"},
    };
    std::vector<double> sizes;
    std::vector<std::shared_ptr<PracticeVO>> items;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        items.push_back(practice(static_cast<int>(i)));
        items.back()->Name = cases[i].name;
    }
    // Centring the middle of the three cards puts the other two beside it, so all three have rows
    // to measure.
    answer(1, items);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        auto* c = card(i);
        ASSERT_NE(c, nullptr);
        auto* name = c->nameLabel();
        auto* text = name->textRenderer();
        ASSERT_NE(text, nullptr);
        const std::string words = cases[i].name;
        // Words are spaces plus one: "Prática de subtração" has 2 spaces, so 3 words and at most 3
        // lines. A further line would mean a word was split.
        const int wordCount = 1 + static_cast<int>(std::count(words.begin(), words.end(), ' '));
        EXPECT_LE(text->numLines(), wordCount);  // no word broken across lines
        sizes.push_back(name->textFormat().size);
        // Every line inside the box, measured in the card's own frame.
        auto box = c->container()->childAt(0)->bounds(c);
        // Side cards are drawn at 0.8 inside their container. Taking both rectangles in the card's
        // frame applies that scale to the name and the box alike, so they can be compared.
        auto lines = name->bounds(c);
        EXPECT_GE(lines.x, box.x);
        EXPECT_LE(lines.x + lines.width, box.x + box.width);
        EXPECT_LE(text->textWidth(), name->actualWidth());
        EXPECT_GE(lines.y, box.y);
        EXPECT_LE(lines.y + lines.height, box.y + box.height);
    }
    // One size on every card: the one the longest name needs, below the skin's.
    ASSERT_EQ(sizes.size(), cases.size());
    // Sizes are compared across cards, so shrinking only the card with the long name would fail.
    for (double size : sizes) EXPECT_DOUBLE_EQ(size, sizes.front()) << "the cards mix font sizes";
    EXPECT_LT(sizes.front(), 52);
    EXPECT_TRUE(rig.snapshot("practices_long_names"));
}

TEST_F(AcademyFixture, DatesKeepTheDigitsAsSent) {
    // The same day is sent padded and unpadded. The digits are only put in another order, so
    // 2016-3-7 becomes 7/3/2016; formatting a parsed date would make both look alike. The time
    // part is dropped.
    answer(0, {practice(0, "2016-03-07T00:00:00"), practice(1, "2016-3-7T08:00:00")});
    EXPECT_EQ(card(0)->dateLabel()->text(), "07/03/2016");
    ASSERT_NE(card(1), nullptr);
    EXPECT_EQ(card(1)->dateLabel()->text(), "7/3/2016");
}

}  // namespace
}  // namespace vindel::achievementstest
