// The app frame, its popup frames, header, diagnostics strip and review bar on a headless stage
// with the real frame skins, a probe app and the manual clock.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ViewHarness.h"
#include "app/brevio/controls/text/DropShadowTextRenderer.h"
#include "app/error/VDLError.h"
#include "app/control/event/AppEvent.h"
#include "app/mediator/ViewManager.h"
#include "app/model/Constants.h"
#include "app/theme/apps/AppAchievementTheme.h"
#include "app/theme/apps/AppEvaluationTheme.h"
#include "app/theme/views/AppTheme.h"
#include "app/view/App.h"
#include "app/view/apps/AppKinds.h"
#include "app/view/apps/AppPopup.h"
#include "app/view/panels/AppInteractionPanel.h"
#include "app/view/panels/InfoPanel.h"
#include "app/view/panels/QuestionReviewPanel.h"
#include "app/view/panels/components/QuestionReviewPickerList.h"
#include "app/view/renderers/QuestionReviewPickerItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/Header.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Texture.h"
#include "Require.h"

using namespace vindel;
using control::event::AppEvent;
using platform::display::Point;
using platform::display::TouchPhase;
using view::App;
using view::apps::AppPopup;
using view::apps::InternalApp;
using view::panels::AppInteractionPanel;
using view::panels::InfoPanel;
using view::panels::QuestionReviewPanel;
using view::panels::components::QuestionReviewPickerList;

namespace {

// A stand-in app: a tinted area that keeps the size it is given and counts its activations.
class ProbeApp final : public brevio::core::BrevioControl {
public:
    int activations = 0;

protected:
    void initialize() override {
        auto fill = std::make_unique<platform::display::Quad>(1, 1, 0xFFF3D6);
        fill->setAlpha(0.8);
        fill_ = &addChild(std::move(fill));
    }
    void draw() override {
        // A draw with everything invalid is left out, so building the control does not count as an
        // activation. What counts is a draw asked for by invalidate("app-activate") alone or with
        // other single flags.
        if (!isInvalid(INVALIDATION_FLAG_ALL) && isInvalid("app-activate")) ++activations;
        // A size given by the frame is kept and 100 fills in for a missing one. Invalidate::No
        // stops the size set during this draw from asking for another draw.
        setSizeInternal(needsWidth() ? 100 : explicitWidth(), needsHeight() ? 100 : explicitHeight(), Invalidate::No);
        fill_->setPosition(20, paddingTop() + 20);
        // The area stays 20 inside the room left under the padding. At 1024 x 768 with a top
        // padding of 55 it sits at (20, 75) and measures 984 x 673. Sizes too small for the
        // margins end at 0, not below.
        fill_->setSize(std::max(0.0, actualWidth() - 40), std::max(0.0, actualHeight() - paddingTop() - 40));
    }

private:
    // Points at the child made in initialize; the display list owns it.
    platform::display::Quad* fill_ = nullptr;
};

// Throws a plain standard exception while it is being set up. The failure test expects it to reach
// the opener as a VDLError with the place put before the text: "[Apps.initialize] boom".
class BrokenApp final : public brevio::core::BrevioControl {
protected:
    void initialize() override { throw std::runtime_error("boom"); }
};

// The kind is the name under which the fixture registers a factory, and the id decides which
// header look the frame takes. An empty kind is one of the failure cases.
std::shared_ptr<InternalApp> probe(int id, std::string title, bool fullscreen = false, std::string kind = "ProbeApp") {
    auto app = std::make_shared<InternalApp>();
    app->id = id;
    app->title = std::move(title);
    app->kind = std::move(kind);
    app->fullscreen = fullscreen;
    return app;
}

// The order is that of one full opening and closing. Tests compare their recorded events with the
// whole list, so a missing, doubled or misplaced event fails.
const std::vector<std::string> kTransitions = {AppEvent::ACTIVATE_TRANSITION_INIT, AppEvent::ACTIVATE_TRANSITION_END,
                                               AppEvent::DEACTIVATE_TRANSITION_INIT, AppEvent::DEACTIVATE_TRANSITION_END};

class Frames : public ::testing::Test {
protected:
    Frames() {
        // The registry is static and this runs for each test of the process, so adding a name that
        // is already there must be accepted.
        view::apps::AppKinds::add("ProbeApp", [](auto*) { return std::make_unique<ProbeApp>(); });
        view::apps::AppKinds::add("BrokenApp", [](auto*) { return std::make_unique<BrokenApp>(); });
        appTheme.theme = &h.theme;
        appTheme.postConstruct();
        // The app-wide default label look (the diagnostics strip's labels take it).
        h.theme.registerInitializer<platform::controls::Label>([this](platform::controls::Label& l) {
            l.setTextRendererFactory([this] { return h.theme.fonts.defaultBitmapRendererFactory(); });
            l.setTextFormat(h.theme.fonts.bitmapFont(theme::resources::Fonts::MyriadProRegular, 24, 0x222222));
        });
        // Derived fixtures register more looks in their own constructors, which run after this
        // one. That is in time because no frame has been made yet, and controls take their look
        // when they are set up.
        h.theme.initialize();
        auto menu = std::make_unique<platform::display::Quad>(1024, 768, 0x8BC34A);
        h.stage.addChild(std::move(menu));
    }
    // The flag is static and the review fixtures switch it on. Left on, it would give the frames
    // of later tests a review bar where FrameHeader expects none.
    ~Frames() override { model::Constants::TEST_MODE = false; }

    // The opener's and the view manager's steps: a filled frame added to the stage.
    App& addFrame(std::shared_ptr<InternalApp> app, std::optional<Point> start = std::nullopt) {
        // The app, the start point and the listeners go in before the frame joins the stage, since
        // joining is what sets it up. The zoom does not start here; the test calls activate() when
        // it is ready.
        auto f = std::make_unique<App>();
        f->main = std::move(app);
        f->animationStartPoint = start;
        for (const auto& type : kTransitions)
            f->addEventListener(type, [this, type](platform::events::Event&) { events.push_back(type); });
        // The stage owns the frame from here on and `frame` only points at it, so a test that
        // disposes of the frame must set a new one before using the helpers again.
        frame = &h.stage.addChild(std::move(f));
        h.advanceMs(16);
        return *frame;
    }
    // The host's steps for an app over the app: a popup frame pushed, shown modal and centred.
    AppPopup& pushPopup(std::shared_ptr<InternalApp> app, std::string description, std::vector<std::string>* seen = nullptr) {
        // Needs a frame from addFrame. The popup's own first draw starts its zoom-in, so the
        // listeners in `seen` have to be in place before it is shown or they would miss the first
        // event.
        auto p = std::make_unique<AppPopup>(app->id, app->title, std::move(description));
        if (seen)
            for (const auto& type : kTransitions)
                p->addEventListener(type, [seen, type](platform::events::Event&) { seen->push_back(type); });
        p->app = std::move(app);
        // The host's rule: app 4 has a description line of its own.
        p->descriptionLabelName = p->id == 4 ? App::HEADER_DESCRIPTION_LABEL_APPACHIEVEMENT : App::HEADER_DESCRIPTION_LABEL;
        // No touches while the popup zooms in; the listener below lets them in at the end of the
        // transition.
        p->setTouchable(false);
        auto& shown = h.popups().addPopUp(std::move(p));
        frame->stack.emplace_back(&shown);
        // The frame gives the popups on its stack their size, so it has to lay itself out again
        // once there is a new entry.
        frame->invalidate(platform::controls::Control::INVALIDATION_FLAG_SIZE);
        // The listener may run when the popup is already gone, and the weak reference then gives
        // null instead of a dangling pointer.
        platform::events::WeakRef<AppPopup> ref(&shown);
        shown.addEventListener(AppEvent::ACTIVATE_TRANSITION_END, [this, ref](platform::events::Event&) {
            auto* top = ref.get();
            if (!top) return;
            top->setTouchable(true);
            // Lower popups are hidden only once the new one covers them fully; hiding them earlier
            // would let them vanish in the middle of the zoom.
            for (auto& lower : frame->stack)
                if (lower.get() && lower.get() != top) lower.get()->setVisible(false);
            // The app is told that it is active after the zoom has ended. ProbeApp counts this as
            // its one activation.
            top->appControl()->invalidate("app-activate");
        });
        return shown;
    }
    // The stack must not be empty. The entry leaves the stack and the one below becomes visible
    // before the zoom-out starts, so the closing popup shrinks over its neighbour and not over a
    // gap.
    void popPopup() {
        auto* top = frame->stack.back().get();
        frame->stack.pop_back();
        if (!frame->stack.empty()) frame->stack.back().get()->setVisible(true);
        platform::events::WeakRef<AppPopup> ref(top);
        // Removal waits for the end of the zoom-out, since disposing of the popup at once would
        // cut it short. The listener is added before deactivate() so that the event cannot be
        // missed.
        top->addEventListener(AppEvent::DEACTIVATE_TRANSITION_END, [this, ref](platform::events::Event&) {
            if (auto* p = ref.get()) h.popups().removePopUp(*p, platform::display::Dispose::Yes);
        });
        top->deactivate();
    }

    viewtest::ViewHarness h;
    theme::views::AppTheme appTheme;
    // Not owned: the frame last added, which pushPopup and popPopup work on.
    App* frame = nullptr;
    // Transition events of frames made by addFrame, in the order they came. Popups record theirs
    // in the list handed to pushPopup.
    std::vector<std::string> events;
};

// ---- App frame ----------------------------------------------------------------------------------

struct ZoomCase {
    const char* name;
    // Where the zoom starts; with no point the frame grows in place, about the stage's centre.
    std::optional<Point> start;
};

class FrameZoom : public Frames, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(FrameZoom, ZoomsInFromTheAnchorOverHalfASecondAndBackIntoIt) {
    const auto start = GetParam().start;
    auto& f = addFrame(probe(3, "Pontuação"), start);
    EXPECT_FALSE(f.visible());
    // Centred: still covering the stage, scaling about its centre.
    EXPECT_DOUBLE_EQ(f.pivotX(), 512);
    EXPECT_DOUBLE_EQ(f.pivotY(), 384);

    f.activate();
    EXPECT_TRUE(f.visible());
    EXPECT_DOUBLE_EQ(f.scaleX(), 0.1);
    const Point from = start.value_or(Point{512, 384});
    EXPECT_DOUBLE_EQ(f.x(), from.x);
    EXPECT_DOUBLE_EQ(f.y(), from.y);
    EXPECT_EQ(events, std::vector<std::string>{AppEvent::ACTIVATE_TRANSITION_INIT});

    h.loop.advance(250, 50);  // half-way along "easeOut": 1 - 0.5^3
    // Cubic ease-out: 0.875 of the way after half the time. The scale is then 0.1 + 0.9 * 0.875 =
    // 0.8875, and from the tapped point (300, 650) x is 300 + 212 * 0.875 = 485.5.
    const double eased = 1 - 0.125;
    EXPECT_NEAR(f.scaleX(), 0.1 + 0.9 * eased, 1e-9);
    EXPECT_NEAR(f.x(), from.x + (512 - from.x) * eased, 1e-9);
    // The frame counts as active from the end of the zoom, not from the call to activate().
    EXPECT_FALSE(f.active);

    h.loop.advance(266, 50);  // the frame that reaches the end
    EXPECT_DOUBLE_EQ(f.scaleX(), 1);
    EXPECT_DOUBLE_EQ(f.scaleY(), 1);
    EXPECT_DOUBLE_EQ(f.x(), 512);
    EXPECT_DOUBLE_EQ(f.y(), 384);
    EXPECT_TRUE(f.active);
    EXPECT_EQ(events.size(), 2u);

    f.deactivate();
    // Drops at once, before the closing zoom has moved, so an app on its way out is no longer
    // taken for active.
    EXPECT_FALSE(f.active);
    h.loop.advance(516, 50);
    // Closing shrinks to nothing, while opening began at 0.1; the two zooms are not mirror images.
    EXPECT_DOUBLE_EQ(f.scaleX(), 0);
    EXPECT_DOUBLE_EQ(f.x(), from.x);
    EXPECT_DOUBLE_EQ(f.y(), from.y);
    EXPECT_EQ(events, kTransitions);
    // The frame never removes itself.
    EXPECT_EQ(f.parent(), &h.stage);
}

// With in_place the start equals the centre, so x and y stay put and only the scale changes. The
// corner case covers a start at zero, which must not be taken for "no point".
INSTANTIATE_TEST_SUITE_P(Anchors, FrameZoom,
                         ::testing::Values(ZoomCase{"tapped_point", Point{300, 650}}, ZoomCase{"top_left_corner", Point{0, 0}},
                                           ZoomCase{"in_place", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Frames, GivesTheAppTheRoomUnderTheHeaderOrTheWholeFrameWhenFullscreen) {
    struct Case { bool fullscreen; double height, y, paddingTop; };
    // Under the header the app gets 768 - 55 = 713 at y 55 and no padding. A fullscreen app gets
    // all 768 from y 0 and learns of the header as a top padding of 55, to keep its own content
    // clear of it.
    for (const Case c : {Case{false, 713, 55, 0}, Case{true, 768, 0, 55}}) {
        SCOPED_TRACE(c.fullscreen);
        // The frame of the pass before is disposed of first, so that each case is measured alone
        // on the stage. addFrame then sets the pointer anew.
        if (frame) h.stage.removeChild(*frame, platform::display::Dispose::Yes);
        auto& f = addFrame(probe(c.fullscreen ? 4 : 5, "Tarefas", c.fullscreen));
        f.activate();
        // Just past the half second of the zoom, so sizes and places are read at rest.
        h.advanceMs(520);
        auto* app = f.appControl();
        ASSERT_NE(app, nullptr);
        EXPECT_DOUBLE_EQ(f.interaction()->headerHeight, 55);
        EXPECT_DOUBLE_EQ(app->actualWidth(), 1024);
        EXPECT_DOUBLE_EQ(app->actualHeight(), c.height);
        EXPECT_DOUBLE_EQ(app->x(), 0);
        EXPECT_DOUBLE_EQ(app->y(), c.y);
        EXPECT_DOUBLE_EQ(app->paddingTop(), c.paddingTop);
        // Background, app, header from the bottom up; the header takes the style the opener named.
        ASSERT_EQ(f.numChildren(), 3u);
        EXPECT_EQ(f.childAt(0), f.background());
        EXPECT_EQ(f.childAt(1), app);
        EXPECT_EQ(f.childAt(2), f.interaction());
        EXPECT_TRUE(f.interaction()->hasStyleName(App::INTERACTION_PANEL_NAME));
    }
    // A tap on the app's area reaches the app, not the header panel spread over it.
    EXPECT_TRUE(frame->appControl()->isAncestorOf(h.stage.hitTest({500, 400})));
    EXPECT_TRUE(h.snapshot("frame-fullscreen"));
}

TEST_F(Frames, ReportsSetUpFailuresWithTheOpenersCallbackAndLeavesTheViewStack) {
    struct Case { const char* name; std::shared_ptr<InternalApp> app; std::string id; std::string message; };
    // The first two fail on what the opener handed over, the third while the app itself is being
    // set up. The texts are compared in full because the alert takes them from the error.
    const std::vector<Case> cases = {
        {"no_main", nullptr, "10", "É obrigatório seta a propriedade [main] da view app!"},
        {"no_kind", probe(2, "Acompanhamento", false, ""), "10", "propriedade [kind] do InternalApp 'Acompanhamento' está nula!"},
        {"app_throws", probe(9, "Quebrado", false, "BrokenApp"), "Error 0", "[Apps.initialize] boom"},
    };
    // The view stack as the app's view controller fills it.
    mediator::ViewManager views(h.stage);
    // Taken after the fixture has put its own children on the stage, so the comparison below
    // concerns the failed frame alone.
    const std::size_t before = h.stage.numChildren();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = std::make_unique<App>();
        f->main = c.app;
        int callbacks = 0, initialized = 0;
        f->errorCallbackHandler = [&] { ++callbacks; };
        f->addEventListener(platform::controls::ControlEvents::INITIALIZE, [&](platform::events::Event&) { ++initialized; });
        // Taken before the frame is moved into the view stack; it is the test's one means of
        // seeing whether the failed frame still exists.
        platform::events::WeakRef<App> added(f.get());
        try {
            views.addView(std::move(f));  // set-up runs on the first add to the stage
            ADD_FAILURE() << "no error";
        } catch (const control::error::VDLError& e) {
            EXPECT_EQ(e.id, c.id);
            EXPECT_EQ(e.message, c.message);
            EXPECT_FALSE(added.get()) << "a frame that never came to life stays under every later view";
            ASSERT_TRUE(e.callbackHandler);
            // The frame is already destroyed, so the handler has to live in the error itself and
            // must not reach back into the frame.
            e.callbackHandler();  // the alert closes after the frame is gone
        }
        // The call in the handler above accounts for this one. A count of 2 would mean that
        // addView had also run the callback by itself, before the alert.
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(initialized, 0);
        EXPECT_EQ(h.stage.numChildren(), before);
        EXPECT_TRUE(views.views().empty());
    }
    // The stack takes the next view as ever.
    auto next = std::make_unique<App>();
    // The same view stack as for the three failures: a half-added entry left in it would show in
    // the count of 1.
    next->main = probe(5, "Tarefas");
    EXPECT_NE(views.addView(std::move(next)), nullptr);
    EXPECT_EQ(views.views().size(), 1u);
}

// ---- Popup frames -------------------------------------------------------------------------------

TEST_F(Frames, PopupFramesStackOverTheFrameAndTheLowerOnesHideWhileCovered) {
    auto& f = addFrame(probe(5, "Tarefas"));
    f.activate();
    h.advanceMs(520);

    std::vector<std::string> popupEvents;
    auto& viewer = pushPopup(probe(7, "Visualizador de conteúdo"), "Vídeo da aula", &popupEvents);
    // The order matters: the popup needs its size from the frame before its first draw, because
    // that draw begins the zoom.
    f.validate();  // the validation pass: the frame sizes its new entry, then the popup draws first
    viewer.validate();  // and its first draw starts the zoom-in by itself
    EXPECT_EQ(popupEvents, std::vector<std::string>{AppEvent::ACTIVATE_TRANSITION_INIT});
    // The zoom works on the container and the fade on the backdrop, while the popup itself has the
    // stage's full size from the first draw.
    EXPECT_DOUBLE_EQ(viewer.container()->scaleX(), 0.01);
    EXPECT_DOUBLE_EQ(viewer.backdrop()->alpha(), 0);
    EXPECT_DOUBLE_EQ(viewer.actualWidth(), 1024);
    EXPECT_DOUBLE_EQ(viewer.actualHeight(), 768);
    EXPECT_DOUBLE_EQ(viewer.x(), 0);
    EXPECT_DOUBLE_EQ(viewer.y(), 0);
    h.advanceMs(520);
    EXPECT_DOUBLE_EQ(viewer.container()->scaleX(), 1);
    EXPECT_DOUBLE_EQ(viewer.backdrop()->alpha(), 0.5);
    EXPECT_TRUE(viewer.touchable());
    // One activation: the draws made while the popup was set up and zoomed in are not counted, the
    // one asked for at the end is.
    EXPECT_EQ(static_cast<ProbeApp*>(viewer.appControl())->activations, 1);

    auto& second = pushPopup(probe(4, "Conquistas"), "Suas conquistas");
    h.advanceMs(540);
    // Hidden by the second popup's end-of-transition listener, so it needs the full 540 ms to have
    // passed.
    EXPECT_FALSE(viewer.visible());
    EXPECT_TRUE(second.visible());
    EXPECT_TRUE(h.snapshot("frame-popup-over-popup"));

    popPopup();
    // Visible in the same step as the pop, before time moves on, because the popup above is still
    // on screen shrinking.
    EXPECT_TRUE(viewer.visible());
    h.advanceMs(540);
    EXPECT_EQ(f.stack.size(), 1u);
    EXPECT_EQ(h.popups().popUpCount(), 1u);
    EXPECT_TRUE(h.snapshot("frame-popup"));

    popPopup();
    h.advanceMs(540);
    // Being covered and uncovered again added no events to the viewer; it reports one opening and
    // one closing.
    EXPECT_EQ(popupEvents, kTransitions);
    EXPECT_EQ(h.popups().popUpCount(), 0u);
}

TEST_F(Frames, PopupFrameLaysOutItsHeaderDescriptionBandAndApp) {
    auto& f = addFrame(probe(5, "Tarefas"));
    f.activate();
    h.advanceMs(520);
    struct Case { const char* name; int id; bool strip; double appPadding; std::vector<std::string> styles; };
    // With the strip the app's padding is the header's 57 plus the band's 34, which makes 91.
    // Without it only the header's 57 counts, although the band keeps its height of 34.
    const std::vector<Case> cases = {
        {"with_strip", 7, true, 91, {App::HEADER, App::HEADER_CONTENTVIEWER}},
        {"without_strip", 16, false, 57, {App::HEADER}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = std::make_unique<AppPopup>(c.id, "Título", "Leia com atenção");
        p->app = probe(c.id, "Título");
        p->descriptionLabelName = App::HEADER_DESCRIPTION_LABEL;
        // This one padding shows up in three places: the description's x of 10, its width of 1024
        // - 10 = 1014, and the header's left padding.
        p->setPaddingLeft(10);
        if (c.strip) p->descriptionImage = std::make_unique<platform::display::Quad>(10, 10, 0xF6E7B4);
        auto& shown = h.popups().addPopUp(std::move(p));
        // These popups are not on the frame's stack, so nothing else hands them a size.
        shown.setSize(1024, 768);
        h.advanceMs(540);
        EXPECT_DOUBLE_EQ(shown.descriptionBandHeight(), 34);
        EXPECT_DOUBLE_EQ(shown.appControl()->paddingTop(), c.appPadding);
        EXPECT_DOUBLE_EQ(shown.appControl()->actualWidth(), 1024);
        EXPECT_DOUBLE_EQ(shown.appControl()->actualHeight(), 768);
        EXPECT_EQ(shown.lblDescription->text(), "· Leia com atenção");
        EXPECT_DOUBLE_EQ(shown.lblDescription->explicitWidth(), 1014);
        EXPECT_DOUBLE_EQ(shown.lblDescription->x(), 10);
        EXPECT_DOUBLE_EQ(shown.lblDescription->y(), 57 + (34 - shown.lblDescription->actualHeight()) / 2);
        EXPECT_DOUBLE_EQ(shown.header->actualHeight(), 57);
        EXPECT_DOUBLE_EQ(shown.header->paddingLeft, 10);
        EXPECT_DOUBLE_EQ(shown.btnClose->actualHeight(), 57);
        // The number is compared as well as the names, so a style that does not belong to this id
        // fails too.
        EXPECT_EQ(std::vector<std::string>(shown.header->styleNameList().begin(), shown.header->styleNameList().end()).size(),
                  c.styles.size());
        for (const auto& s : c.styles) EXPECT_TRUE(shown.header->hasStyleName(s)) << s;
        if (c.strip) EXPECT_DOUBLE_EQ(shown.descriptionStrip()->y(), 57);
        // Each case is taken away before the next, or the second popup would open above the first.
        h.popups().removePopUp(shown, platform::display::Dispose::Yes);
    }
}

// Every app popup takes its description strip and paddings from the achievements skin; app 4's
// description line has its own look.
class SkinnedPopup : public Frames {
protected:
    // The theme pointer must be set before postConstruct, which registers the skins with it. No
    // popup exists yet, so the ones made in the tests find their skins.
    SkinnedPopup() {
        achievementTheme.theme = &h.theme;
        achievementTheme.postConstruct();
    }
    theme::apps::AppAchievementTheme achievementTheme;
};

TEST_F(SkinnedPopup, AnyAppPopupShowsTheDescriptionStripAndItsPaddings) {
    auto& f = addFrame(probe(5, "Tarefas"));
    f.activate();
    h.advanceMs(520);
    struct Case { const char* name; int id; const char* label; std::uint32_t color; };
    const Case cases[] = {
        {"content_viewer", 7, App::HEADER_DESCRIPTION_LABEL, 0x483E27},
        {"achievements", 4, App::HEADER_DESCRIPTION_LABEL_APPACHIEVEMENT, 0xFFFFFF},
    };
    const auto strip = h.theme.textures.appAchievementBgDescriptionTextures.texture;
    // Without this, a texture that failed to load would make the comparison below one of null with
    // null, and it would pass.
    ASSERT_NE(strip, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& shown = pushPopup(probe(c.id, "Título"), "Leia com atenção");
        h.advanceMs(540);
        EXPECT_DOUBLE_EQ(shown.paddingTop(), 0);
        EXPECT_DOUBLE_EQ(shown.paddingRight(), 0);
        // The test sets no paddings itself, so the bottom and left values of 10 can only come from
        // the skin.
        EXPECT_DOUBLE_EQ(shown.paddingBottom(), 10);
        EXPECT_DOUBLE_EQ(shown.paddingLeft(), 10);
        auto* image = dynamic_cast<platform::display::Scale3Image*>(shown.descriptionStrip());
        ASSERT_NE(image, nullptr);
        // The same texture object as in the theme, which shows that the strip is the skin's and
        // not a plain fill of equal size.
        EXPECT_EQ(image->textures().texture, strip);
        EXPECT_DOUBLE_EQ(image->x(), 0);
        EXPECT_DOUBLE_EQ(image->y(), 57);
        EXPECT_DOUBLE_EQ(image->width(), 1024);
        EXPECT_DOUBLE_EQ(image->height(), 34);
        EXPECT_DOUBLE_EQ(shown.appControl()->paddingTop(), 57 + 34);
        EXPECT_DOUBLE_EQ(shown.lblDescription->x(), 10);
        EXPECT_TRUE(shown.lblDescription->hasStyleName(c.label));
        const auto& format = shown.lblDescription->textFormat();
        EXPECT_EQ(format.font, theme::resources::Fonts::MyriadProItalic);
        EXPECT_DOUBLE_EQ(format.size, 23);
        // Font and size are shared; the colour is what sets app 4's line apart from the others.
        EXPECT_EQ(format.color, c.color);
        EXPECT_TRUE(h.snapshot(std::string("popup-skinned-") + c.name));
        popPopup();
        // Waits out the zoom-out so that the popup is removed before the next case pushes its own.
        h.advanceMs(540);
    }
}

TEST_F(Frames, PopupFrameWithoutAppFailsAndKeepsOnlyItsBackdropAndContainer) {
    auto made = std::make_unique<AppPopup>(7, "Visualizador", "");
    // Taken before the move because addPopUp throws and returns nothing. The checks after the
    // handler read the popup through it, so they depend on the popup layer still holding the
    // popup.
    AppPopup& shown = *made;
    try {
        h.popups().addPopUp(std::move(made));
        ADD_FAILURE() << "no error";
    } catch (const control::error::AppsError& e) {
        EXPECT_EQ(e.id, "10");
        EXPECT_EQ(e.message, "Propriedade [app] do AppPopup deve estar setado!");
        // Unlike the app frame's set-up errors, this one carries no callback for the opener.
        EXPECT_FALSE(e.callbackHandler);
    }
    // The backdrop and the container are built before the app is asked for, the header after it,
    // so the failure leaves exactly those two.
    EXPECT_EQ(shown.numChildren(), 2u);
    EXPECT_NE(shown.backdrop(), nullptr);
    EXPECT_NE(shown.container(), nullptr);
    EXPECT_EQ(shown.header, nullptr);
}

// ---- Header and skins ---------------------------------------------------------------------------

struct HeaderCase {
    const char* name;
    int id;
    const char* title;
    const char* style;  // the band's second style name
    std::uint32_t color;  // flat colour; 0 = an image band (or none when style is null)
    // Whether the panel is expected to show an icon beside the title.
    bool icon;
};

class FrameHeader : public Frames, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(FrameHeader, ShowsIconTitleAndCloseButtonInTheAppsColours) {
    const auto& c = GetParam();
    auto& f = addFrame(probe(c.id, c.title));
    f.activate();
    h.advanceMs(520);
    auto* panel = f.interaction();
    ASSERT_NE(panel, nullptr);
    auto* band = panel->header;
    EXPECT_TRUE(band->hasStyleName(App::HEADER));
    // The shared header style is there for every app; a known id adds one of its own and an
    // unknown id adds none.
    EXPECT_EQ(band->styleNameList().size(), c.style ? 2u : 1u);
    if (c.style) EXPECT_TRUE(band->hasStyleName(c.style));
    EXPECT_DOUBLE_EQ(band->gap, 10);
    EXPECT_DOUBLE_EQ(band->paddingLeft, 15);
    EXPECT_DOUBLE_EQ(band->actualWidth(), 1024);
    EXPECT_DOUBLE_EQ(band->actualHeight(), 55);

    // The band's background is its first child when the skin gave one.
    auto* first = band->childAt(0);
    // Three kinds of band: a colour means a flat quad, as 0x3B59A2 for ranking; no colour but a
    // style means an image, as for evaluation. follow_up and the unknown id have no background, so
    // the first child is already part of the content and must not be a quad.
    if (c.color) {
        auto* quad = dynamic_cast<platform::display::Quad*>(first);
        ASSERT_NE(quad, nullptr);
        EXPECT_EQ(quad->color(), c.color);
    } else if (c.style && std::string(c.style) != App::HEADER_FOLLOW) {
        EXPECT_NE(dynamic_cast<platform::display::Scale3Image*>(first), nullptr);
    } else {
        EXPECT_EQ(dynamic_cast<platform::display::Quad*>(first), nullptr);
    }
    EXPECT_EQ(panel->iconDisplay != nullptr, c.icon);
    EXPECT_EQ(panel->titleLabel->text(), c.title);
    auto* close = panel->btnClose;
    EXPECT_DOUBLE_EQ(close->actualWidth(), 55);
    EXPECT_DOUBLE_EQ(close->actualHeight(), 55);
    // Flush with the right edge: 1024 - 55 = 969.
    EXPECT_DOUBLE_EQ(close->x(), 1024 - 55);
    EXPECT_NE(close->currentIcon(), nullptr);
    // The diagnostics strip waits, invisible, left of the close button.
    EXPECT_DOUBLE_EQ(panel->info->alpha(), 0);
    // The strip runs from 106 to 106 + 858 = 964, which leaves 5 between it and the close button
    // at 969. Its alpha is 0 but it keeps its size, so it can still be pressed.
    EXPECT_DOUBLE_EQ(panel->info->actualWidth(), 858);
    EXPECT_DOUBLE_EQ(panel->info->x(), 106);
    EXPECT_DOUBLE_EQ(panel->info->y(), 5);
    EXPECT_EQ(panel->review, nullptr);  // not a test build
    EXPECT_TRUE(h.snapshot(std::string("header-") + c.name));
}

// These cases fix the link from app id to header style. Id 14 stands for an id without a style:
// the frame must still open, with the plain header.
INSTANTIATE_TEST_SUITE_P(
    Apps, FrameHeader,
    ::testing::Values(HeaderCase{"evaluation", 1, "Avaliação", App::HEADER_EVALUATION, 0, false},
                      HeaderCase{"review", 12, "Revisão", App::HEADER_REVIEW, 0, false},
                      HeaderCase{"ranking", 3, "Pontuação", App::HEADER_RANKING, 0x3B59A2, true},
                      HeaderCase{"index_school", 10, "Índice da escola", App::HEADER_INDEX_SCHOOL, 0x9F50D2, true},
                      HeaderCase{"index_product", 11, "Índice", App::HEADER_INDEX_VINDEL, 0xDC5341, true},
                      HeaderCase{"achievements", 4, "Conquistas", App::HEADER_ACHIEVEMENT, 0x55C267, false},
                      HeaderCase{"content_viewer", 7, "Visualizador", App::HEADER_CONTENTVIEWER, 0, false},
                      HeaderCase{"tasks", 5, "Tarefas", App::HEADER_TASK, 0x26B7C9, true},
                      HeaderCase{"follow_up", 2, "Acompanhamento", App::HEADER_FOLLOW, 0, false},
                      HeaderCase{"unknown_id", 14, "Visualizador externo", nullptr, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Diagnostics strip --------------------------------------------------------------------------

TEST_F(Frames, TheDiagnosticsStripShowsAfterAFiveSecondHoldAndHidesOnTheNextPress) {
    auto& f = addFrame(probe(1, "Avaliação"));
    f.activate();
    h.advanceMs(520);
    auto* strip = f.interaction()->info;
    // The clock is replaced by a fixed text so that the date label can be compared exactly.
    strip->localDateTime = [] { return std::string("01/02/2024 10:20:30"); };
    strip->setAppVersion("2.4.1");
    strip->setDatabaseVersion("118");
    strip->setServer("http://127.0.0.1:62827/");
    strip->setIdEvaluation("5531");
    strip->setIdQuestion("Q-42");
    // Pressing has no effect until this is called, as the test after this one shows. It takes the
    // loop because the hold is measured in the loop's time.
    strip->revealOnHold(h.loop);
    const Point at{strip->x() + 300, strip->y() + 10};
    ASSERT_EQ(h.stage.hitTest(at)->isAncestorOf(strip) || strip->isAncestorOf(h.stage.hitTest(at)), true);

    // Let go before the hold is over: nothing shows.
    h.stage.processTouch(0, TouchPhase::Began, at);
    // 312 steps of 16 ms, the last one before five seconds. The second hold below lasts 313 steps,
    // 5008 ms, the first one past it.
    h.advanceMs(4992);
    h.stage.processTouch(0, TouchPhase::Ended, at);
    // By now more than five seconds have gone by since the press, so a hold that went on counting
    // after the release would have shown the strip.
    h.advanceMs(2000);
    EXPECT_DOUBLE_EQ(strip->alpha(), 0);
    EXPECT_FALSE(strip->isHolding());

    h.stage.processTouch(0, TouchPhase::Began, at);
    h.advanceMs(5008);
    // Read with the finger still down: the strip appears when the time is up and does not wait for
    // the release.
    EXPECT_DOUBLE_EQ(strip->alpha(), 1);
    EXPECT_TRUE(strip->isFlattened());
    EXPECT_EQ(strip->label(InfoPanel::Date)->text(), "data: 01/02/2024 10:20:30");
    EXPECT_EQ(strip->label(InfoPanel::Server)->text(), "(http://127.0.0.1:62827/)");
    EXPECT_EQ(strip->label(InfoPanel::Evaluation)->text(), "avaliação: 5531");
    EXPECT_EQ(strip->label(InfoPanel::Question)->text(), "questão: Q-42");
    EXPECT_EQ(strip->label(InfoPanel::Service)->text(), "serviço: 2.4.1");
    EXPECT_EQ(strip->label(InfoPanel::Database)->text(), "banco: 118");
    const double w = strip->actualWidth();
    auto* eval = strip->label(InfoPanel::Evaluation);
    // Two columns, each 4 from its edge: the service label starts at x 4 and the evaluation label
    // ends at w - 4. The question stands right below the evaluation, so the strip is as high as
    // those two together.
    EXPECT_DOUBLE_EQ(eval->x(), w - eval->actualWidth() - 4);
    EXPECT_DOUBLE_EQ(strip->label(InfoPanel::Service)->x(), 4);
    EXPECT_DOUBLE_EQ(strip->label(InfoPanel::Question)->y(), eval->actualHeight());
    EXPECT_DOUBLE_EQ(strip->actualHeight(), eval->actualHeight() + strip->label(InfoPanel::Question)->actualHeight());
    h.stage.processTouch(0, TouchPhase::Ended, at);
    EXPECT_TRUE(h.snapshot("frame-diagnostics-strip"));

    h.stage.processTouch(0, TouchPhase::Began, at);
    // Hidden by the press itself, with no time passed and no release. That press must not begin a
    // new hold either, or keeping the finger down would bring the strip back.
    EXPECT_DOUBLE_EQ(strip->alpha(), 0);
    EXPECT_FALSE(strip->isHolding());
    h.stage.processTouch(0, TouchPhase::Ended, at);
}

TEST_F(Frames, TheDiagnosticsStripIgnoresPressesWhenNotWatched) {
    auto& f = addFrame(probe(5, "Tarefas"));
    f.activate();
    h.advanceMs(520);
    auto* strip = f.interaction()->info;
    const Point at{strip->x() + 300, strip->y() + 10};
    h.stage.processTouch(0, TouchPhase::Began, at);
    // Longer than the five seconds that reveal a watched strip, so only the missing revealOnHold
    // call can explain that nothing shows.
    h.advanceMs(6000);
    h.stage.processTouch(0, TouchPhase::Ended, at);
    EXPECT_DOUBLE_EQ(strip->alpha(), 0);
}

// ---- Review bar ---------------------------------------------------------------------------------

// A test build's frame with the review bar shown.
class ReviewFrames : public Frames {
protected:
    // Must be set before the frame is made, since the bar is created along with the header panel.
    // The base fixture's destructor puts it back.
    ReviewFrames() { model::Constants::TEST_MODE = true; }

    QuestionReviewPanel& openReview(std::vector<std::string> ids) {
        auto& f = addFrame(probe(12, "Revisão"));
        // The bar is null unless the test-mode flag was on when the frame was built, so it is
        // checked before it is filled.
        auto* bar = &testsupport::require(f.interaction()->review, "review bar");
        auto data = std::make_shared<platform::controls::ListCollection>();
        // Each item holds a std::string inside the std::any; code that reads the list has to ask
        // for exactly that type.
        for (auto& id : ids) data->addItem(std::any(id));
        bar->setDataProvider(data);
        bar->invalidate(platform::controls::Control::INVALIDATION_FLAG_DATA);
        bar->setVisible(true);
        f.activate();
        h.advanceMs(520);
        return *bar;
    }
};

class ReviewBar : public ReviewFrames {
protected:
    ReviewBar() {
        // The bar-button look that the question-session skins give.
        auto skin = [this](platform::controls::Button& b) {
            // The skin's height of 42 becomes the bar's height. Its width of 200 does not count,
            // because the bar gives the buttons their widths.
            b.setDefaultSkin(std::make_unique<platform::display::Quad>(200, 42, 0x2EA844));
            b.setSkinForState(platform::controls::Button::STATE_DISABLED, std::make_unique<platform::display::Quad>(200, 42, 0x9E9E9E));
            b.setLabelFactory([this] { return h.theme.fonts.defaultBitmapRendererFactory(); });
            b.setDefaultLabelFormat(h.theme.fonts.bitmapFont(theme::resources::Fonts::MyriadWebProBold, 22, 0xFFFFFF));
        };
        // The same look goes to two style names, as the picker's button carries its own and would
        // otherwise stay without a skin.
        h.theme.registerInitializer<platform::controls::Button>(skin, QuestionReviewPanel::BUTTON);
        h.theme.registerInitializer<platform::controls::Button>(skin, QuestionReviewPickerList::DEFAULT_CHILD_NAME_BUTTON);
        h.theme.registerInitializer<platform::controls::Label>(
            [this](platform::controls::Label& l) {
                l.setTextRendererFactory([this] { return h.theme.fonts.defaultBitmapRendererFactory(); });
                l.setTextFormat(h.theme.fonts.bitmapFont(theme::resources::Fonts::MyriadProRegular, 20, 0x000000));
            },
            view::renderers::QuestionReviewPickerItemRenderer::LABEL);
    }
};

TEST_F(ReviewBar, SplitsItsWidthAndStepsTheButtonsWithTheIndex) {
    auto& bar = openReview({"Q-1", "Q-2", "Q-3"});
    EXPECT_DOUBLE_EQ(bar.actualWidth(), 858);
    // Each button takes 15% of 858, which is 128.7, and the picker the other 55%, 471.9. From the
    // left come the picker, load, previous and next, filling the width without gaps.
    EXPECT_NEAR(bar.btnPrevious->actualWidth(), 128.7, 1e-9);
    EXPECT_NEAR(bar.btnNext->actualWidth(), 128.7, 1e-9);
    EXPECT_NEAR(bar.btnLoad->actualWidth(), 128.7, 1e-9);
    EXPECT_NEAR(bar.list->actualWidth(), 471.9, 1e-9);
    EXPECT_DOUBLE_EQ(bar.actualHeight(), 42);
    EXPECT_DOUBLE_EQ(bar.list->x(), 0);
    EXPECT_NEAR(bar.btnLoad->x(), 471.9, 1e-9);
    EXPECT_NEAR(bar.btnPrevious->x(), 471.9 + 128.7, 1e-9);
    EXPECT_NEAR(bar.btnNext->x(), 471.9 + 2 * 128.7, 1e-9);
    EXPECT_EQ(bar.btnPrevious->label(), "Anterior");
    EXPECT_EQ(bar.btnNext->label(), "Próximo");
    EXPECT_EQ(bar.btnLoad->label(), "Recarregar");
    // The first question is chosen as soon as the data is there, before setIndex has been called.
    EXPECT_EQ(bar.list->selectedText(), "Q-1");

    struct Case { int index; bool previous, next; };
    // The first question has no previous one and the last, index 2 of three, has no next. The
    // buttons follow within setIndex itself; no frame passes before they are read.
    for (const Case c : {Case{0, false, true}, Case{1, true, true}, Case{2, true, false}}) {
        SCOPED_TRACE(c.index);
        bar.setIndex(c.index);
        EXPECT_EQ(bar.btnPrevious->isEnabled(), c.previous);
        EXPECT_EQ(bar.btnNext->isEnabled(), c.next);
    }
    bar.setIndex(0);
    h.advanceMs(16);
    EXPECT_TRUE(h.snapshot("frame-review-bar"));
}

TEST_F(ReviewBar, ASingleQuestionDisablesBothSteps) {
    auto& bar = openReview({"Q-1"});
    // Index 0 is the first and the last at once, so both limits apply together.
    bar.setIndex(0);
    EXPECT_FALSE(bar.btnPrevious->isEnabled());
    EXPECT_FALSE(bar.btnNext->isEnabled());
}

TEST_F(ReviewBar, ThePickerAsksBeforeOpeningAndTakesAnotherRow) {
    auto& bar = openReview({"Q-1", "Q-2", "Q-3"});
    auto* picker = bar.list;
    int asked = 0, changes = 0, closed = 0;
    picker->addEventListener(QuestionReviewPickerList::BUTTON_TRIGGERED_EVENT, [&](platform::events::Event&) { ++asked; });
    picker->addEventListener(platform::controls::ControlEvents::CHANGE, [&](platform::events::Event& e) {
        // A change event may also come up from a control inside the picker; only the picker's own
        // is counted.
        if (e.target() == picker) ++changes;
    });
    picker->addEventListener(QuestionReviewPickerList::LIST_CLOSED_EVENT, [&](platform::events::Event&) { ++closed; });

    h.tapCentreOf(*picker->button());
    EXPECT_EQ(asked, 1);
    // A tap just raises the event and leaves the list shut. Opening is up to the listener, which
    // gets the chance to do something first and then calls openList().
    EXPECT_FALSE(picker->isListOpen());

    picker->openList();
    h.advanceMs(32);
    ASSERT_TRUE(picker->isListOpen());
    EXPECT_TRUE(h.snapshot("frame-review-picker-open"));
    // The selected row again: no change, the list stays.
    h.tapCentreOf(*picker->popupList()->rowForIndex(0));
    h.advanceMs(16);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(picker->isListOpen());

    h.tapCentreOf(*picker->popupList()->rowForIndex(2));
    h.advanceMs(16);
    // One tap on another row gives one change, the new index and one closing. The earlier tap on
    // the selected row added nothing to these counts.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(picker->selectedIndex(), 2);
    EXPECT_FALSE(picker->isListOpen());
    EXPECT_EQ(closed, 1);

    // Focus lost: a press elsewhere closes the list.
    picker->openList();
    h.advanceMs(16);
    h.tap({1000, 700});
    EXPECT_FALSE(picker->isListOpen());
    EXPECT_EQ(closed, 2);
    // Closing by a press elsewhere counts as a closing but keeps the choice, so there is no second
    // change.
    EXPECT_EQ(changes, 1);
}

// The bar under the question session's own skins: the buttons and the picker's parts find theirs.
class ReviewBarSkins : public ReviewFrames {
protected:
    ReviewBarSkins() {
        evaluationTheme.theme = &h.theme;
        evaluationTheme.postConstruct();
    }
    theme::apps::AppEvaluationTheme evaluationTheme;
};

TEST_F(ReviewBarSkins, ButtonsAndThePickerTakeTheConfirmButtonsSkin) {
    auto& bar = openReview({"Q-1", "Q-2", "Q-3"});
    const auto up = h.theme.textures.appEvaluationBtOKDefault.texture;
    // Guards the comparison in the loop: two missing textures would otherwise be equal.
    ASSERT_NE(up, nullptr);
    const std::pair<const char*, platform::controls::Button*> buttons[] = {
        {"load", bar.btnLoad}, {"previous", bar.btnPrevious}, {"next", bar.btnNext}, {"picker", bar.list->button()}};
    for (const auto& [name, button] : buttons) {
        SCOPED_TRACE(name);
        // Each button has a skin object of its own, so it is the texture behind it that is
        // compared and not the skin.
        auto* skin = dynamic_cast<platform::display::Scale3Image*>(button->currentSkin());
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->textures().texture, up);
        EXPECT_DOUBLE_EQ(button->actualHeight(), 42);
        EXPECT_NE(dynamic_cast<brevio::controls::text::DropShadowTextRenderer*>(button->labelRenderer()), nullptr);
    }
    EXPECT_TRUE(bar.list->hasStyleName(QuestionReviewPanel::LIST));
    EXPECT_DOUBLE_EQ(bar.actualHeight(), 42);
    EXPECT_EQ(bar.list->button()->label(), "Q-1");
}

TEST_F(ReviewBarSkins, ThePickersDropDownListIsANarrowVirtualColumnWithoutBars) {
    auto& bar = openReview({"Q-1", "Q-2", "Q-3"});
    bar.list->openList();
    h.advanceMs(32);
    auto* list = bar.list->popupList();
    ASSERT_NE(list, nullptr);
    // The address is cast, not the reference, so a layout of another class gives null and a failed
    // check instead of an exception.
    auto* layout = dynamic_cast<platform::controls::VerticalLayout*>(&list->layout());
    ASSERT_NE(layout, nullptr);
    // A virtual layout makes rows just for the visible part, which matters for long question lists
    // under the height limit of 500.
    EXPECT_TRUE(layout->isVirtual());
    EXPECT_DOUBLE_EQ(layout->gap, 5);
    EXPECT_DOUBLE_EQ(layout->paddingTop, 5);
    EXPECT_DOUBLE_EQ(layout->paddingBottom, 5);
    EXPECT_DOUBLE_EQ(layout->paddingLeft, 0);
    EXPECT_EQ(layout->horizontalAlign, platform::controls::HorizontalAlign::Left);
    EXPECT_EQ(layout->verticalAlign, platform::controls::VerticalAlign::Top);
    EXPECT_DOUBLE_EQ(list->minWidth(), 300);
    EXPECT_DOUBLE_EQ(list->maxHeight(), 500);
    EXPECT_GE(list->actualWidth(), 300);
    EXPECT_LE(list->actualHeight(), 500);
    // Rows of the picker's own class, stacked 5 apart from 5 below the top.
    auto* first = dynamic_cast<view::renderers::QuestionReviewPickerItemRenderer*>(list->rowForIndex(0));
    auto* second = list->rowForIndex(1);
    ASSERT_TRUE(first && second);
    EXPECT_DOUBLE_EQ(first->y(), 5);
    // A first row 40 high would put the second at 5 + 40 + 5 = 50. The real height is read from
    // the row, so the check holds for any font.
    EXPECT_DOUBLE_EQ(second->y(), first->y() + first->actualHeight() + 5);
    EXPECT_DOUBLE_EQ(first->x(), 0);
    // The list may have no scroll bars at all. Where one exists, it passes when it is either
    // invisible or fully transparent.
    for (auto* scrollBar : {list->verticalScrollBar(), list->horizontalScrollBar()})
        if (scrollBar) EXPECT_FALSE(scrollBar->visible() && scrollBar->alpha() > 0);
    EXPECT_TRUE(h.snapshot("frame-review-picker-skinned"));
}

}  // namespace
