// The background layer and the login screen on a headless stage with the generated assets: sky by
// the hour and its phases, levels, the fade between backgrounds through the mediator's events, the
// login screen's geometry and transitions, and PNGs of the screen over the sky.

#include <gtest/gtest.h>

#include "AppResources.h"

#include "TempDir.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/control/event/AppEvent.h"
#include "app/mediator/BackgroundMediator.h"
#include "app/model/Model.h"
#include "app/theme/Theme.h"
#include "app/theme/resources/EmbeddedResources.h"
#include "app/theme/views/BackgroundsTheme.h"
#include "app/theme/views/LoginTheme.h"
#include "app/view/AmbientJuggler.h"
#include "app/view/Login.h"
#include "app/view/backgrounds/Background.h"
#include "app/control/util/DeviceServices.h"
#include "app/view/backgrounds/LoginBackground.h"
#include "app/view/backgrounds/MenuBackground.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/controls/TextInput.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/ioc/Container.h"
#include "platform/render/Renderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "MissingTool.h"

namespace vindel {
namespace {

using control::event::AppEvent;
using view::backgrounds::LoginBackground;
using view::backgrounds::MenuBackground;

using apptest::appDir;

// Scene stores the address of this object in its theme, so the manager has to outlive the scenes
// built on it.
platform::display::AssetManager& assets() { return apptest::sharedAssets(); }

brevio::utils::LocaleManager& locale() { return apptest::sharedLocale(); }

// A themed headless stage whose frame clock is stepped by hand.
struct Scene {
    // The order matters: the theme gets its assets and locale before initialize(), and the two
    // view themes get the finished theme and their asset folder before postConstruct(). Views are
    // added after all this, so they find their skins ready.
    explicit Scene(double w = 1024, double h = 768) : stage(w, h, 0x000000) {
        theme.assets = &assets();
        theme.locale = &locale();
        theme.initialize();
        backgrounds.theme = login.theme = &theme;
        backgrounds.assetsDir = login.assetsDir = appDir() / "assets";
        backgrounds.postConstruct();
        login.postConstruct();
    }
    // Views go while the themes and the renderer still exist. Members are destroyed in reverse
    // order, so without this line the children would last until the stage itself goes, after the
    // themes they were skinned by.
    ~Scene() { stage.removeChildren(platform::display::Dispose::Yes); }
    // Time moves in whole steps, so a length that is no multiple of the step is rounded up: 0.09 s
    // takes three steps of 1/30 and really moves the clock 0.1 s. The 1e-9 absorbs the rounding of
    // the repeated sum, so 0.5 s stays at 15 steps and does not gain a sixteenth.
    void frames(double seconds, double step = 1.0 / 30) {
        for (double t = 0; t < seconds - 1e-9; t += step) stage.advanceTime(step);
    }
    // Returns false when no headless renderer can be made or when the stage fails to write the
    // picture. The renderer is made on the first call, at the stage's size, and then kept, so
    // later snapshots draw with the same one and its caches.
    bool snapshot(const std::string& name) {
        if (!renderer)
            renderer = platform::render::Renderer::createHeadless(int(stage.stageWidth()), int(stage.stageHeight()));
        return renderer && stage.snapshot(*renderer, testsupport::testOutputDir("login") / (name + ".png"));
    }

    // Declared first because the theme is built from it, which also makes it the last member to be
    // destroyed.
    platform::display::Stage stage;
    theme::Theme theme{stage};
    theme::views::BackgroundsTheme backgrounds;
    theme::views::LoginTheme login;
    // Null until the first snapshot() succeeds in making it, so a test that uses it directly has
    // to take a snapshot first.
    std::unique_ptr<platform::render::Renderer> renderer;
};

// The system's services with the local hour fixed.
std::shared_ptr<control::util::DeviceServices> atHour(int hour) {
    // Starts from the real services and replaces the hour alone. The hour is captured by value, so
    // the function stays valid after atHour() returns.
    auto devices = control::util::DeviceServices::system(nullptr);
    devices->localHour = [hour] { return hour; };
    return devices;
}

// ---- Sky ------------------------------------------------------------------------------------------

struct HourCase {
    const char* name;
    int hour;
    // The colour expected right after activation. The field below is the colour one phase later,
    // once the cross-fade is over.
    std::uint32_t sky;
    std::uint32_t next;
};
class SkyByHour : public ::testing::TestWithParam<HourCase> {};

TEST_P(SkyByHour, StartsAtTheHoursColourAndMovesOnAfterAMinute) {
    const auto devices = atHour(GetParam().hour);
    Scene s;
    auto& bg = s.stage.addChild(std::make_unique<LoginBackground>(devices));
    bg.setSize(1024, 768);
    bg.validate();
    bg.activate();
    EXPECT_EQ(bg.skyColor(), GetParam().sky);
    // Half a second short of the phase call at 60 s, so the starting colour must still hold
    // exactly. The next 1.2 s bring the clock to 60.7 s, past the end of the fade at 60.5 s.
    s.frames(59.5);
    EXPECT_EQ(bg.skyColor(), GetParam().sky);
    s.frames(1.2);  // the phase call at 60 s plus the 0.5 s cross-fade
    EXPECT_EQ(bg.skyColor(), GetParam().next);
}

// The hours sit on the borders: 6 and 7 are neighbours with different skies, and so are 18 and 19.
// Hours 0 and 19 both give night, one on either side of midnight. Read by their next colours, the
// rows run round the whole cycle: night, morning, noon, afternoon and night again.
const HourCase kHours[] = {
    {"HalfPastMidnightIsNight", 0, LoginBackground::COLOR_NIGHT, LoginBackground::COLOR_MORNING},
    {"SixIsMorning", 6, LoginBackground::COLOR_MORNING, LoginBackground::COLOR_NOON},
    {"SevenIsNoon", 7, LoginBackground::COLOR_NOON, LoginBackground::COLOR_AFTERNOON},
    {"EighteenIsAfternoon", 18, LoginBackground::COLOR_AFTERNOON, LoginBackground::COLOR_NIGHT},
    {"NineteenIsNight", 19, LoginBackground::COLOR_NIGHT, LoginBackground::COLOR_MORNING},
};
// GoogleTest builds the test's full name from this text, so the names must be unique and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Hours, SkyByHour, ::testing::ValuesIn(kHours),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoginBackground, PhasesGoOnAfterDeactivateAndActivate) {
    const auto devices = atHour(3);
    Scene s;
    auto& bg = s.stage.addChild(std::make_unique<LoginBackground>(devices));
    bg.validate();
    bg.activate();
    // Half of the 60 s phase. With the 31 s after the second activation the clock has run 61 s,
    // enough for the phase call and its 0.5 s fade. Had activation restarted the count, only 31 s
    // would have passed and the sky would still be morning.
    s.frames(30);
    bg.deactivate();
    s.frames(120);  // off the clock: no phase
    EXPECT_EQ(bg.skyColor(), LoginBackground::COLOR_MORNING);
    EXPECT_FALSE(bg.areCloudsShowing());
    bg.activate();
    s.frames(31);  // the call continues where it stood
    EXPECT_EQ(bg.skyColor(), LoginBackground::COLOR_NOON);
}

// ---- Levels ---------------------------------------------------------------------------------------

TEST(LoginBackground, LevelsScaleAndLowerTheGroundAndStepFromTheLevelShown) {
    Scene s;
    auto& bg = s.stage.addChild(std::make_unique<LoginBackground>(atHour(12)));
    bg.setSize(1024, 768);
    bg.validate();
    ASSERT_NE(bg.grounds(), nullptr);
    // Read after validate(), when the ground has been laid out. The y of each level below is a
    // multiple of this resting value.
    const double rest = bg.originalGroundY();
    ASSERT_GT(rest, 0);

    // Without animation the scale and y must be right at once, so no frames are run before the two
    // checks.
    bg.navigateTo(3, view::backgrounds::Animate::No);
    EXPECT_DOUBLE_EQ(bg.grounds()->scaleX(), 3);
    EXPECT_DOUBLE_EQ(bg.grounds()->y(), rest * 1.6);
    // Level 2 follows, with scale 1.4 and y at 1.2 times the rest. The step is animated, hence the
    // half second of frames before the exact comparison.
    bg.navigatePrevious();  // from 3, not from the level it was made with
    s.frames(0.5);
    EXPECT_DOUBLE_EQ(bg.grounds()->scaleX(), 1.4);
    EXPECT_DOUBLE_EQ(bg.grounds()->y(), rest * 1.2);
    bg.navigateTo(5, view::backgrounds::Animate::Yes);  // any other level is the first row
    s.frames(0.5);
    EXPECT_DOUBLE_EQ(bg.grounds()->scaleX(), 1);
    EXPECT_DOUBLE_EQ(bg.grounds()->y(), rest);
}

TEST(LoginBackground, CloudsAndRainScaleWithTheViewAgainst1024By600) {
    // 2048 / 1024 and 1200 / 600 both give 2, so the two axes are expected to scale alike.
    Scene s(2048, 1200);
    auto& bg = s.stage.addChild(std::make_unique<LoginBackground>(atHour(12)));
    bg.setSize(2048, 1200);
    bg.validate();
    ASSERT_NE(bg.clouds(), nullptr);
    ASSERT_NE(bg.rain(), nullptr);
    for (auto* a : {bg.clouds(), bg.rain()}) {
        EXPECT_DOUBLE_EQ(a->scaleX(), 2);
        EXPECT_DOUBLE_EQ(a->scaleY(), 2);
    }
}

// The drifting clouds are idle weather: they step on the stage's ambient clock, not every frame.
TEST(LoginBackground, CloudsDriftOnTheAmbientClock) {
    Scene s(1024, 768);
    auto& bg = s.stage.addChild(std::make_unique<LoginBackground>(atHour(12)));
    bg.setSize(1024, 768);
    bg.validate();
    // Starts the clouds directly, without activate(), so the test depends on neither the phases
    // nor the rest of the activation.
    bg.startClouds();
    ASSERT_TRUE(bg.areCloudsShowing());
    EXPECT_TRUE(view::AmbientJuggler::forStage(s.stage).contains(bg.clouds()));
    // Both clocks are checked because an object held by both would be advanced twice.
    EXPECT_FALSE(s.stage.juggler().contains(bg.clouds()));
}

// ---- Mediator and fades ---------------------------------------------------------------------------

struct Layer {
    // The mediator is wired, the stage attached as root and the container started before the view
    // is added, so that the view's "added" event finds them ready. When the constructor ends, the
    // mediator already has a current background, which the tests read at once.
    Layer() {
        auto m = std::make_shared<model::Model>();
        ioc.addBean(m);
        mediator = std::make_shared<mediator::BackgroundMediator>();
        ioc.addBean(mediator);
        mediator::BackgroundMediator::wire(ioc, mediator.get());
        ioc.attachRoot(scene.stage, "added", "removed");
        ioc.start();
        view = &scene.stage.addChild(std::make_unique<view::backgrounds::Background>());
        view->validate();
    }
    // The tests read mediator->current() right after this call with no frame between, so the
    // background has to be switched within the dispatch. The std::any keeps the exact type: the
    // literal 3 sent with BG_NAVIGATETO travels as an int.
    void send(const std::string& type, std::any data = {}) {
        AppEvent e(type, false, std::move(data));
        ioc.dispatcher().dispatchEvent(e);
    }
    // Declared first so that it is destroyed last: the container and the mediator go while the
    // stage they are attached to still exists.
    Scene scene;
    platform::ioc::Container ioc;
    std::shared_ptr<mediator::BackgroundMediator> mediator;
    // Not owned; the stage holds the view, and ~Scene() disposes it.
    view::backgrounds::Background* view = nullptr;
};

TEST(BackgroundMediator, ShowsTheLoginBackgroundAtOnceAndFadesTheMenuOneInAfterADelay) {
    Layer l;
    auto* first = dynamic_cast<LoginBackground*>(l.mediator->current());
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->alpha(), 1);

    l.send(AppEvent::BG_SHOWMENUBG);
    auto* menu = dynamic_cast<MenuBackground*>(l.mediator->current());
    ASSERT_NE(menu, nullptr);
    // Three steps of 1/30 s, so the clock stands at the very end of the delay and the fade has not
    // yet moved the alpha.
    l.scene.frames(0.09);
    EXPECT_DOUBLE_EQ(menu->alpha(), 0);  // still waiting the 0.1 s
    // Eight more steps bring the clock to about 0.37 s, inside the fade. The 0.3 s after the
    // checks bring it to about 0.67 s, where the fade must be complete.
    l.scene.frames(0.25);
    EXPECT_GT(menu->alpha(), 0);
    EXPECT_LT(menu->alpha(), 1);
    l.scene.frames(0.3);
    EXPECT_DOUBLE_EQ(menu->alpha(), 1);
    EXPECT_EQ(l.view->navigator->numChildren(), 1u);  // the login background was disposed

    // Back: the menu background goes on top and fades out over the new login background.
    l.send(AppEvent::BG_SHOWLOGINBG);
    auto* login = dynamic_cast<LoginBackground*>(l.mediator->current());
    ASSERT_NE(login, nullptr);
    auto* nav = l.view->navigator;
    // A higher child index is drawn later, so this proves the outgoing menu lies over the login
    // background it uncovers.
    EXPECT_GT(nav->childIndex(*menu), nav->childIndex(*login));
    // By the end of these frames the menu background has left the navigator, so the menu pointer
    // must not be used below this line.
    l.scene.frames(0.6);
    EXPECT_EQ(nav->numChildren(), 1u);
    EXPECT_EQ(nav->activeScreen(), login);
}

TEST(BackgroundMediator, ShowingTheSameBackgroundAgainChangesNothingAndLevelsStillApply) {
    Layer l;
    auto* login = l.mediator->current();
    l.send(AppEvent::BG_SHOWLOGINBG);
    // Comparing the pointers shows that the same object stayed, not merely another background of
    // the same type.
    EXPECT_EQ(l.mediator->current(), login);
    l.send(AppEvent::BG_NAVIGATETO, 3);
    l.scene.frames(0.5);
    EXPECT_EQ(dynamic_cast<LoginBackground*>(login)->level(), 3);
    EXPECT_DOUBLE_EQ(dynamic_cast<LoginBackground*>(login)->grounds()->scaleX(), 3);
}

TEST(BackgroundMediator, DeactivateHidesAndActivateShowsTheCurrentBackground) {
    Layer l;
    // The pointer is held across both events: deactivating hides the background but does not
    // replace it, so the object can be shown again.
    auto* bg = l.mediator->current();
    l.send(AppEvent::BG_DEACTIVATE);
    EXPECT_FALSE(bg->visible());
    l.send(AppEvent::BG_ACTIVATE);
    EXPECT_TRUE(bg->visible());
    EXPECT_TRUE(dynamic_cast<LoginBackground*>(bg)->areCloudsShowing());
}

// ---- Lost graphics context ------------------------------------------------------------------------

bool samePixels(const platform::display::TexturePtr& a, const platform::display::TexturePtr& b) {
    // The sizes are compared first and the && stops there if they differ. Otherwise std::equal,
    // which is given only the first range's end, could read past the end of the smaller copy.
    const auto pa = a->copyPixels(), pb = b->copyPixels();
    return pa.width() == pb.width() && pa.height() == pb.height() &&
           std::equal(pa.data(), pa.data() + pa.byteSize(), pb.data());
}

TEST(LoginBackground, ADeviceResetRecachesTheGroundFiltersAndKeepsTheZoomedGround) {
    Layer l;
    auto* bg = dynamic_cast<LoginBackground*>(l.mediator->current());
    ASSERT_NE(bg, nullptr);
    l.send(AppEvent::BG_NAVIGATETO, 3);
    l.scene.frames(0.5);
    // Does two jobs: it makes the renderer used below, and it draws the ground once, which fills
    // the filter caches the test is about to compare.
    if (!l.scene.snapshot("ground-before-device-reset")) VINDEL_SKIP_OR_FAIL_UNDER_CI("no headless renderer");
    ASSERT_EQ(bg->grounds()->numChildren(), 2u);
    // Kept across the reset so that the new filter results can be compared with the old ones, by
    // identity and by content.
    std::array<platform::display::Image*, 2> strips{};
    std::array<platform::display::TexturePtr, 2> cached{};
    for (std::size_t i = 0; i < 2; ++i) {
        strips[i] = dynamic_cast<platform::display::Image*>(bg->grounds()->childAt(i));
        ASSERT_NE(strips[i], nullptr);
        ASSERT_TRUE(strips[i]->filter());
        cached[i] = strips[i]->filteredTexture();
        ASSERT_TRUE(cached[i]) << "drawn once, so cached";
    }
    auto& renderer = *l.scene.renderer;
    // Draws the scene a second time with nothing changed. This is the control for the reset below:
    // a new texture there must come from the reset and not from drawing again.
    l.scene.stage.renderFrame(renderer, platform::display::Stage::Present::No);
    EXPECT_EQ(strips[0]->filteredTexture(), cached[0]) << "an ordinary frame keeps the cache";

    renderer.handleDeviceReset();
    // The snapshot draws the frame in which the strips are filtered again, so the new textures can
    // be read only after it.
    ASSERT_TRUE(l.scene.snapshot("ground-after-device-reset"));
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(strips[i]->filteredTexture());
        // A different texture with equal pixels shows that the filter really ran again and gave
        // the same result, although the ground is shown at scale 3.
        EXPECT_NE(strips[i]->filteredTexture(), cached[i]) << "strip " << i << " filtered again";
        EXPECT_TRUE(samePixels(strips[i]->filteredTexture(), cached[i])) << "strip " << i;
    }
    EXPECT_TRUE(bg->grounds()->isFlattened());
    EXPECT_DOUBLE_EQ(bg->grounds()->scaleX(), 3) << "the zoom comes back after the frame at scale 1";
    EXPECT_DOUBLE_EQ(bg->currentGroundScale(), 3);

    // A background that is gone hears no further notice.
    l.send(AppEvent::BG_SHOWMENUBG);
    // Long enough for the 0.1 s delay and the fade, after which the login background is gone. From
    // here bg and the strips dangle. If the background were still listening to the renderer, the
    // reset below would call into a destroyed object.
    l.scene.frames(0.6);
    renderer.handleDeviceReset();
    EXPECT_TRUE(l.scene.snapshot("menu-after-device-reset"));
}

// ---- Login screen ---------------------------------------------------------------------------------

view::Login& addLogin(Scene& s) {
    auto& v = s.stage.addChild(std::make_unique<view::Login>());
    v.postConstruct();
    v.validate();
    return v;
}

TEST(LoginScreen, PlacesBoardInputsButtonAndGroundOnTheDesignStage) {
    Scene s;
    auto& v = addLogin(s);
    ASSERT_NE(v.boardGroup(), nullptr);
    // Half the stage width, while the 192 below is a quarter of its height.
    EXPECT_DOUBLE_EQ(v.boardGroup()->x(), 512);
    EXPECT_DOUBLE_EQ(v.boardGroup()->y(), 192);
    EXPECT_DOUBLE_EQ(v.inputUser->actualWidth(), 303);
    EXPECT_DOUBLE_EQ(v.inputUser->actualHeight(), 40);
    EXPECT_DOUBLE_EQ(v.inputUser->y(), 40);
    EXPECT_DOUBLE_EQ(v.inputPass->y(), 95);
    EXPECT_DOUBLE_EQ(v.btLogin->y(), 155);
    EXPECT_DOUBLE_EQ(v.btLogin->actualHeight(), 48);
    ASSERT_NE(v.backgroundView(), nullptr);
    auto ground = v.backgroundView()->bounds(nullptr);
    EXPECT_NEAR(ground.width, 1024, 0.5);
    // 276 + 492 = 768, so the ground ends exactly at the stage's lower edge. The half pixel of
    // tolerance is for bounds worked out through transforms.
    EXPECT_NEAR(ground.y, 276, 0.5);
    EXPECT_NEAR(ground.height, 492, 0.5);
    EXPECT_EQ(v.btKeyboardUser, nullptr);  // not a touch-screen Windows device
    EXPECT_TRUE(v.inputPass->displayAsPassword());
}

TEST(LoginScreen, ZoomInEntryEndsWhereTheLayoutPutThingsAndExitEndsAfterTheTween) {
    Scene s;
    auto& v = addLogin(s);
    // Taken from the finished layout before the entry moves anything. The tween has to land on
    // these values exactly, not merely near them.
    const double groupY = v.boardGroup()->y(), groundY = v.backgroundView()->y();
    // Declared before the two handlers that capture them by reference, so they outlive the
    // handlers.
    int ends = 0, exits = 0;
    auto a = v.on(AppEvent::ACTIVATE_TRANSITION_END, [&](platform::events::Event&) { ++ends; });
    auto d = v.on(AppEvent::DEACTIVATE_TRANSITION_END, [&](platform::events::Event&) { ++exits; });
    v.activateFromMenu();
    EXPECT_TRUE(v.visible());
    // The board is flattened while it moves and must be released again at the end, which the check
    // after the frames covers.
    EXPECT_TRUE(v.boardGroup()->isFlattened());
    s.frames(0.5);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(v.boardGroup()->isFlattened());
    EXPECT_DOUBLE_EQ(v.boardGroup()->y(), groupY);
    EXPECT_DOUBLE_EQ(v.boardGroup()->scaleX(), 1);
    EXPECT_DOUBLE_EQ(v.backgroundView()->y(), groundY);
    v.deactivate();
    s.frames(0.3);
    // The exit is still running at 0.3 s and has ended by 0.5 s, and its event comes once.
    EXPECT_EQ(exits, 0);
    s.frames(0.2);
    EXPECT_EQ(exits, 1);
}

TEST(LoginScreen, TheBirdJumpsOnlyOnceItIdles) {
    Scene s;
    auto& v = addLogin(s);
    ASSERT_NE(v.bird, nullptr);
    v.activate();
    s.frames(1.1);  // the bird starts flying in 1 s after the entry
    EXPECT_TRUE(v.bird->visible());
    EXPECT_FALSE(v.isBirdIdle());
    // Brings the clock to 1.6 s, by which time the bird has landed and idles.
    s.frames(0.5);
    EXPECT_TRUE(v.isBirdIdle());
    // Read after the bird has landed, since its bounds move during the flight. Passing nullptr
    // gives stage coordinates, which processTouch() takes. Began and Ended at the same point make
    // a tap.
    auto b = v.bird->bounds(nullptr);
    s.stage.processTouch(0, platform::display::TouchPhase::Began, {b.x + b.width / 2, b.y + b.height / 2});
    s.stage.processTouch(0, platform::display::TouchPhase::Ended, {b.x + b.width / 2, b.y + b.height / 2});
    auto current = v.bird->state().current(0);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->name(), "jump");
}

// The bird flies in and answers a tap on every frame; its idle loop steps on the ambient clock.
TEST(LoginScreen, TheIdleBirdStepsOnTheAmbientClockAndJumpsOnEveryFrame) {
    Scene s;
    auto& v = addLogin(s);
    ASSERT_NE(v.bird, nullptr);
    // The same stage gives the same ambient juggler, so this is the one the view puts its bird on.
    auto& ambient = view::AmbientJuggler::forStage(s.stage);
    v.activate();
    s.frames(1.1);
    EXPECT_TRUE(s.stage.juggler().contains(v.bird)) << "flying in";
    s.frames(0.5);
    ASSERT_TRUE(v.isBirdIdle());
    EXPECT_TRUE(ambient.contains(v.bird));
    EXPECT_FALSE(s.stage.juggler().contains(v.bird));
    auto b = v.bird->bounds(nullptr);
    s.stage.processTouch(0, platform::display::TouchPhase::Began, {b.x + b.width / 2, b.y + b.height / 2});
    s.stage.processTouch(0, platform::display::TouchPhase::Ended, {b.x + b.width / 2, b.y + b.height / 2});
    // Checked without running a frame: the tap itself has to move the bird from the ambient clock
    // to the stage's.
    EXPECT_TRUE(s.stage.juggler().contains(v.bird)) << "the jump";
    // Time for the jump to play out and for the bird to go back to its idle loop.
    s.frames(2);
    EXPECT_TRUE(ambient.contains(v.bird)) << "idle again";
    EXPECT_FALSE(s.stage.juggler().contains(v.bird));
}

// The screens a person looks at: the login screen over the sky at three times of day and two sizes.
struct ShotCase {
    const char* name;
    int hour;
    double w, h;
};
class LoginScreenShots : public ::testing::TestWithParam<ShotCase> {};

TEST_P(LoginScreenShots, WritesThePng) {
    const auto devices = atHour(GetParam().hour);
    Scene s(GetParam().w, GetParam().h);
    // Added before the login view, so the sky lies beneath it.
    auto& bg = s.stage.addChild(std::make_unique<LoginBackground>(devices));
    bg.setSize(GetParam().w, GetParam().h);
    bg.validate();
    bg.activate();
    auto& v = addLogin(s);
    v.setServerName(v.textLocalMode);
    v.lblVersion->setText("4.0.7:407");
    v.lblVersion->validate();
    v.activate();
    // Past the bird's arrival at about 1.6 s and far short of the first phase at 60 s, so the
    // picture shows a settled screen under the sky of the chosen hour.
    s.frames(3);
    v.inputUser->setText("ana");
    s.frames(0.1);
    // The corner's three controls each stand whole on the screen, none over another.
    const std::pair<const char*, platform::display::DisplayObject*> corner[] = {
        {"version", v.lblVersion}, {"server mode", v.btServerMode}, {"options", v.btServerPopup}};
    // Starting j at i + 1 compares a pair once: version with server mode, version with options,
    // and server mode with options.
    for (std::size_t i = 0; i < std::size(corner); ++i) {
        const auto a = corner[i].second->bounds(nullptr);
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.right() <= GetParam().w && a.bottom() <= GetParam().h)
            << corner[i].first << " is cut by the screen's edge";
        for (std::size_t j = i + 1; j < std::size(corner); ++j) {
            const auto b = corner[j].second->bounds(nullptr);
            // Two boxes are apart if one ends before the other begins on either axis. Touching
            // edges pass: a control ending at x = 100 does not overlap one starting at 100.
            EXPECT_TRUE(a.right() <= b.x || b.right() <= a.x || a.bottom() <= b.y || b.bottom() <= a.y)
                << corner[i].first << " overlaps " << corner[j].first;
        }
    }
    // Comes last so that the geometry is still checked on a machine without a headless renderer.
    if (!s.snapshot(GetParam().name)) VINDEL_SKIP_OR_FAIL_UNDER_CI("no headless renderer");
}

// Three hours at each of two sizes. The name serves as both the test's suffix and the PNG's file
// name, so a repeated name would also overwrite a picture.
const ShotCase kShots[] = {
    {"login_morning_1024x768", 4, 1024, 768},
    {"login_afternoon_1024x768", 15, 1024, 768},
    {"login_night_1024x768", 21, 1024, 768},
    {"login_morning_1280x800", 4, 1280, 800},
    {"login_afternoon_1280x800", 15, 1280, 800},
    {"login_night_1280x800", 21, 1280, 800},
};
INSTANTIATE_TEST_SUITE_P(Sky, LoginScreenShots, ::testing::ValuesIn(kShots),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vindel
