/*
 * Drives the alert, confirmation and link popups on a themed headless stage: open one, run the
 * manual clock past its opening, tap a button or press the back key, run the clock past the
 * closing, then check which callbacks ran and in what order. openPopup takes ownership of the
 * panel, so the tests reach it again through box.panel() and a cast to the type they put in. Those
 * pointers are not used once the box has been removed; the checks after that read local counters
 * and the popup manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewHarness.h"
#include "app/control/util/DeviceServices.h"
#include "app/error/VDLError.h"
#include "app/control/event/AppEvent.h"
#include "app/view/popups/AlertPopup.h"
#include "app/view/popups/ConfirmPopup.h"
#include "app/view/popups/LinkPopup.h"
#include "app/view/popups/PopupBox.h"
#include "platform/controls/Callout.h"
#include "platform/display/Quad.h"

using namespace vindel;
using namespace vindel::view::popups;
using control::event::AppEvent;
using viewtest::ViewHarness;

namespace {

// The fields are set while the panel is still owned here, because openPopup takes it over
// afterwards. An omitted callback stays an empty function.
std::unique_ptr<AlertPopup> alert(std::string title, std::string message, AbstractPopup::Callback cb = {},
                                  std::string button = AlertPopup::BTNOK_NAME) {
    auto a = std::make_unique<AlertPopup>(std::move(button));
    a->title = std::move(title);
    a->message = std::move(message);
    a->callback = std::move(cb);
    return a;
}

// at() throws on a missing index instead of reading past the end. In the confirmation and link
// popups below, 0 is the accepting button and 1 the one that cancels.
platform::controls::Button& button(MessagePopup& p, std::size_t i) { return *p.buttons().at(i); }

}  // namespace

TEST(PopupBox, OpensInDurationWithVeilAndFullScaleThenClosesAndRunsCallbackOnceAfterRemoval) {
    ViewHarness h;
    int calls = 0;
    // Starts at a value the test does not expect, so a callback that never ran cannot pass for one
    // that saw 0 popups.
    std::size_t popupsAtCallback = 99;
    auto& box = openPopup(h.stage, alert("Aviso!", "Mensagem", [&] {
        ++calls;
        popupsAtCallback = h.popups().popUpCount();
    }));
    auto* panel = static_cast<AlertPopup*>(box.panel());
    std::vector<std::pair<std::string, std::int64_t>> seen;
    auto record = [&](const std::string& type) {
        // type is captured by copy: the parameter is a reference, and the listener runs after
        // record has returned.
        return box.on(type, [&, type](platform::events::Event&) { seen.emplace_back(type, h.clock.nowMs()); });
    };
    auto s1 = record(AppEvent::ACTIVATE_TRANSITION_END);
    auto s2 = record(AppEvent::DEACTIVATE_TRANSITION_INIT);
    // No time has passed yet, so this is the scale the opening starts from: nearly nothing, but
    // not zero.
    EXPECT_NEAR(panel->scaleX(), 0.01, 1e-9);

    // Opening takes about 300 ms, so after 400 ms the panel is at full scale. The clock moves in
    // 16 ms steps, which is why the end event is allowed 20 ms either way.
    h.advanceMs(400);
    // The deactivation listener is in place too, so a size of 1 also shows that closing has not
    // begun by itself.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(static_cast<double>(seen[0].second), 300, 20);
    EXPECT_DOUBLE_EQ(panel->scaleX(), 1);
    EXPECT_DOUBLE_EQ(box.veil()->alpha(), 0.6);
    // Scaled around its own centre, which sits at the box's centre.
    EXPECT_DOUBLE_EQ(panel->x(), 512);
    // With the pivot at half the width, x names the panel's centre, so the 512 above is the middle
    // of the default 1024 stage.
    EXPECT_DOUBLE_EQ(panel->pivotX(), panel->actualWidth() / 2);
    ASSERT_TRUE(h.snapshot("alert"));

    h.tapCentreOf(button(*panel, 0));
    h.tapCentreOf(button(*panel, 0));  // untouchable now: no second choice
    // The choice is held back until the closing transition is over; a tap alone must not run the
    // callback.
    EXPECT_EQ(calls, 0);
    h.advanceMs(400);
    EXPECT_EQ(calls, 1);
    // The box had already left the popup manager when the callback ran, which lets a callback open
    // another popup on an empty layer.
    EXPECT_EQ(popupsAtCallback, 0u);
    EXPECT_EQ(h.popups().popUpCount(), 0u);
    // One more second would show a late second run, for example from the extra tap.
    h.advanceMs(1000);
    EXPECT_EQ(calls, 1);
}

TEST(PopupBox, ACallbackThatOpensAnotherAlertShowsItAfterTheFirstBoxIsGone) {
    ViewHarness h;
    std::vector<std::string> order;
    std::size_t maxOpen = 0;
    // Named and kept in the test's scope because the first callback refers to it by reference when
    // it runs, well after openPopup has returned.
    auto second = [&] {
        order.push_back("second");
    };
    openPopup(h.stage, alert("Primeiro", "Um", [&] {
        order.push_back("first");
        // Counted before the second alert is opened, so 0 here means the first box was gone by
        // then.
        maxOpen = std::max(maxOpen, h.popups().popUpCount());
        openPopup(h.stage, alert("Segundo", "Dois", second));
    }));
    h.advanceMs(400);
    // The newest popup is the last child of the layer. The casts are unchecked, so a PopupBox
    // holding an AlertPopup must really be on top.
    auto* first = static_cast<AlertPopup*>(static_cast<PopupBox*>(h.popups().layer().childAt(h.popups().layer().numChildren() - 1))->panel());
    h.tapCentreOf(button(*first, 0));
    // Long enough for two transitions in a row: the first box closing, then the second one, opened
    // from the callback, growing to full size so that its button can be tapped.
    h.advanceMs(800);
    ASSERT_EQ(h.popups().popUpCount(), 1u);
    // The second box was opened inside the callback, where its reference was dropped, so it is
    // looked up in the layer again.
    auto* box2 = static_cast<PopupBox*>(h.popups().layer().childAt(h.popups().layer().numChildren() - 1));
    auto* alert2 = static_cast<AlertPopup*>(box2->panel());
    EXPECT_EQ(alert2->titleLabel()->text(), "Segundo");
    h.tapCentreOf(button(*alert2, 0));
    h.advanceMs(400);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(maxOpen, 0u);
    EXPECT_EQ(h.popups().popUpCount(), 0u);
}

TEST(PopupBox, WithoutPanelRaisesErrorTenAndSendsNoTransition) {
    ViewHarness h;
    auto box = std::make_unique<PopupBox>();
    int events = 0;
    // Subscribed before the box is added, so a transition started during addPopUp would be
    // counted.
    auto sub = box->on(AppEvent::ACTIVATE_TRANSITION_INIT, [&](platform::events::Event&) { ++events; });
    try {
        // The box is moved away here and must not be touched afterwards, whether or not the call
        // throws. The error is expected from this very call, without any clock advance.
        h.popups().addPopUp(std::move(box));
        FAIL() << "no error";
    } catch (const control::error::AppsError& e) {
        EXPECT_EQ(e.errorID, 10);
        EXPECT_EQ(e.message, "Propriedade [panel] do PanelPopup deve estar setada!");
    }
    EXPECT_EQ(events, 0);
}

TEST(AlertPopup, LazyEventGoesToDispatcherAfterCallbackAndTryAgainButtonIsWide) {
    ViewHarness h;
    platform::events::EventDispatcher bus;
    std::vector<std::string> order;
    auto sub = bus.on("menuview_invalidsession", [&](platform::events::Event&) { order.push_back("event"); });
    auto a = alert("Sessão", "Expirada", [&] { order.push_back("callback"); }, AlertPopup::BTNTRYAGAIN_NAME);
    a->lazyCallbackEvent = "menuview_invalidsession";
    // The popup gets a bare pointer, so the bus has to outlive the popup's closing; the last
    // advance below completes that closing while bus is still in scope.
    a->dispatcher = &bus;
    auto& box = openPopup(h.stage, std::move(a));
    h.advanceMs(400);
    auto* popup = static_cast<AlertPopup*>(box.panel());
    EXPECT_EQ(button(*popup, 0).label(), "Tentar novamente");
    // 200 wide at least, and wide enough for its whole label.
    auto& b = button(*popup, 0);
    EXPECT_GE(b.actualWidth(), 200);
    EXPECT_GE(b.actualWidth(), b.labelRenderer()->textWidth() + b.paddingLeft + b.paddingRight);
    EXPECT_EQ(b.actualHeight(), 40);
    // 18 + title + 30 + message + 30 + 40 + 18, at least 200.
    const double expected = 36 + popup->titleLabel()->actualHeight() + popup->messageLabel()->actualHeight() + 60 + 40;
    // With a title 30 high and a message 24 high the sum is 36 + 54 + 60 + 40 = 190, so the floor
    // of 200 applies; a message 60 high gives 226, which is taken as it is.
    EXPECT_DOUBLE_EQ(popup->actualHeight(), std::max(200.0, expected));
    EXPECT_DOUBLE_EQ(popup->actualWidth(), 400);
    ASSERT_TRUE(h.snapshot("alert-tryagain"));
    h.tapCentreOf(button(*popup, 0));
    h.advanceMs(400);
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "event"}));
}

TEST(ConfirmPopup, CancelRunsOnlyCancelAndOpenerSizeKeepsWidthButMeasuresHeight) {
    ViewHarness h;
    int ok = 0, cancel = 0;
    auto c = std::make_unique<ConfirmPopup>();
    c->title = "Sair";
    c->message = "Tem certeza que deseja sair?";
    c->okCallback = [&] { ++ok; };
    c->cancelCallback = [&] { ++cancel; };
    // The two numbers are treated differently: the width of 512 is kept, while the height of 192
    // gives way to the measured one, which is at least 200.
    c->setSize(512, 192);
    auto& box = openPopup(h.stage, std::move(c));
    h.advanceMs(400);
    auto* popup = static_cast<ConfirmPopup*>(box.panel());
    EXPECT_DOUBLE_EQ(popup->actualWidth(), 512);
    EXPECT_GE(popup->actualHeight(), 200);
    EXPECT_EQ(button(*popup, 0).label(), "Sim");
    EXPECT_EQ(button(*popup, 1).label(), "Não");
    ASSERT_TRUE(h.snapshot("confirm"));
    h.tapCentreOf(button(*popup, 1));
    // If this tap were accepted, ok would become 1 or the popup would answer twice; both counters
    // are checked after the closing.
    h.tapCentreOf(button(*popup, 0));  // the pair's other button is dead too
    h.advanceMs(400);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(cancel, 1);
}

// The back key over two popups: the newer one takes it and makes its way-out choice ("Não" of a
// confirmation), the older one stays until the next press (its "OK"); with none left the key
// goes on to the screens.
TEST(PopupBackKey, TheNewestPopupTakesItAndMakesItsWayOutChoice) {
    ViewHarness h;
    std::vector<std::string> chosen;
    // Opened first, so it lies under the confirmation. Both open over the same stretch of time,
    // and one 400 ms advance is enough for the two.
    openPopup(h.stage, alert("Aviso!", "Mensagem", [&] { chosen.push_back("alert ok"); }));
    auto confirm = std::make_unique<ConfirmPopup>();
    confirm->okCallback = [&] { chosen.push_back("sim"); };
    confirm->cancelCallback = [&] { chosen.push_back("não"); };
    openPopup(h.stage, std::move(confirm));
    h.advanceMs(400);

    EXPECT_TRUE(popupTakesBackKey(h.stage));
    // No time passes between the two presses. The second is swallowed without making another
    // choice and without falling through to the alert, so chosen holds a single entry after the
    // closing.
    EXPECT_TRUE(popupTakesBackKey(h.stage)) << "a closing popup still holds the key";
    h.advanceMs(400);
    EXPECT_EQ(chosen, std::vector<std::string>{"não"});
    EXPECT_EQ(h.popups().popUpCount(), 1u);

    EXPECT_TRUE(popupTakesBackKey(h.stage));
    h.advanceMs(400);
    EXPECT_EQ(chosen, (std::vector<std::string>{"não", "alert ok"}));
    EXPECT_FALSE(popupTakesBackKey(h.stage));
}

// A callout takes the back key when it opened last, modal or not; a popup opened over it goes first.
TEST(PopupBackKey, ACalloutOpenedLastClosesFirst) {
    ViewHarness h;
    // The callouts need an object to point at; the same quad serves for all of them.
    auto& origin = h.stage.addChild(std::make_unique<platform::display::Quad>(20, 20, 0xffffff));
    origin.setPosition(500, 300);
    for (auto modal : {platform::controls::Modal::No, platform::controls::Modal::Yes}) {
        SCOPED_TRACE(modal == platform::controls::Modal::Yes ? "modal" : "not modal");
        platform::controls::Callout::show(std::make_unique<platform::display::Quad>(60, 30, 0xff00ff), origin,
                                          platform::controls::Callout::Any, modal);
        EXPECT_TRUE(popupTakesBackKey(h.stage));
        // Checked with no clock advance: a callout is gone as soon as the key is handled, unlike a
        // popup, which first plays its closing transition.
        EXPECT_EQ(h.popups().popUpCount(), 0u) << "the callout closes";
        EXPECT_FALSE(popupTakesBackKey(h.stage)) << "with none left the key goes on";
    }

    std::vector<std::string> chosen;
    auto& callout = platform::controls::Callout::show(std::make_unique<platform::display::Quad>(60, 30, 0xff00ff), origin,
                                                      platform::controls::Callout::Any, platform::controls::Modal::No);
    // The callout may be destroyed by a key press, after which the plain reference would dangle.
    // The weak reference turns false instead, so it can be tested at any time.
    platform::events::WeakRef<platform::controls::Callout> shown(&callout);
    openPopup(h.stage, alert("Aviso!", "Mensagem", [&] { chosen.push_back("alert ok"); }));
    h.advanceMs(400);
    EXPECT_TRUE(popupTakesBackKey(h.stage));
    h.advanceMs(400);
    EXPECT_EQ(chosen, std::vector<std::string>{"alert ok"});
    EXPECT_TRUE(shown) << "the callout under the alert stays for the next press";
    EXPECT_TRUE(popupTakesBackKey(h.stage));
    EXPECT_FALSE(shown);
    EXPECT_FALSE(popupTakesBackKey(h.stage));
}

TEST(RestartModuleConfirmPopup, IsStyledWiderThanTheConfirmation) {
    ViewHarness h;
    auto c = std::make_unique<RestartModuleConfirmPopup>();
    c->title = h.theme.locale->getString("locale", "popup_module_reset_title");
    c->message = h.theme.locale->getString("locale", "popup_module_reset_msg");
    auto& box = openPopup(h.stage, std::move(c));
    h.advanceMs(400);
    // The alert above measures 400 wide; this panel gets its 450 without any setSize call.
    EXPECT_DOUBLE_EQ(box.panel()->actualWidth(), 450);
    ASSERT_TRUE(h.snapshot("restart-module-confirm"));
}

// One row of the link test. name ends up in the test's name and in the snapshot's file name, so it
// must be unique and made of letters, digits or underscores. link may be empty but not null,
// because its first character is read.
struct LinkCase {
    const char* name;
    const char* type;
    const char* link;
    const char* label;
};

class LinkPopupChoice : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkPopupChoice, OpensTheLinkWhileClosingThenRunsLinkCallback) {
    const auto& c = GetParam();
    ViewHarness h;
    std::vector<std::string> order;
    auto devices = std::make_shared<control::util::DeviceServices>();
    devices->openUrl = [&](std::string_view url, const std::vector<std::string>&) {
        // The popup count is taken at the moment of opening, so the entry itself records whether
        // the box was still there.
        order.push_back("open " + std::string(url) + (h.popups().popUpCount() == 1 ? " while open" : ""));
        return true;
    };
    auto l = std::make_unique<LinkPopup>(c.type, devices);
    l->title = "Atualização";
    l->message = "Há uma nova versão do aplicativo disponível.";
    l->link = c.link;
    l->linkCallback = [&] { order.push_back("callback"); };
    auto& box = openPopup(h.stage, std::move(l));
    h.advanceMs(400);
    auto* popup = static_cast<LinkPopup*>(box.panel());
    EXPECT_EQ(button(*popup, 0).label(), c.label);
    EXPECT_EQ(button(*popup, 1).label(), "Cancelar");
    ASSERT_TRUE(h.snapshot(std::string("link-") + c.name));
    h.tapCentreOf(button(*popup, 0));
    h.advanceMs(400);
    std::vector<std::string> expected;
    // The access row expects an open entry marked as made while open, then the callback. The empty
    // row expects the callback alone: with no link nothing is opened, yet the choice still counts.
    if (*c.link) expected.push_back(std::string("open ") + c.link + " while open");
    expected.push_back("callback");
    EXPECT_EQ(order, expected);
}

INSTANTIATE_TEST_SUITE_P(Types, LinkPopupChoice,
                         ::testing::Values(LinkCase{"access", LinkPopup::TYPE_LINK, "https://example.org/app", "Acessar"},
                                           LinkCase{"install", LinkPopup::TYPE_INSTALL, "https://example.org/store", "Instalar"},
                                           LinkCase{"empty", LinkPopup::TYPE_LINK, "", "Acessar"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The link popup keeps its 300 px gaps whatever the stage: after the title and after the message.
class LinkPopupGaps : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(LinkPopupGaps, AreThreeHundredOnEveryStage) {
    auto [w, hgt] = GetParam();
    ViewHarness h(w, hgt);
    // No device services are needed, since no button is tapped here.
    auto l = std::make_unique<LinkPopup>(LinkPopup::TYPE_INSTALL, nullptr);
    l->title = "Aplicativo desatualizado";
    l->message = "Existe uma versão mais recente deste aplicativo. Por favor, instale a atualização para continuar.";
    auto& box = openPopup(h.stage, std::move(l));
    h.advanceMs(400);
    auto* popup = static_cast<LinkPopup*>(box.panel());
    // Bounds are taken relative to the popup, so its place on the stage does not enter the gaps. A
    // title at y 18 and 30 high would put the message at 18 + 30 + 300 = 348.
    const auto title = popup->titleLabel()->bounds(popup);
    const auto message = popup->messageLabel()->bounds(popup);
    const auto cancel = popup->buttons().at(1)->bounds(popup);
    EXPECT_DOUBLE_EQ(message.y - (title.y + title.height), 300);
    EXPECT_DOUBLE_EQ(cancel.y - (message.y + message.height), 300);
    auto bounds = popup->bounds(nullptr);
    EXPECT_DOUBLE_EQ(bounds.x + bounds.width / 2, w / 2.0);  // centred
    // The two gaps alone take 600, so with its texts and buttons the panel is taller than the
    // 800x600 stage; there its top may lie above the edge, and just the horizontal centring is
    // checked.
    if (bounds.height <= hgt) EXPECT_GE(bounds.y, 0);
    ASSERT_TRUE(h.snapshot("link-gaps-" + std::to_string(w) + "x" + std::to_string(hgt)));
}

INSTANTIATE_TEST_SUITE_P(Stages, LinkPopupGaps,
                         ::testing::Values(std::pair{1280, 800}, std::pair{1024, 768}, std::pair{800, 600}),
                         [](const auto& info) {
                             // Gives names such as 1280x800, which must differ from stage to
                             // stage.
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });
