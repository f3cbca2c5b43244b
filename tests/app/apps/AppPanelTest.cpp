// The apps bar on a headless stage with the real skins and the manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ViewHarness.h"
#include "app/control/event/MenuEvent.h"
#include "app/model/Model.h"
#include "app/theme/panels/AppPanelTheme.h"
#include "app/tracker/Tracker.h"
#include "app/model/apps/ExternalApp.h"
#include "app/model/apps/InternalApp.h"
#include "app/view/panels/AppPanel.h"
#include "app/view/renderers/AppListItemRenderer.h"
#include "doubles/analytics/RecordingAnalyticsBackend.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "Require.h"

using namespace vindel;
using platform::analytics::RecordedAnalyticsCall;
using view::apps::AbstractApp;
using view::panels::AppPanel;
using view::renderers::AppListItemRenderer;

namespace {

// The any holds a shared_ptr to the base class for both kinds of app. Since any_cast matches exact
// types, storing the derived pointer would be a different content.
std::any descriptor(int id, std::string title, bool external = false) {
    std::shared_ptr<AbstractApp> app;
    if (external) app = std::make_shared<view::apps::ExternalApp>();
    else app = std::make_shared<view::apps::InternalApp>();
    app->id = id;
    app->title = std::move(title);
    app->type = AbstractApp::APP_BAR;
    return app;
}

class AppsBar : public ::testing::Test {
protected:
    // The tracker is global, so it is reset and pointed at the recording backend before a bar
    // exists. The panel theme is registered before the base theme is initialized.
    AppsBar() {
        tracker::Tracker::resetInstance();
        tracker::Tracker::configure(analytics, &h.clock);
        panelTheme.theme = &h.theme;
        panelTheme.postConstruct();
        h.theme.initialize();
        auto holder = std::make_unique<platform::display::DisplayObjectContainer>();
        // The quad gives the holder its size of 1024 by 768, and the bar slides relative to the
        // parent's bottom edge at 768.
        auto fill = std::make_unique<platform::display::Quad>(1024, 768, 0x8BC34A);
        holder->addChild(std::move(fill));
        parent = &h.stage.addChild(std::move(holder));
    }
    // The tracker holds a pointer to the harness clock. This body runs before the members are
    // destroyed, so the pointer is dropped while the clock still exists.
    ~AppsBar() override {
        tracker::Tracker::resetInstance();
        tracker::Tracker::configure(nullptr, nullptr);
    }

    // Model and data are set before the bar joins the stage, so its first frames already see them.
    // The bar stays hidden until a test calls setVisibility(true).
    AppPanel& addBar(std::vector<std::any> apps) {
        auto made = std::make_unique<AppPanel>();
        made->model = &model;
        auto data = std::make_shared<platform::controls::ListCollection>();
        for (auto& a : apps) data->addItem(a);
        made->setDataProvider(data);
        made->setWidth(1024);
        bar = &parent->addChild(std::move(made));
        h.advanceMs(32);
        return *bar;
    }
    // Stops with the button's index in the message if the row is missing or of another type.
    AppListItemRenderer& button(std::size_t i) {
        return testsupport::require(dynamic_cast<AppListItemRenderer*>(bar->list()->rowForIndex(i)),
                                    "app button " + std::to_string(i));
    }
    std::vector<std::string> exceptions() const {
        std::vector<std::string> out;
        // The desktop front reports a non-fatal exception as an "exception" event.
        for (const auto& c : analytics->calls())
            if (c.kind == RecordedAnalyticsCall::Kind::Exception || c.category == "exception")
                out.push_back(c.label.value_or(""));
        return out;
    }

    viewtest::ViewHarness h;
    std::shared_ptr<platform::analytics::RecordingAnalyticsBackend> analytics =
        std::make_shared<platform::analytics::RecordingAnalyticsBackend>();
    theme::panels::AppPanelTheme panelTheme;
    model::Model model;
    platform::display::DisplayObjectContainer* parent = nullptr;
    AppPanel* bar = nullptr;
};

TEST_F(AppsBar, ShowsOneSkinnedButtonPerAppAndReportsAnUnknownId) {
    model.validTasks = 7;
    auto& b = addBar({descriptor(3, "Pontuação"), descriptor(4, "Conquistas"), descriptor(5, "Tarefas"),
                      descriptor(10, "Índice da escola"), descriptor(14, "Visualizador", true)});
    b.setVisibility(true);
    h.advanceMs(500);

    std::vector<std::string> labels;
    for (std::size_t i = 0; i < 5; ++i) labels.push_back(button(i).button()->label());
    // An index app loses the leading words of its title: "Índice da escola" is shown as "Escola".
    EXPECT_EQ(labels, (std::vector<std::string>{"Pontuação", "Conquistas", "Tarefas", "Escola", "Visualizador"}));
    EXPECT_DOUBLE_EQ(button(0).actualWidth(), 180);
    // Only the task button carries the badge; the unknown app 14 gets the grey skin and one report.
    EXPECT_TRUE(button(2).button()->hasStyleName(AppListItemRenderer::taskBtnID));
    ASSERT_NE(button(2).badge(), nullptr);
    EXPECT_EQ(button(0).badge(), nullptr);
    // Starts as true, so the false below can only come from skinFor().
    bool known = true;
    button(4).skinFor(14, &known);
    EXPECT_FALSE(known);
    // One entry is expected although skinFor() has just been asked about app 14 again: the lookup
    // itself must not report a second time.
    EXPECT_EQ(exceptions(), std::vector<std::string>{"[AppListItemRenderer.commitData] App ID:'14', nome:'Visualizador' desconhecido!"});
    EXPECT_TRUE(h.snapshot("apps-bar"));
}

// The school's catalogue at the narrowest stage: six buttons, two of them indexes whose titles
// share their first word. Each button tells its app apart, and all of them sit inside the bar,
// clear of the version label's corner, each title inside its button.
TEST_F(AppsBar, TheWholeCatalogueFitsTheNarrowStageAndTheIndexesDiffer) {
    // Six buttons at their full width of 180 need 1080, more than the 1024 of the narrow stage, so
    // they have to shrink here.
    model.validTasks = 2;
    auto& b = addBar({descriptor(3, "Desempenho"), descriptor(4, "Conquistas"), descriptor(5, "Tarefas"),
                      descriptor(10, "Índice da escola"), descriptor(11, "Índice Vindel"), descriptor(16, "Práticas")});
    b.setVisibility(true);
    h.advanceMs(500);
    ASSERT_EQ(b.list()->dataProvider()->length(), 6u);
    EXPECT_EQ(button(3).button()->label(), "Escola");
    EXPECT_EQ(button(4).button()->label(), "Vindel");
    const double reserve = b.rightReserve;
    // With a reserve of 0 the right edge check below would no longer protect the version label's
    // corner.
    ASSERT_GT(reserve, 0);
    using R = view::renderers::AppListItemRenderer;
    // Runs the same checks for both widths. Bounds against &r are in the row's own coordinates and
    // serve to compare title, icon and badge; bounds against nullptr are in stage coordinates and
    // show whether something is cut off.
    auto check = [&](double stageWidth) {
        for (std::size_t i = 0; i < 6; ++i) {
            auto& r = button(i);
            SCOPED_TRACE(r.button()->label() + " at " + std::to_string(int(stageWidth)));
            const auto whole = r.bounds(nullptr);
            EXPECT_GE(whole.x, 0);
            EXPECT_LE(whole.right(), stageWidth - reserve) << "cut at the right edge or under the version label";
            const auto text = r.button()->labelRenderer()->bounds(&r), inner = r.button()->bounds(&r);
            EXPECT_LE(text.right(), inner.right() - R::EDGE_CLEARANCE) << "the title runs to the button's end";
            if (auto* icon = r.button()->currentIcon()) {
                EXPECT_GE(text.x, icon->bounds(&r).right()) << "the title runs into the icon";
                EXPECT_GE(icon->bounds(nullptr).x, 0) << "the icon is cut at the left edge";
            }
            if (r.badge() && r.badge()->visible()) {
                EXPECT_LE(text.right(), r.badge()->bounds(&r).x - R::BADGE_CLEARANCE) << "the title runs into the badge";
                EXPECT_GE(r.badge()->x(), r.button()->x() + r.button()->actualWidth() * 0.64);
            }
        }
    };
    check(1024);
    EXPECT_TRUE(h.snapshot("apps-bar-1024"));

    // A wide stage gives the buttons their whole width back.
    b.setWidth(1280);
    h.advanceMs(100);
    // Six times 180 is 1080, which fits into 1280, so the buttons must return to their full width.
    EXPECT_DOUBLE_EQ(button(0).actualWidth(), 180);
    check(1280);
}

// A count with two digits is wider and so starts further left in the badge: 0.19 of its width for
// 12, against 0.35 for 7.
struct BadgeCase {
    int tasks;
    bool shown;
    double countAt;  // share of the badge's width
};

TEST_F(AppsBar, TheTaskBadgeFollowsThePendingTasks) {
    for (const BadgeCase c : {BadgeCase{0, false, 0}, BadgeCase{7, true, 0.35}, BadgeCase{12, true, 0.19}}) {
        SCOPED_TRACE(c.tasks);
        model.validTasks = c.tasks;
        // Each count gets a fresh bar; in the first round there is none to remove yet.
        if (bar) parent->removeChild(*bar, platform::display::Dispose::Yes);
        addBar({descriptor(5, "Tarefas")});
        auto& r = button(0);
        ASSERT_NE(r.badge(), nullptr);
        EXPECT_EQ(r.badge()->visible(), c.shown);
        EXPECT_EQ(r.countLabel()->visible(), c.shown);
        // Without pending tasks the badge still exists but is hidden, and the title must not be
        // shifted to make room for it.
        if (!c.shown) {
            EXPECT_DOUBLE_EQ(r.button()->labelOffsetX, 0);
            continue;
        }
        // The title moves left and the badge stands from 64 % of the width on (further right
        // when the title needs it: see below).
        EXPECT_LT(r.button()->labelOffsetX, 0);
        const double w = r.button()->actualWidth(), hgt = r.button()->actualHeight();
        EXPECT_EQ(r.countLabel()->text(), std::to_string(c.tasks));
        // For a button 180 wide the badge is 30 wide and starts at 115.2 or later; the 7 then
        // begins 10.5 from the badge's left edge and the 12 at 5.7.
        EXPECT_DOUBLE_EQ(r.badge()->width(), w / 6);
        EXPECT_GE(r.badge()->x(), r.button()->x() + w * 0.64);
        EXPECT_DOUBLE_EQ(r.badge()->y(), r.button()->y() + hgt * 0.30);
        EXPECT_DOUBLE_EQ(r.countLabel()->x(), r.badge()->x() + r.badge()->width() * c.countAt);
        EXPECT_DOUBLE_EQ(r.countLabel()->y(), r.badge()->y() + 3);
    }
}

TEST_F(AppsBar, WideTitlesStayInsideTheirButtonsAndEndBeforeTheBadge) {
    // Two digits and a long title on the other button make the case where space is tightest.
    model.validTasks = 12;
    addBar({descriptor(3, "Desempenho"), descriptor(5, "Tarefas")});
    for (std::size_t i = 0; i < 2; ++i) {
        auto& r = button(i);
        SCOPED_TRACE(r.button()->label());
        const auto text = r.button()->labelRenderer()->bounds(&r), whole = r.button()->bounds(&r);
        EXPECT_LE(text.right(), whole.right() - view::renderers::AppListItemRenderer::EDGE_CLEARANCE)
            << "the title runs to the button's end";
        if (auto* icon = r.button()->currentIcon()) EXPECT_GE(text.x, icon->bounds(&r).right()) << "the title runs into the icon";
        // Only the task button has a badge, so the other one is done after the edge and icon
        // checks.
        if (!r.badge()) continue;
        ASSERT_TRUE(r.badge()->visible());
        const auto badge = r.badge()->bounds(&r);
        EXPECT_LE(text.right(), badge.x - view::renderers::AppListItemRenderer::BADGE_CLEARANCE)
            << "the title runs into the badge";
        EXPECT_LE(badge.right(), whole.right()) << "the badge leaves its button";
    }
}

// Samples the slide in and the slide out at points during and after the movement.
TEST_F(AppsBar, SlidesInOnceFromTheParentsBottomAndOutAgain) {
    auto& b = addBar({descriptor(4, "Conquistas")});
    EXPECT_FALSE(b.visible());
    b.setVisibility(true);
    h.advanceMs(100);
    b.setVisibility(true);  // already showing: no second slide
    h.advanceMs(400);
    EXPECT_TRUE(b.visible());
    // At rest the bar's bottom edge lies on the parent's, so y is 768 minus its height. Hidden, it
    // stands at 768, just below the parent.
    EXPECT_DOUBLE_EQ(b.y(), 768 - b.height());
    // The list sits 7 above the bar's bottom edge.
    EXPECT_DOUBLE_EQ(b.list()->y(), b.actualHeight() - b.list()->actualHeight() - 7);

    b.setVisibility(false);
    h.advanceMs(200);
    // Hiding takes effect only at the end: after 200 ms the bar is still visible and on its way
    // out, by 500 ms it is gone.
    EXPECT_TRUE(b.visible());
    h.advanceMs(300);
    EXPECT_FALSE(b.visible());
    EXPECT_DOUBLE_EQ(b.y(), 768);
}

TEST_F(AppsBar, ATapSendsTheSelectionWithTheRendererAndDeactivateEmptiesTheBar) {
    auto& b = addBar({descriptor(16, "Prática"), descriptor(4, "Conquistas")});
    b.setVisibility(true);
    h.advanceMs(500);
    std::vector<platform::display::DisplayObject*> selected;
    // The handler sits on the stage, not on the bar, so the event has to travel up to it. The
    // subscription is kept in a variable for the length of the test.
    auto sub = h.stage.on(control::event::MenuEvent::APPSELECTED, [&](platform::events::Event& e) {
        // The event carries a plain DisplayObject pointer, and any_cast would throw for the
        // renderer's own type; the cast down follows below.
        selected.push_back(std::any_cast<platform::display::DisplayObject*>(e.data));
    });
    h.tapCentreOf(*button(1).button());
    ASSERT_EQ(selected.size(), 1u);
    auto* renderer = dynamic_cast<AppListItemRenderer*>(selected[0]);
    ASSERT_NE(renderer, nullptr);
    // Row 1 holds the app with id 4, which shows that the tapped row was sent and not the first
    // one.
    EXPECT_EQ(renderer->app()->id, 4);

    // Deactivating must both hide the bar and leave its collection empty; half a second covers the
    // slide out.
    b.deactivate();
    h.advanceMs(500);
    EXPECT_EQ(b.dataProvider()->length(), 0u);
    EXPECT_FALSE(b.visible());
}

}  // namespace
