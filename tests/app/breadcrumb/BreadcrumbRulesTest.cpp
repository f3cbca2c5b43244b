// The bar's text rules and the button row's factory choice and reuse, without a stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/brevio/controls/navigation/NavigationBar.h"
#include "app/brevio/controls/navigation/NavigationBarButtonGroup.h"
#include "platform/display/Stage.h"

using namespace vindel;
using brevio::controls::navigation::NavigationBar;
using brevio::controls::navigation::NavigationBarButtonGroup;
using model::NavigationBarData;
using model::NavigationBarDataPtr;
using Slot = NavigationBarButtonGroup::Slot;

namespace {

struct CutCase {
    const char* name;
    std::string text;
    // Counted in characters, and without the three dots: a cut text is max characters plus "...".
    int max;
    std::string expected;
};

// The accented rows tell characters from bytes. In UTF-8 "Ação" has 4 characters but 6 bytes, so
// counting bytes would cut it at 4. "Nível" at 2 keeps "Ní", which takes 3 bytes; cutting after 2
// bytes would split the í.
const std::vector<CutCase> kCutCases = {
    {"LongerIsCutWithEllipsis", std::string(95, 'a'), 90, std::string(90, 'a') + "..."},
    {"ExactlyMaxIsWhole", std::string(90, 'b'), 90, std::string(90, 'b')},
    {"DefaultZeroGivesOnlyEllipsis", "Frações", 0, "..."},
    {"CountsCharactersNotBytes", "Área de ciências", 4, "Área..."},
    {"AccentAtCutStaysWhole", "Nível", 2, "Ní..."},
    {"ShortAccentedTextIsWhole", "Ação", 4, "Ação"},
};

class CutDescription : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutDescription, KeepsTheFirstCharacters) {
    EXPECT_EQ(NavigationBar::cutDescription(GetParam().text, GetParam().max), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, CutDescription, ::testing::ValuesIn(kCutCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The label is the same for all entries and the callback is null, because the rules under test
// read only the description, the axis and the skill.
NavigationBarDataPtr entry(std::string description, std::string axis = {}, std::string skill = {}) {
    auto e = std::make_shared<NavigationBarData>("label", nullptr, std::move(description));
    e->axis = std::move(axis);
    e->skill = std::move(skill);
    return e;
}

TEST(PopupDescriptions, BuildOneRowPerTitleFromTheMenuSlots) {
    const std::string unselected = "Ainda não selecionado";
    auto discipline = entry("Matemática", "ignored", "ignored");  // axis and skill read from the third entry on
    auto level = entry("3", "ignored", "ignored");
    auto module = entry("Módulo 1", "Números", "Somar frações");

    // Three entries give five rows because the third supplies three of them, in the order axis,
    // skill, description. That is why "Módulo 1" comes last.
    EXPECT_EQ(NavigationBar::popupDescriptions({discipline, level, module}, 5, unselected),
              (std::vector<std::string>{"Matemática", "3", "Números", "Somar frações", "Módulo 1"}));
    // Two entries fill two rows, and the other three get the unselected text.
    EXPECT_EQ(NavigationBar::popupDescriptions({discipline, level}, 5, unselected),
              (std::vector<std::string>{"Matemática", "3", unselected, unselected, unselected}));
    // An empty path gives no rows at all, not five padded ones.
    EXPECT_TRUE(NavigationBar::popupDescriptions({}, 5, unselected).empty());
    // Without an unselected text the padding is empty text.
    EXPECT_EQ(NavigationBar::popupDescriptions({discipline}, 3, ""), (std::vector<std::string>{"Matemática", "", ""}));
}

// Row n - 1 of the table lists the slots of a row of n buttons. With two buttons the second is
// also the last and has a slot of its own, SecondLast; Second and Last appear separately from
// three buttons on.
TEST(ButtonRowSlots, PickTheFactoryByPosition) {
    const std::vector<std::vector<Slot>> expected = {
        {Slot::FirstLast},
        {Slot::First, Slot::SecondLast},
        {Slot::First, Slot::Second, Slot::Last},
        {Slot::First, Slot::Second, Slot::Default, Slot::Last},
        {Slot::First, Slot::Second, Slot::Default, Slot::Default, Slot::Last},
    };
    for (std::size_t n = 1; n <= expected.size(); ++n)
        for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(NavigationBarButtonGroup::slotFor(i, n), expected[n - 1][i]) << n << "/" << i;
}

// A group on a stage whose factories name their buttons after the factory.
struct TaggedGroup {
    platform::display::Stage stage{1024, 768};
    // Not owned; the stage holds the group.
    NavigationBarButtonGroup* group = nullptr;

    TaggedGroup() {
        auto g = std::make_unique<NavigationBarButtonGroup>();
        // The returned factory keeps the bare pointer, which is sound because the tags are string
        // literals and live as long as the program.
        auto tagged = [](const char* tag) {
            return [tag] {
                auto b = std::make_unique<platform::controls::Button>();
                b->setName(tag);
                return b;
            };
        };
        g->setButtonFactory(tagged("default"));
        g->setFirstButtonFactory(tagged("first"));
        g->setLastButtonFactory(tagged("last"));
        g->setFirstLastButtonFactory(tagged("only"));
        g->setSecondButtonFactory(tagged("second"));
        g->setSecondLastButtonFactory(tagged("secondLast"));
        group = &stage.addChild(std::move(g));
    }
    // validate() rebuilds the row at once, so the tests can look at the buttons without running
    // frames.
    void show(std::size_t n) {
        std::vector<platform::controls::ButtonGroupItem> items;
        for (std::size_t i = 0; i < n; ++i) items.push_back({"crumb " + std::to_string(i), {}});
        group->setDataProvider(std::move(items));
        group->validate();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto* b : group->buttons()) out.push_back(b->name());
        return out;
    }
};

// The same group is refreshed with each count, so the test also shows that a button's factory
// follows the current length and not the one it started with.
TEST(ButtonRow, MakesEachButtonWithItsPositionsFactory) {
    TaggedGroup t;
    t.show(1);
    EXPECT_EQ(t.names(), (std::vector<std::string>{"only"}));
    t.show(2);
    EXPECT_EQ(t.names(), (std::vector<std::string>{"first", "secondLast"}));
    t.show(3);
    EXPECT_EQ(t.names(), (std::vector<std::string>{"first", "second", "last"}));
    t.show(5);
    EXPECT_EQ(t.names(), (std::vector<std::string>{"first", "second", "default", "default", "last"}));
    EXPECT_EQ(t.group->buttons().back()->label(), "crumb 4");
    EXPECT_EQ(t.group->numChildren(), 5u);  // the buttons of earlier refreshes are gone
}

TEST(ButtonRow, ReusesFirstAndLastUntilAFactoryChangesAndDisposesTheRest) {
    TaggedGroup t;
    t.show(3);
    auto* first = t.group->buttons()[0];
    auto* last = t.group->buttons()[2];
    // Weak references turn null when a button is destroyed, so the test can ask about it without
    // touching a dangling pointer.
    platform::events::WeakRef<platform::controls::Button> lastRef(last);
    platform::events::WeakRef<platform::controls::Button> middle(t.group->buttons()[1]);

    // The last button moves from index 2 to index 3 but stays the same object.
    t.show(4);
    EXPECT_EQ(t.group->buttons()[0], first);
    EXPECT_EQ(t.group->buttons()[3], last);
    EXPECT_EQ(last->label(), "crumb 3");  // the reused button takes its new entry
    EXPECT_FALSE(middle.get());           // made afresh at every refresh

    // Two entries: the last comes from another factory, so it is not reused.
    t.show(2);
    EXPECT_EQ(t.group->buttons()[0], first);
    EXPECT_FALSE(lastRef.get());  // disposed, not reused
    EXPECT_EQ(t.names(), (std::vector<std::string>{"first", "secondLast"}));

    // Taken before the factory changes, while the first button is still alive.
    platform::events::WeakRef<platform::controls::Button> oldFirst(first);
    // A row of two uses the First and SecondLast slots, not Second. The first button is still
    // replaced, which shows that a change to one factory ends the reuse for the whole row.
    t.group->setSecondButtonFactory([] { return std::make_unique<platform::controls::Button>(); });
    t.show(2);
    EXPECT_FALSE(oldFirst.get());
    EXPECT_EQ(t.group->numChildren(), 2u);
}

}  // namespace
