/*
 * Drives the index app on a test stage with simulated time and touches, and checks what its
 * screens, crumbs, rows and labels do. A small host fixture stands between the two sides: it
 * records the events the app raises, answers them with fixed data and new crumbs, and sends
 * navigation events to the active screen. Most checks follow one loop, in which a tap or typed
 * text raises an event, the host reacts, time is advanced and the resulting state is read. Time
 * has to be advanced between acting and checking, because redraws, fades and screen changes finish
 * only as the stage clock runs.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "IndexStage.h"
#include "app/apps/index/AppIndex.h"
#include "app/apps/index/AppIndexEvent.h"
#include "app/apps/index/IndexRows.h"
#include "app/apps/index/ItemRenderModule.h"
#include "app/apps/index/ScreenAxisSkills.h"
#include "app/apps/index/ScreenLevel.h"
#include "app/apps/index/ScreenModule.h"
#include "app/business/service/vo/apps/index/IndexRecords.h"
#include "platform/display/Scale3Image.h"

using namespace vindel;
using namespace vindel::apps::index;
using business::service::vo::textOf;
using business::service::vo::apps::index::ClientIndexItemResponseVO;
using business::service::vo::apps::index::LevelIndexResponseVO;
using platform::controls::ListCollection;
using Item = std::shared_ptr<ClientIndexItemResponseVO>;

namespace {

// Expected labels are read from the shared locale by key, so rewording a translation does not
// break the comparisons.
std::string text(const char* key) { return apptest::sharedLocale().getString("locale", key); }

// Builds one record. The code is derived from the name, so "Soma" gets "MOD-Soma", and ItemName
// has to be set before that line reads it. Children are set only when there are some, which leaves
// a leaf's child list as the constructor made it.
Item item(std::string name, std::string level = "1º ano", bool blocked = false, std::vector<Item> children = {}) {
    auto i = std::make_shared<ClientIndexItemResponseVO>();
    i->ItemName = std::move(name);
    i->LevelName = std::move(level);
    i->Blocked = blocked;
    i->ModuleNodeCode = "MOD-" + *i->ItemName;
    if (!children.empty()) i->setChildren(children);
    return i;
}

// Each entry goes into the untyped array as exactly shared_ptr<T>. Readers must any_cast to that
// same type, since a cast to a pointer to a base class or to another record throws.
template <class T>
std::shared_ptr<ListCollection> listOf(const std::vector<std::shared_ptr<T>>& items) {
    auto a = std::make_shared<platform::controls::Array>();
    for (auto& i : items) a->push_back(i);
    return std::make_shared<ListCollection>(a);
}

// The reverse of listOf. A null collection gives an empty vector, so a screen that has no data yet
// can be read too, while an entry of another type makes any_cast throw.
template <class T>
std::vector<std::shared_ptr<T>> itemsOf(const std::shared_ptr<ListCollection>& c) {
    std::vector<std::shared_ptr<T>> out;
    for (std::size_t i = 0; c && i < c->length(); ++i) out.push_back(std::any_cast<std::shared_ptr<T>>(c->getItemAt(i)));
    return out;
}

// Built once and shared by the tests in this process, so no test may change these records. The
// order matters: the search cases expect matches in this order, and the blocked module has to stay
// at index 6, where the row test looks for it.
const std::vector<Item>& allModules() {
    static const std::vector<Item> modules = {
        item("Frações (parte 1)"), item("frações simples"), item("Números.decimais"), item("Área*"),
        item("ÁGUA e medidas"),    item("agua parada"),     item("Bloqueado", "2º ano", true)};
    return modules;
}

// What the host does for the index app (the drill-down and crumbs of a school index), kept small.
struct IndexApp {
    // Declared first, so it is destroyed last, after the other members. The app itself is handed
    // over to the stage, and the app pointer below only refers to it.
    indextest::IndexStage s;
    AppIndex* app = nullptr;
    // Event type and data in order of arrival. An entry is added before the host reacts, so the
    // record that started a reaction comes ahead of anything the reaction raises.
    std::vector<std::pair<std::string, std::any>> seen;
    // True from the moment a way back is accepted until its last crumb is gone; backTo ignores
    // further taps meanwhile.
    bool backRunning = false;
    std::shared_ptr<LevelIndexResponseVO> level;

    // Takes the app variant to host, the school one by default. It leaves one crumb in the bar and
    // no recorded events, which the tests rely on when they count either.
    explicit IndexApp(std::unique_ptr<AppIndex> made = std::make_unique<AppIndexSchool>()) {
        made->setSize(1004, 640);
        made->setPosition(10, 100);
        app = &s.stage.addChild(std::move(made));
        for (const char* type : {AppIndexEvent::REQUEST_INDEX_SCHOOL_EVENT, AppIndexEvent::REQUEST_INDEX_VINDEL_EVENT,
                                 AppIndexEvent::SELECT_LEVEL_EVENT, AppIndexEvent::SELECT_SKILL_EVENT,
                                 AppIndexEvent::SELECT_MODULE_EVENT, AppIndexEvent::SEARCH_MODULE_EVENT,
                                 AppIndexEvent::NAVIGATE_ANIMATION_END})
            app->addEventListener(type, [this, type](platform::events::Event& e) {
                seen.emplace_back(type, e.data);
                react(type, e);
            });
        s.advanceMs(32);
        // The first crumb leads back to a bar of one. While it stands alone, tapping it does
        // nothing, since backTo returns when the count already equals the target.
        addCrumb(text("btn_navbar_search"), [this] { backTo(1, AppIndexEvent::NAVIGATE_TO_LEVELS, "btn_navbar_levels"); });
        s.advanceMs(32);
    }

    // Gives the app two separate sets of data. The level holds axes, then skills, then modules,
    // and feeds the drill-down; the flat module list feeds the search. No module name is in both,
    // so a test can tell from the names which source a screen is showing.
    void answerIndex() {
        level = std::make_shared<LevelIndexResponseVO>();
        level->LevelName = "1º ano";
        level->setIndexItens(std::vector<Item>{
            item("Números", "", false, {item("Contagem - Contar até 100", "", false, {item("Contar de 1 em 1"), item("Contar de 10 em 10")}),
                                        item("Soma")}),
            item("Geometria")});
        app->setDataProvider(listOf(std::vector{level}));
        app->setDataProviderAllModules(listOf(allModules()));
        s.advanceMs(32);
    }

    void addCrumb(std::string label, std::function<void()> action = {}) {
        app->navProvider()->addItem(std::make_shared<IndexCrumb>(IndexCrumb{std::move(label), std::move(action)}));
    }
    IndexCrumbPtr crumb(std::size_t i) { return std::any_cast<IndexCrumbPtr>(app->navProvider()->getItemAt(i)); }
    std::vector<std::string> crumbLabels() {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < app->navProvider()->length(); ++i) out.push_back(crumb(i)->label);
        return out;
    }
    void sendOnActiveScreen(const char* type) {
        app->screenNavigator()->activeScreen()->dispatchEventWith(type, true);
    }
    // Goes back until target crumbs are left, then sends the event to the active screen. The
    // target must not exceed the current count, because the removal stops only when the two are
    // equal. The search text is cleared first, so the old filter does not outlive the screen it
    // belonged to.
    void backTo(std::size_t target, const char* event, const char* labelKey) {
        if (app->navProvider()->length() == target || backRunning) return;
        app->clearSearch();
        backRunning = true;
        fadeNext(target, event, labelKey);
    }
    // Removes one crumb per fade and starts the next fade from the callback of the last. With four
    // crumbs and a target of two, the fourth fades and goes, three is not two, so the third
    // follows; then the count matches and the navigation happens once.
    void fadeNext(std::size_t target, const char* event, const char* labelKey) {
        app->navBar()->fadeOutLastItem([this, target, event, labelKey] {
            app->navProvider()->removeItemAt(app->navProvider()->length() - 1);
            if (app->navProvider()->length() != target) return fadeNext(target, event, labelKey);
            // Going deeper had renamed this crumb to the chosen level or skill. It is now the last
            // one again, so it gets back the general label of its screen.
            crumb(target - 1)->label = text(labelKey);
            backRunning = false;
            sendOnActiveScreen(event);
        });
    }
    // Plays the host's part for the three events that lead to another screen; the other recorded
    // types need no answer. In each branch the data and crumbs are in place before the screen
    // event is sent, so the new screen finds them ready.
    void react(const std::string& type, platform::events::Event& e) {
        if (type == AppIndexEvent::SELECT_LEVEL_EVENT) {
            auto lv = std::any_cast<std::shared_ptr<LevelIndexResponseVO>>(e.data);
            app->setDataProviderSkills(listOf(*lv->IndexItensGetter()));
            // Must be set before addCrumb, as it applies to the next crumb inserted.
            app->navBar()->fadeLastOnInsert = true;
            // Renames the crumb that is last now, so it has to run before the new one is added;
            // afterwards length() - 1 would point at the new crumb.
            crumb(app->navProvider()->length() - 1)->label = textOf(lv->LevelName);
            addCrumb(text("btn_navbar_skills"), [this] { backTo(2, AppIndexEvent::NAVIGATE_BACK_TO_AXISSKILLS, "btn_navbar_skills"); });
            sendOnActiveScreen(AppIndexEvent::NAVIGATE_TO_AXISSKILLS);
        } else if (type == AppIndexEvent::SELECT_SKILL_EVENT) {
            auto skill = std::any_cast<Item>(e.data);
            auto modules = listOf(*skill->ChildrenGetter());
            app->setDataProviderModules(modules);
            // Both members hold the same collection, so a change made through one is seen through
            // the other.
            app->tempDataProviderModules = modules;
            app->navBar()->fadeLastOnInsert = true;
            const std::string name = textOf(skill->ItemName);
            // Keeps the part before the first " - ": "Contagem - Contar até 100" becomes
            // "Contagem". Without a separator find returns npos and substr keeps the whole name,
            // so "Soma" stays "Soma".
            crumb(app->navProvider()->length() - 1)->label = name.substr(0, name.find(" - "));
            addCrumb(text("btn_navbar_modules"), [this] { backTo(3, AppIndexEvent::NAVIGATE_BACK_TO_MODULE, "btn_navbar_modules"); });
            sendOnActiveScreen(AppIndexEvent::NAVIGATE_TO_MODULE);
        } else if (type == AppIndexEvent::SEARCH_MODULE_EVENT) {
            app->navBar()->fadeLastOnInsert = true;
            // No action is given, because this crumb is the end of the path and nothing lies
            // beyond it to come back from.
            addCrumb(text("btn_navbar_search"));
            sendOnActiveScreen(AppIndexEvent::NAVIGATE_TO_SEARCH_MODULE);
        }
    }

    // Null when the active screen is not an IndexScreen. The helpers below use the result
    // directly, so call them only while an index screen is showing.
    IndexScreen* active() { return dynamic_cast<IndexScreen*>(app->screenNavigator()->activeScreen()); }
    // Reads the names from the screen's data, not from drawn rows, so modules scrolled out of view
    // count too. It suits only screens whose entries are item records.
    std::vector<std::string> shownModules() {
        std::vector<std::string> out;
        for (auto& m : itemsOf<ClientIndexItemResponseVO>(active()->dataProvider())) out.push_back(textOf(m->ItemName));
        return out;
    }
    // Replaces the whole text instead of adding to it, then lets time pass so that the filter has
    // run before the caller looks.
    void type(const std::string& t) {
        app->inputSearch()->setText(t);
        s.advanceMs(32);
    }
    // Null when the screen's list is not a plain List, so callers check the result before tapping
    // it.
    platform::controls::Control* row(std::size_t i) {
        if (auto* list = dynamic_cast<platform::controls::List*>(active()->listControl())) return list->rowForIndex(i);
        return nullptr;
    }
};

struct SearchCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* typed;
    std::vector<std::string> shown;
};

// The typed text is matched as a plain part of the name. Read as a pattern, "a*" would match every
// module and "(parte" would be malformed; as plain text each finds one. "FRAÇÕES" shows that Ç and
// Õ ignore case as well, not just the ASCII letters.
const SearchCase kSearches[] = {
    {"EmptyListsEveryModuleInAnswerOrder", "",
     {"Frações (parte 1)", "frações simples", "Números.decimais", "Área*", "ÁGUA e medidas", "agua parada", "Bloqueado"}},
    {"CaseDoesNotMatter", "FRAÇÕES", {"Frações (parte 1)", "frações simples"}},
    {"AccentedLettersMatchTheirOtherCase", "água", {"ÁGUA e medidas"}},
    {"AccentedAndPlainLettersDiffer", "agua", {"agua parada"}},
    {"ParenthesisIsLiteral", "(parte", {"Frações (parte 1)"}},
    {"FullStopIsLiteral", "s.d", {"Números.decimais"}},
    {"AsteriskIsLiteral", "a*", {"Área*"}},
    {"NoMatch", "zzz", {}},
};

class IndexSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(IndexSearch, FiltersTheModulesWhileTyping) {
    const auto& c = GetParam();
    IndexApp t;
    t.answerIndex();
    // No module name contains an x, so the list is empty at this point and whatever the next text
    // shows has to come from the full set again.
    t.type("x");  // a previous search first: the list must follow the text, not accumulate
    t.type(c.typed);
    EXPECT_EQ(t.shownModules(), c.shown);
    // The empty label and the list exclude each other: it shows exactly when nothing matches.
    EXPECT_EQ(t.active()->emptyLabel()->visible(), c.shown.empty());
    EXPECT_EQ(t.app->screenNavigator()->activeScreenID(), ScreenModule::ID_SCREEN_SEARCH_MODULE);
    EXPECT_EQ(t.crumbLabels().size(), 1u);  // typing on the search screen only re-filters
}

INSTANTIATE_TEST_SUITE_P(Typed, IndexSearch, ::testing::ValuesIn(kSearches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IndexApp, ActivationRequestsTheVariantsIndexEachTimeButAFullRedrawDoesNot) {
    for (bool school : {true, false}) {
        // Both branches are converted to the base pointer, since the conditional operator finds no
        // common type for two unique_ptrs of different derived classes.
        IndexApp t(school ? std::unique_ptr<AppIndex>(std::make_unique<AppIndexSchool>())
                          : std::unique_ptr<AppIndex>(std::make_unique<AppIndexVindel>()));
        EXPECT_TRUE(t.seen.empty());
        // A plain invalidate asks for a redraw and must not be taken for an activation; only the
        // flag used further down may raise the request.
        t.app->invalidate();
        t.s.advanceMs(32);
        EXPECT_TRUE(t.seen.empty());
        t.app->invalidate(AppIndex::INVALIDATION_FLAG_APPACTIVATE);
        t.s.advanceMs(32);
        ASSERT_EQ(t.seen.size(), 1u);
        EXPECT_EQ(t.seen[0].first,
                  school ? AppIndexEvent::REQUEST_INDEX_SCHOOL_EVENT : AppIndexEvent::REQUEST_INDEX_VINDEL_EVENT);
    }
}

TEST(IndexApp, MagnifierHidesWhileTextIsTypedAndClearSearchRestoresItSilently) {
    IndexApp t;
    ASSERT_NE(t.app->lupaDisplay(), nullptr);
    t.type("fra");  // before the modules arrived only the magnifier changes
    EXPECT_FALSE(t.app->lupaDisplay()->visible());
    EXPECT_EQ(t.active()->dataProvider(), nullptr);
    EXPECT_FALSE(t.active()->emptyLabel()->visible());  // no list yet: no label
    t.type("");
    EXPECT_TRUE(t.app->lupaDisplay()->visible());

    t.answerIndex();
    t.type("fra");
    ASSERT_EQ(t.shownModules().size(), 2u);
    // Counted just before clearing, so that an event raised by clearSearch would show up as a
    // difference.
    const std::size_t events = t.seen.size();
    t.app->clearSearch();
    t.s.advanceMs(32);
    EXPECT_TRUE(t.app->inputSearch()->text().empty());
    EXPECT_TRUE(t.app->lupaDisplay()->visible());
    EXPECT_EQ(t.seen.size(), events);
    ASSERT_TRUE(t.s.snapshot("index-search"));
}

TEST(IndexApp, DrillsDownLevelsSkillsModulesAndComesBackWithCrumbs) {
    IndexApp t;
    t.answerIndex();
    // The host sends this itself, as the app starts on the search screen and no row there leads to
    // the levels.
    t.sendOnActiveScreen(AppIndexEvent::NAVIGATE_TO_LEVELS);
    t.s.advanceMs(500);
    ASSERT_EQ(t.app->screenNavigator()->activeScreenID(), ScreenLevel::ID_SCREEN_LEVEL);
    EXPECT_EQ(t.seen.back().first, AppIndexEvent::NAVIGATE_ANIMATION_END);
    ASSERT_NE(t.row(0), nullptr);  // the level list arrives once the fade has ended
    ASSERT_TRUE(t.s.snapshot("index-levels"));

    // The tap raises the level event, and the fixture answers it with the two axes, the renamed
    // crumb and the change of screen.
    t.s.tapCentreOf(*t.row(0));
    t.s.advanceMs(500);
    ASSERT_EQ(t.app->screenNavigator()->activeScreenID(), ScreenAxisSkills::ID_SCREEN_AXIS_SKILLS);
    auto* axis = static_cast<ScreenAxisSkills*>(t.active());
    ASSERT_EQ(axis->formatedData().size(), 2u);
    EXPECT_EQ(axis->formatedData()[0].header, "Números");
    EXPECT_EQ(axis->formatedData()[0].children.size(), 2u);
    EXPECT_TRUE(axis->formatedData()[1].children.empty());
    EXPECT_FALSE(axis->emptyLabel()->visible());  // axes without skills still count
    EXPECT_EQ(t.crumbLabels(), (std::vector<std::string>{"1º ano", text("btn_navbar_skills")}));
    ASSERT_TRUE(t.s.snapshot("index-axis-skills"));

    // The first skill row comes after the first axis header in the grouped list.
    auto* grouped = axis->listAxis();
    ItemRenderSkill* skill = nullptr;
    // Searches depth first in child order and stops at the first match, which is therefore the
    // topmost skill. A std::function is used because the lambda has to call itself by name.
    std::function<void(platform::display::DisplayObjectContainer&)> find = [&](platform::display::DisplayObjectContainer& c) {
        for (std::size_t i = 0; i < c.numChildren() && !skill; ++i) {
            skill = dynamic_cast<ItemRenderSkill*>(c.childAt(i));
            if (auto* sub = dynamic_cast<platform::display::DisplayObjectContainer*>(c.childAt(i)); sub && !skill) find(*sub);
        }
    };
    find(*grouped);
    ASSERT_NE(skill, nullptr);
    // Rows stack from the list's padding with no gap, at the right: headers span the list, skills
    // are 25 px narrower, so they stand indented by 25 px under their axis.
    auto* header = dynamic_cast<ItemRenderAxis*>(skill->parent()->childAt(0));
    ASSERT_NE(header, nullptr);
    // With a list width of W, the header's right edge at W - 2 puts its left edge at -2. The skill
    // is W - 25 wide and ends at the same place, so it starts at 23, which is 25 px further in.
    const double listWidth = grouped->actualWidth();
    const auto hb = header->bounds(grouped), sb = skill->bounds(grouped);
    EXPECT_DOUBLE_EQ(hb.width, listWidth);
    EXPECT_DOUBLE_EQ(sb.width, listWidth - 25);
    EXPECT_DOUBLE_EQ(hb.y, 2);
    EXPECT_DOUBLE_EQ(sb.y, hb.y + hb.height);
    EXPECT_DOUBLE_EQ(sb.x + sb.width, listWidth - 2);
    EXPECT_DOUBLE_EQ(hb.x + hb.width, listWidth - 2);
    EXPECT_DOUBLE_EQ(sb.x - hb.x, 25);
    auto b = skill->bounds(nullptr);
    t.s.tap({b.x + b.width - 30, b.y + b.height / 2});  // outside the name
    t.s.advanceMs(500);
    ASSERT_EQ(t.app->screenNavigator()->activeScreenID(), ScreenModule::ID_SCREEN_MODULE);
    EXPECT_EQ(t.shownModules(), (std::vector<std::string>{"Contar de 1 em 1", "Contar de 10 em 10"}));
    EXPECT_EQ(t.crumbLabels(), (std::vector<std::string>{"1º ano", "Contagem", text("btn_navbar_modules")}));
    ASSERT_TRUE(t.s.snapshot("index-modules"));

    // Typing here adds a search crumb and moves to the search screen.
    t.type("água");
    t.s.advanceMs(500);
    EXPECT_EQ(t.app->screenNavigator()->activeScreenID(), ScreenModule::ID_SCREEN_SEARCH_MODULE);
    EXPECT_EQ(t.crumbLabels().size(), 4u);
    EXPECT_EQ(t.shownModules(), (std::vector<std::string>{"ÁGUA e medidas"}));

    // Back to the modules: the search crumb fades out and goes, the skill's list comes back.
    t.crumb(2)->triggered();
    t.crumb(2)->triggered();  // a second tap while the first runs does nothing
    t.s.advanceMs(800);
    EXPECT_EQ(t.app->screenNavigator()->activeScreenID(), ScreenModule::ID_SCREEN_MODULE);
    EXPECT_EQ(t.crumbLabels(), (std::vector<std::string>{"1º ano", "Contagem", text("btn_navbar_modules")}));
    EXPECT_EQ(t.shownModules(), (std::vector<std::string>{"Contar de 1 em 1", "Contar de 10 em 10"}));
    EXPECT_TRUE(t.app->inputSearch()->text().empty());

    // Back to the skills, two crumbs at once is not needed: the skills crumb takes the bar to two.
    t.crumb(1)->triggered();
    t.s.advanceMs(800);
    EXPECT_EQ(t.app->screenNavigator()->activeScreenID(), ScreenAxisSkills::ID_SCREEN_AXIS_SKILLS);
    EXPECT_EQ(t.crumbLabels(), (std::vector<std::string>{"1º ano", text("btn_navbar_skills")}));
    t.crumb(1)->triggered();  // its target equals the count: nothing
    t.s.advanceMs(800);
    EXPECT_EQ(t.crumbLabels().size(), 2u);

    t.crumb(0)->triggered();
    t.s.advanceMs(800);
    EXPECT_EQ(t.app->screenNavigator()->activeScreenID(), ScreenLevel::ID_SCREEN_LEVEL);
    EXPECT_EQ(t.crumbLabels(), (std::vector<std::string>{text("btn_navbar_levels")}));
    EXPECT_DOUBLE_EQ(t.app->keptScrollPosition(), 0);
}

TEST(IndexCrumbs, ASingleCrumbNeverFadesAndTheNextLastButtonFadesInOnce) {
    IndexApp t;
    bool called = false;
    // With one crumb the callback is dropped and not just delayed, so code that waits for it must
    // make sure there are at least two crumbs.
    t.app->navBar()->fadeOutLastItem([&] { called = true; });
    t.s.advanceMs(500);
    EXPECT_FALSE(called);

    // The flag serves one insertion. "dois" uses it up and fades in, while "três", added without
    // setting it again, is fully opaque at once.
    t.app->navBar()->fadeLastOnInsert = true;
    t.addCrumb("dois");
    t.s.advanceMs(16);
    // Taken after time has advanced, so that the bar has built the button for the new crumb.
    auto* last = t.app->navBar()->buttons().back();
    EXPECT_LT(last->alpha(), 0.5);
    t.s.advanceMs(300);
    EXPECT_DOUBLE_EQ(last->alpha(), 1);
    t.addCrumb("três");
    t.s.advanceMs(16);
    EXPECT_DOUBLE_EQ(t.app->navBar()->buttons().back()->alpha(), 1);
    // Crumbs overlap by 28 px.
    auto& buttons = t.app->navBar()->buttons();
    // For example, a first button at 0 that is 150 wide puts the second at 122.
    EXPECT_DOUBLE_EQ(buttons[1]->x(), buttons[0]->x() + buttons[0]->actualWidth() - 28);

    // The same call as at the start, now with three crumbs, does reach the callback.
    t.app->navBar()->fadeOutLastItem([&] { called = true; });
    t.s.advanceMs(300);
    EXPECT_TRUE(called);
}

// Lists are untyped: an empty record or an entry of another kind must read as no record, not
// throw or be dereferenced.
TEST(IndexCrumbs, EmptyOrForeignEntriesAreSkippedByTheBarAndTheAxisScreen) {
    IndexApp t;
    // Added directly because addCrumb can only make valid crumbs. The crumb helpers must not be
    // used on this list: crumbLabels would dereference the empty pointer and throw on the string.
    t.app->navProvider()->addItem(IndexCrumbPtr{});
    t.app->navProvider()->addItem(std::string("not a crumb"));
    t.addCrumb("dois");
    t.s.advanceMs(32);
    // Four entries, two of them usable: the fixture's own crumb and "dois", which moves up to
    // index 1.
    ASSERT_EQ(t.app->navBar()->dataProvider().size(), 2u);
    EXPECT_EQ(t.app->navBar()->dataProvider()[1].label, "dois");

    // Used without a stage: the groups are ready as soon as the data is set, with no time to
    // advance.
    ScreenAxisSkills axis;
    auto entries = std::make_shared<platform::controls::Array>();
    entries->push_back(item("Números", "", false, {item("Soma")}));
    entries->push_back(Item{});
    entries->push_back(42);
    axis.setDataProvider(std::make_shared<ListCollection>(entries));
    // Unlike the bar, this screen keeps a blank group for an entry it cannot read, so three
    // entries give three groups and positions still match the source list.
    ASSERT_EQ(axis.formatedData().size(), 3u);
    EXPECT_EQ(axis.formatedData()[0].children.size(), 1u);
    for (std::size_t i : {1u, 2u}) {
        EXPECT_TRUE(axis.formatedData()[i].header.empty());
        EXPECT_TRUE(axis.formatedData()[i].children.empty());
    }
}

TEST(IndexModules, ATapRaisesSelectWithTheRecordButBlockedRowsAndTouchesEndingElsewhereDoNot) {
    IndexApp t;
    t.answerIndex();
    auto* first = dynamic_cast<ItemRenderModule*>(t.row(0));
    ASSERT_NE(first, nullptr);
    auto b = first->bounds(nullptr);
    // Aimed 100 px in from the right edge to miss the name, which reacts to taps in its own way.
    t.s.tap({b.x + b.width - 100, b.y + b.height / 2});
    ASSERT_EQ(t.seen.size(), 1u);
    EXPECT_EQ(t.seen[0].first, AppIndexEvent::SELECT_MODULE_EVENT);
    EXPECT_EQ(textOf(std::any_cast<Item>(t.seen[0].second)->ModuleNodeCode), "MOD-Frações (parte 1)");

    t.s.stage.processTouch(4, platform::display::TouchPhase::Began, {b.x + b.width - 100, b.y + 10});
    // The app starts at (10, 100), so (5, 5) lies outside it and the touch ends away from the row
    // where it began.
    t.s.stage.processTouch(4, platform::display::TouchPhase::Ended, {5, 5});
    EXPECT_EQ(t.seen.size(), 1u);

    // Index 6 is "Bloqueado", the one record made with the blocked flag.
    auto* blocked = dynamic_cast<ItemRenderModule*>(t.row(6));
    ASSERT_NE(blocked, nullptr);
    EXPECT_FALSE(blocked->isEnabled());
    auto* bg = dynamic_cast<platform::display::Scale3Image*>(blocked->backgroundDisplay());
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->textures().texture, t.s.theme.textures.appNotificationLista2.texture);
    EXPECT_EQ(blocked->playIcon()->texture(), t.s.theme.assets->texture("apps/notification/icon_play1Off"));
    t.s.tapCentreOf(*blocked);
    // Still one event, the one from the first tap: the blocked row raised nothing.
    EXPECT_EQ(t.seen.size(), 1u);

    // Tapping the name shows it whole in a callout instead of opening the module.
    t.s.tapCentreOf(*first->nameButton());
    EXPECT_EQ(t.seen.size(), 1u);
    EXPECT_EQ(t.s.popupCount(), 1u);
}

TEST(IndexSkin, LabelsWithoutARegisteredStyleTakeTheAppWideDefault) {
    indextest::IndexStage s;
    // The stage takes ownership of the label, so the returned reference is valid as long as the
    // stage keeps it. A null style adds no name at all, which is a different case from a name
    // nobody registered.
    auto styled = [&s](const char* style) -> platform::controls::Label& {
        auto l = std::make_unique<platform::controls::Label>();
        if (style) l->addStyleName(style);
        return s.stage.addChild(std::move(l));
    };
    auto& plain = styled(nullptr);
    auto& unknown = styled("nothing-registers-this");
    auto& named = styled(ScreenModule::NAME_LABEL_EMPTY_LIST);
    // The formats are read only after a frame has passed, when the styles have been applied.
    s.advanceMs(16);
    for (auto* l : {&plain, &unknown}) {
        EXPECT_EQ(l->textFormat().font, "MyriadPro-Regular_0");
        EXPECT_DOUBLE_EQ(l->textFormat().size, 24);
        EXPECT_EQ(l->textFormat().color, 0x222222u);
    }
    EXPECT_EQ(named.textFormat().color, 0x333333u);
    // The test never sets this text, so it can only have come with the registered style.
    EXPECT_EQ(named.text(), text("lbl_appindex_no_modules"));
}

}  // namespace
