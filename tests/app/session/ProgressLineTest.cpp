/*
 * Checks what the progress line shows for each item of a question session: icon, badge, connecting
 * lines, levels, answer tip and the small feedback burst. Each test builds a list with item() and
 * trail(), hands it to an app on the rig's stage through setProgressData, advances the manual
 * clock so that the line is redrawn, and then reads the row controls through line() and row(). The
 * list and its records are shared pointers, so a test can replace a record, or watch a flag on it,
 * after handing the list over.
 */
#include <gtest/gtest.h>

#include "SessionRig.h"
#include "app/apps/evaluation/InteractionPanel.h"
#include "app/apps/evaluation/renderers/AppEvaluationProgressChartItemRenderer.h"
#include "app/apps/evaluation/renderers/ProgressCharItemRenderer.h"
#include "app/model/Constants.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/display/Image.h"
#include "platform/skeleton/SkeletonAnimation.h"

using namespace vindel;
using apps::evaluation::renderers::AppEvaluationProgressChartItemRenderer;
using apps::evaluation::renderers::ProgressCharItemRenderer;
using sessiontest::item;
using sessiontest::SessionRig;
using sessiontest::trail;
using vo = business::service::vo::evaluation::GraphicItemDataVO;

namespace {

// One point of the line per row: what the pupil sees for it.
struct PointCase {
    const char* name;
    // These four go into item() as they stand; icon and badge below are what the row must then
    // show.
    int type, level, contentType, amount;
    const char* icon;
    const char* badge;
};
// The order matters: neighbouring rows supply each other's expected levels, and the line checks
// use rows 0, 1, 3 and the last. For a right or wrong item the level picks the icon, 2 giving
// acerto1 or erro1 and 1 giving acerto2 or erro2. An amount of 2 is expected as badge "3", an
// amount of 0 as no badge.
const PointCase kPoints[] = {
    {"RightMain", vo::TYPE_CORRECT, 2, 0, 0, "apps/evaluation/acerto1", ""},
    {"RightReinforcement", vo::TYPE_CORRECT, 1, 0, 0, "apps/evaluation/acerto2", ""},
    {"WrongMain", vo::TYPE_WRONG, 2, 0, 0, "apps/evaluation/erro1", ""},
    {"WrongReinforcement", vo::TYPE_WRONG, 1, 0, 0, "apps/evaluation/erro2", ""},
    {"VideoSeenThreeTimes", vo::TYPE_CONTENT, 2, 19, 2, "apps/evaluation/conteudo_video_m", "3"},
    {"InteractiveContent", vo::TYPE_CONTENT, 2, 26, 0, "apps/evaluation/conteudo_interativo_m", ""},
    {"OtherContent", vo::TYPE_CONTENT, 1, 99, 0, "apps/evaluation/conteudo", ""},
    {"Attempt", vo::TYPE_ATTEMPT, 1, 0, 0, "apps/evaluation/empty", ""},
    {"Current", vo::TYPE_NEW, 2, 0, 0, "apps/evaluation/empty", ""},
};

class ProgressLine : public ::testing::Test {
protected:
    AppEvaluationProgressChartItemRenderer& line(apps::evaluation::AppEvaluation& app) {
        return *dynamic_cast<AppEvaluationProgressChartItemRenderer*>(app.interactionPanel()->notification()->chartRenderer());
    }
    // Rows count from 0 in list order. Call it after the clock has moved past the change, because
    // the row must already be laid out.
    ProgressCharItemRenderer& row(apps::evaluation::AppEvaluation& app, std::size_t i) {
        return *dynamic_cast<ProgressCharItemRenderer*>(line(app).chart()->chart()->rowForIndex(i));
    }
    SessionRig rig;
};

TEST_F(ProgressLine, EachItemShowsTheIconBadgeLinesAndLevelOfItsState) {
    auto& app = rig.addApp();
    app.activate();
    std::vector<sessiontest::Item> items;
    int id = 1;
    // Every item carries the answer "B", so the empty tip expected below shows that the answer is
    // held back and not just absent.
    for (const auto& c : kPoints) items.push_back(item(id++, c.type, c.level, c.contentType, c.amount, "B"));
    app.setProgressData(trail(items));
    rig.advanceMs(48);
    for (std::size_t i = 0; i < std::size(kPoints); ++i) {
        const auto& c = kPoints[i];
        SCOPED_TRACE(c.name);
        auto& r = row(app, i);
        auto* icon = dynamic_cast<platform::display::Image*>(r.iconDisplay());
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->texture(), rig.texture(c.icon));
        EXPECT_EQ(r.labelText(), c.badge);
        EXPECT_EQ(r.currentLevel(), c.level);
        // Level 0 means no neighbour on that side. Row 4, for example, expects 1 before it (row 3)
        // and 2 after it (row 5).
        EXPECT_EQ(r.prevLevel(), i == 0 ? 0 : kPoints[i - 1].level);
        EXPECT_EQ(r.nextLevel(), i + 1 == std::size(kPoints) ? 0 : kPoints[i + 1].level);
        EXPECT_TRUE(r.tip().empty());  // a pupil never sees the answer
        if (*c.badge) {
            ASSERT_TRUE(r.labelControl());
            EXPECT_EQ(r.labelControl()->x(), icon->x() + 22);
            EXPECT_EQ(r.labelControl()->y(), icon->y() + 20);
        }
    }
    EXPECT_EQ(row(app, 0).leftLineDisplay(), nullptr);                     // the first has no left line
    EXPECT_EQ(row(app, std::size(kPoints) - 1).rightLineDisplay(), nullptr);  // the last no right line
    ASSERT_NE(row(app, 1).leftLineDisplay(), nullptr);
    EXPECT_EQ(dynamic_cast<platform::display::Image*>(row(app, 1).leftLineDisplay())->texture(),
              rig.texture("apps/evaluation/linha1"));  // it leaves a right item
    // Row 3 is a wrong item, and the line on its right has the other texture.
    EXPECT_EQ(dynamic_cast<platform::display::Image*>(row(app, 3).rightLineDisplay())->texture(),
              rig.texture("apps/evaluation/linha2"));
}

TEST_F(ProgressLine, ANonPupilSeesTheAnswerOverTheCurrentQuestion) {
    // The rig's model counts as a pupil unless told otherwise, as the test above relies on.
    rig.model->isStudent = false;
    auto& app = rig.addApp();
    app.activate();
    app.setProgressData(trail({item(1, vo::TYPE_WRONG, 2), item(2, vo::TYPE_NEW, 2, 0, 0, "C")}));
    rig.advanceMs(48);
    EXPECT_EQ(row(app, 0).tip(), "");
    EXPECT_EQ(row(app, 1).tip(), "C");
    ASSERT_NE(row(app, 1).tipControl(), nullptr);
    EXPECT_TRUE(row(app, 1).tipControl()->visible());
}

TEST_F(ProgressLine, SameListDoesNotRedrawButForceDataInvalidReplaysTheReplacedPoint) {
    auto& app = rig.addApp();
    app.activate();
    auto list = trail({item(1, vo::TYPE_CORRECT, 2), item(2, vo::TYPE_NEW, 1)});
    app.setProgressData(list);
    rig.advanceMs(48);
    auto& l = line(app);
    // Taken after the first layout has settled, so that a further draw could only come from
    // passing the same list again.
    const int draws = l.drawCount();
    l.setData(list);
    rig.advanceMs(32);
    EXPECT_EQ(l.drawCount(), draws);

    auto right = item(2, vo::TYPE_CORRECT, 1);
    right->showFeedback = true;
    list->setItemAt(right, 1);
    app.forceDataInvalid();
    rig.advanceMs(32);
    EXPECT_EQ(dynamic_cast<platform::display::Image*>(row(app, 1).iconDisplay())->texture(),
              rig.texture("apps/evaluation/acerto2"));
    ASSERT_NE(l.feedback(), nullptr);
    EXPECT_TRUE(l.feedback()->visible());
    // Showing the burst clears the flag on the record itself, which is why the later redraw stays
    // quiet.
    EXPECT_FALSE(right->showFeedback);
    rig.advanceMs(1000);  // "anim1" ends
    EXPECT_FALSE(l.feedback()->visible());
    app.forceDataInvalid();  // a redraw of the same record does not replay it
    rig.advanceMs(32);
    EXPECT_FALSE(l.feedback()->visible());
}

}  // namespace
