/*
 * Checks brevio controls, text renderers, layouts, collections and utilities against results
 * written out by hand. Tests that need a stage, textures or a bitmap font build on one fixture,
 * while plain value checks run without it. Controls and renderers work lazily: a change marks them
 * invalid and stage.advanceTime() or settle() brings them up to date, so such a call usually
 * stands between a change and the check on it. Rules with several edge cases are tables that feed
 * one parameterised body. The back-key source and the object pool are static, so the tests that
 * use them reset them before they end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "TestAssets.h"
#include "app/brevio/controls/TrackScrollBar.h"
#include "app/brevio/controls/text/CustomBitmapFontTextRenderer.h"
#include "app/brevio/controls/text/DropShadowTextRenderer.h"
#include "app/brevio/controls/text/TextFieldTextEditorWithTab.h"
#include "app/brevio/core/BrevioControl.h"
#include "app/brevio/core/Canvas.h"
#include "app/brevio/data/AListCollection.h"
#include "app/brevio/data/ArrayCollectionDataDescriptor.h"
#include "app/brevio/events/BrevioEventType.h"
#include "app/brevio/layouts/MenuTiledRowsLayout.h"
#include "app/brevio/math/Basic.h"
#include "app/brevio/math/Geom.h"
#include "app/brevio/skins/Scale3ImageStateValueSelector.h"
#include "app/brevio/utils/ObjectPool.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/FocusManager.h"
#include "platform/controls/TextInput.h"
#include "platform/display/AssetManager.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Stage.h"
#include "platform/runtime/NativeEvents.h"

namespace pc = vindel::platform::controls;
namespace pd = vindel::platform::display;
namespace rt = vindel::platform::runtime;
using namespace vindel::brevio;

namespace {

// Fixture with loaded test assets and a small stage. Renderer tests that never mention assets
// still need it, because loading the queue is what makes the "sans" font available to them.
class Kit : public ::testing::Test {
protected:
    // The body runs once every member exists, so files.dir is ready to be enqueued here even
    // though it is not in the initializer list. Fonts go to the global registry, where a text
    // format finds them by name.
    Kit() : assets(&pd::FontRegistry::global()) {
        assets.enqueue(files.dir.path());
        assets.loadQueue();
    }
    // Declared ahead of assets and stage, so the test directory is created first and destroyed
    // last.
    vindel::testsupport::TestAssets files;
    pd::AssetManager assets;
    pd::Stage stage{320, 240};
};

// ---- Paddings and hardware keys -------------------------------------------------------------

class CountingControl : public core::BrevioControl {
public:
    // Gives the state of the styles flag as 0 or 1, not a running count: two changes between
    // frames still read as 1.
    int styleInvalidations() { return isInvalid(INVALIDATION_FLAG_STYLES) ? 1 : 0; }
};

TEST_F(Kit, PaddingSettersInvalidateStylesOnlyOnChangeAndPaddingReadsTop) {
    auto& c = stage.addChild(std::make_unique<CountingControl>());
    c.setPaddingTop(10);
    c.setPaddingBottom(10);
    // One frame validates the control and clears the flags raised by the two setters above;
    // without it the 0 expected below could not hold.
    stage.advanceTime(0.016);
    // Left padding is already 0, so this assignment changes nothing and must leave the styles flag
    // down.
    c.setPaddingLeft(0);
    EXPECT_EQ(c.styleInvalidations(), 0);
    // Top and bottom already hold 10, but left and right go from 0 to 10, which is enough to raise
    // the flag.
    c.setPadding(10);
    EXPECT_EQ(c.styleInvalidations(), 1);
    EXPECT_EQ(c.paddingLeft(), 10);
    c.setPaddingTop(5);
    c.setPaddingBottom(9);
    // With top 5, right 10, bottom 9 and left 10 the sides disagree, and the shorthand getter
    // answers with the top value, 5.
    EXPECT_EQ(c.padding(), 5);
}

class Screen : public core::Canvas {
public:
    // Assigns the handler from outside the class; a screen that never gets this call has no
    // handler and so does not take part in answering the key.
    void onBack(std::function<void()> fn) { backButtonHandler = std::move(fn); }
};

TEST_F(Kit, BackKeyGoesToTheShallowestScreenWithAHandlerOnce) {
    vindel::platform::events::EventDispatcher keys;
    // The source is static and keys is local to the test, so it has to be reset to nullptr before
    // keys goes out of scope. The checks in between are EXPECTs, which do not leave the function,
    // so a failed one cannot skip that reset.
    core::Canvas::setKeySource(&keys);
    std::vector<std::string> ran;
    auto& top = stage.addChild(std::make_unique<Screen>());
    auto& holder = stage.addChild(std::make_unique<pd::DisplayObjectContainer>());
    auto& middle = holder.addChild(std::make_unique<pd::DisplayObjectContainer>());
    auto& deep = middle.addChild(std::make_unique<Screen>());  // depth 3
    top.onBack([&] { ran.push_back("top"); });
    deep.onBack([&] { ran.push_back("deep"); });
    top.addChild(std::make_unique<pd::Quad>(1, 1));  // a child added later subscribes nothing

    rt::NativeKeyboardEvent back(rt::NativeKeyboardEvent::KEY_DOWN, core::Canvas::BACK_KEY);
    keys.dispatchEvent(back);
    EXPECT_EQ(ran, (std::vector<std::string>{"top"}));
    // Preventing the default is how a screen marks the key as used; the next block relies on the
    // same flag in the other direction.
    EXPECT_TRUE(back.isDefaultPrevented());

    rt::NativeKeyboardEvent claimed(rt::NativeKeyboardEvent::KEY_DOWN, core::Canvas::BACK_KEY);
    // Priority 10 puts this listener ahead of the screens. It prevents the default first, and a
    // screen that finds the event already claimed must not run its handler, so ran stays at one
    // entry.
    auto claim = keys.addEventListener(rt::NativeKeyboardEvent::KEY_DOWN, [](auto& e) { e.preventDefault(); }, 10);
    keys.dispatchEvent(claimed);
    EXPECT_EQ(ran.size(), 1u);
    keys.removeEventListener(claim);

    // Removal hands back ownership, which keeps the same screen and its handler alive to be added
    // again below.
    auto kept = stage.removeChild(top);
    rt::NativeKeyboardEvent whileAway(rt::NativeKeyboardEvent::KEY_DOWN, core::Canvas::BACK_KEY);
    keys.dispatchEvent(whileAway);
    // After this top is the last one added, yet it answers before deep: depth 1 against depth 3
    // decides, not the order in which the screens arrived.
    stage.addChild(std::move(kept));
    rt::NativeKeyboardEvent again(rt::NativeKeyboardEvent::KEY_DOWN, core::Canvas::BACK_KEY);
    keys.dispatchEvent(again);
    EXPECT_EQ(ran, (std::vector<std::string>{"top", "deep", "top"}));  // away: deep answers; back: once
    (void)deep;
    core::Canvas::setKeySource(nullptr);
}

TEST_F(Kit, ScreenWithoutHandlerLetsTheKeyPass) {
    vindel::platform::events::EventDispatcher keys;
    core::Canvas::setKeySource(&keys);
    stage.addChild(std::make_unique<Screen>());
    rt::NativeKeyboardEvent back(rt::NativeKeyboardEvent::KEY_DOWN, core::Canvas::BACK_KEY);
    keys.dispatchEvent(back);
    // The key reached a screen on the stage but nothing handled it, so its default action has to
    // stay available to whoever sent it.
    EXPECT_FALSE(back.isDefaultPrevented());
    core::Canvas::setKeySource(nullptr);
}

// ---- Text renderers -------------------------------------------------------------------------

struct CutCase { const char* name; const char* text; std::size_t placed; const char* expected; };
// The parameter placed is the number of characters that fitted before the limit. With 10 placed in
// "ABCDEFGHIJKL", nine are kept and the tenth gives way to the dots: "ABCDEFGHI...".
class Cut : public ::testing::TestWithParam<CutCase> {};
TEST_P(Cut, KeepsTheGlyphsBeforeTheLimit) {
    EXPECT_EQ(controls::text::cutText(GetParam().text, GetParam().placed, "..."), GetParam().expected);
}
// A text that already ends in dots must come out shorter, or repeated cutting would never finish:
// "ABCDEFGHI..." with 10 placed drops from 12 characters to 9. Dots inside the text are ordinary
// characters, and with nothing placed the dots alone remain.
const CutCase kCuts[] = {
    {"EleventhGlyphPast", "ABCDEFGHIJKL", 10, "ABCDEFGHI..."},
    {"AlreadyEndsWithDots", "ABCDEFGHI...", 10, "ABCDEF..."},
    {"DotsInTheMiddleDoNotCount", "AB...CD...", 5, "AB....."},
    {"FirstGlyphPast", "ABC", 0, "..."},
    {"ShortBase", "AB", 9, "AB..."},
};
INSTANTIATE_TEST_SUITE_P(Table, Cut, ::testing::ValuesIn(kCuts), [](const auto& i) { return std::string(i.param.name); });

TEST_F(Kit, LimitXCutsUntilTheTextFitsAndAGlyphOnTheLimitIsDrawn) {
    controls::text::CustomBitmapFontTextRenderer r;
    r.setTextFormat(pd::BitmapTextFormat("sans"));
    r.setText("ABCDEFGHIJK");  // glyph 11 at x = 80
    // Ten glyphs of 8 units come before the eleventh, so it starts exactly at 80. The limit is
    // inclusive, and the text stays whole.
    r.limitX = 80;
    r.settle();
    EXPECT_EQ(r.text(), "ABCDEFGHIJK");
    // Now the eleventh glyph starts past the limit. The first cut gives "ABCDEFGHI...", whose last
    // dot would start at 88; the second gives "ABCDEF...", whose last dot starts at 64 and fits.
    r.limitX = 79;
    // limitX is set directly after a settled layout, so the renderer has to be told to lay the
    // text out again before settle().
    r.invalidate();
    r.settle();
    EXPECT_EQ(r.text(), "ABCDEF...");
    // A renderer whose limitX was never set must not cut at all, however long the text.
    controls::text::CustomBitmapFontTextRenderer unlimited;
    unlimited.setTextFormat(pd::BitmapTextFormat("sans"));
    unlimited.setText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    unlimited.settle();
    EXPECT_EQ(unlimited.text(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

TEST_F(Kit, SpacesCountAsPlacedAndACutTextMeasuresWhatIsDrawn) {
    // Spaces have no glyph; counted all the same, the cut lands at the limit, not words before it.
    // A label sizes itself from one measurement: it must see the settled cut, not the whole text.
    struct Case { const char* text; double limit; const char* expected; };
    for (auto c : {Case{"AB CD EF GH", 63, "AB C..."}, Case{"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 79, "ABCDEF..."}}) {
        controls::text::CustomBitmapFontTextRenderer r;
        r.setTextFormat(pd::BitmapTextFormat("sans"));
        r.setText(c.text);
        r.limitX = c.limit;
        // Asked before text() and without settle(), so the measurement itself has to bring the cut
        // about. A space advances 8 units like a letter: "AB C..." is 7 characters and 56 wide,
        // "ABCDEF..." is 9 and 72 wide.
        EXPECT_EQ(r.textWidth(), 8.0 * std::string(c.expected).size()) << c.text;
        EXPECT_EQ(r.text(), c.expected);
    }
}

// Opens the glyph batch of the renderer to the test, which reads colours from the finished quads
// instead of from settings.
class MultiColor : public controls::text::DropShadowMultiColorTextRenderer {
public:
    std::vector<std::uint32_t> colors() {
        // The batch is filled by the layout, so it must be settled before its entries are read.
        settle();
        std::vector<std::uint32_t> out;
        // One corner stands for the whole glyph. Spaces produce no quad, which is why "AB CD"
        // gives four colours and not five.
        for (auto& e : glyphBatch().entries()) out.push_back(e.corners[0].color);
        return out;
    }
};

struct ColorCase { const char* name; const char* text; const char* separator; std::vector<std::uint32_t> expected; };
class Colors : public Kit, public ::testing::WithParamInterface<ColorCase> {};
TEST_P(Colors, SpecialColourRunsUpToTheSeparator) {
    MultiColor r;
    // The format colour is what glyphs after the separator fall back to; specialColor covers the
    // ones before it.
    r.setTextFormat(pd::BitmapTextFormat("sans", std::nan(""), 0x00ff00));
    r.specialColor = 0xff0000;
    r.colorCharSeparator = GetParam().separator;
    r.setText(GetParam().text);
    EXPECT_EQ(r.colors(), GetParam().expected);
    // Without an outline there is one shadow quad to a glyph, whatever the glyph's colour.
    EXPECT_EQ(r.shadowBatch().numQuads(), GetParam().expected.size());
}
// These have to match the special colour and the format colour set in the test body above.
constexpr std::uint32_t S = 0xff0000, F = 0x00ff00;
// The separator search skips the first character. In ".AB.C" it therefore stops at index 3: the
// leading dot, A and B take the special colour, the second dot and C the format colour. An empty
// or absent separator leaves the whole text special.
const ColorCase kColors[] = {
    {"SpaceSeparatesTheFirstWord", "AB CD", " ", {S, S, F, F}},
    {"EmptySeparatorColoursAll", "AB CD", "", {S, S, S, S}},
    {"LeadingSeparatorIsNotTaken", ".AB.C", ".", {S, S, S, F, F}},
    {"AbsentSeparator", "ABC", "-", {S, S, S}},
};
INSTANTIATE_TEST_SUITE_P(Table, Colors, ::testing::ValuesIn(kColors), [](const auto& i) { return std::string(i.param.name); });

TEST_F(Kit, ShadowSitsAtTheOffsetBeneathEachGlyph) {
    controls::text::DropShadowTextRenderer r;
    r.setTextFormat(pd::BitmapTextFormat("sans"));
    r.dropShadowOffsetX = 0;
    r.dropShadowOffsetY = 2;
    r.dropShadowAlpha = 0.5;
    r.setText("AB");
    r.settle();
    ASSERT_EQ(r.shadowBatch().numQuads(), 2u);
    // Entry 1 is the shadow of "B", the second glyph. It starts 8 units in, and a horizontal
    // offset of 0 leaves its shadow at 8.
    auto& s = r.shadowBatch().entries()[1].corners[0];
    EXPECT_EQ(s.x, 8);
    EXPECT_EQ(s.alpha, 0.5);
}

TEST_F(Kit, AnOutlineShadowSurroundsEachGlyph) {
    controls::text::DropShadowTextRenderer r;
    r.setTextFormat(pd::BitmapTextFormat("sans"));
    r.dropShadowOutline = 1;
    r.setText("A");
    r.settle();
    // An outline of 1 puts a copy in each of the eight directions around the glyph, hence eight
    // quads for one letter.
    ASSERT_EQ(r.shadowBatch().numQuads(), 8u);
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const auto& q : r.shadowBatch().entries()) {
        minX = std::min(minX, q.corners[0].x);
        maxX = std::max(maxX, q.corners[0].x);
        minY = std::min(minY, q.corners[0].y);
        maxY = std::max(maxY, q.corners[0].y);
    }
    // This copy is moved sideways only, so its y is the y of the glyph itself and can serve as the
    // reference for the topmost copy.
    const auto& glyph = r.shadowBatch().entries()[0].corners[0];  // left of the glyph
    // Copies from one unit left to one unit right span 2, and the same holds vertically.
    EXPECT_EQ(maxX - minX, 2);
    EXPECT_EQ(maxY - minY, 2);
    EXPECT_EQ(minY, glyph.y - 1);
}

TEST_F(Kit, TabRaisesBubblingTabAndKeepsTheFocus) {
    auto made = std::make_unique<pc::TextInput>();
    // The factory is set before the input joins the stage, so the first frame builds the editor
    // that knows about Tab.
    made->setEditorFactory([] { return std::make_unique<controls::text::TextFieldTextEditorWithTab>(); });
    auto& input = stage.addChild(std::move(made));
    // A second input gives the focus somewhere to go; without it, the focus staying put would
    // prove nothing.
    auto& other = stage.addChild(std::make_unique<pc::TextInput>());
    stage.advanceTime(0.016);
    int tabs = 0;
    input.addEventListener(events::BrevioEventType::TAB, [&](auto& e) {
        ++tabs;
        EXPECT_TRUE(e.bubbles());
        // The pointer form of any_cast yields null for another type instead of throwing, so a
        // wrong payload shows up as a failed check.
        const auto* key = std::any_cast<rt::NativeKeyboardEvent>(&e.data);
        EXPECT_TRUE(key && key->keyCode == rt::Keys::TAB) << "carries the key that raised it";
    });
    input.setFocus();
    rt::NativeKeyboardEvent tab(rt::NativeKeyboardEvent::KEY_DOWN, rt::Keys::TAB);
    pc::FocusManager::forStage(stage).handleKeyDown(tab);
    EXPECT_EQ(tabs, 1);
    // The raised event has replaced the usual focus move, and the prevented default tells the
    // sender that Tab was used.
    EXPECT_TRUE(tab.isDefaultPrevented());
    EXPECT_TRUE(input.hasFocus());
    EXPECT_FALSE(other.hasFocus());
}

// ---- Collections, layouts, utilities --------------------------------------------------------

struct PageCase { const char* name; double itemW, itemH; bool square; double gap; double width, height; int expected; };
// A zero itemW in a case means no typical item is set, and the layout then has to answer 1 instead
// of dividing by an unknown size.
class PerPage : public ::testing::TestWithParam<PageCase> {};
TEST_P(PerPage, CountsTilesOfOnePage) {
    layouts::MenuTiledRowsLayout layout;
    auto& p = GetParam();
    // The layout is given a raw pointer, so the quad is owned out here, beyond the if block, and
    // lives until the count has been taken.
    std::unique_ptr<pd::Quad> item;
    if (p.itemW > 0) {
        item = std::make_unique<pd::Quad>(p.itemW, p.itemH);
        layout.setTypicalItem(item.get());
    }
    layout.horizontalGap = p.gap;
    layout.useSquareTiles = p.square;
    EXPECT_EQ(layout.getPerPageCount(p.width, p.height), p.expected);
}
// Gaps lie between tiles, not after the last: 3 x 100 + 2 x 10 = 320 fills the page, and 319
// leaves room for two. A square tile takes the longer side, 296, so a height of 300 holds one row.
// With a gap of -22 four tiles would need 4 x 296 - 3 x 22 = 1118, more than 1024.
const PageCase kPages[] = {
    {"NoTypicalItem", 0, 0, false, 0, 500, 500, 1},
    {"ThreeFillExactly", 100, 100, false, 10, 320, 100, 3},
    {"OnePixelShort", 100, 100, false, 10, 319, 100, 2},
    {"SquareTiles", 296, 147, true, 0, 1024, 300, 3},
    {"NegativeGap", 296, 100, false, -22, 1024, 100, 3},
};
INSTANTIATE_TEST_SUITE_P(Table, PerPage, ::testing::ValuesIn(kPages), [](const auto& i) { return std::string(i.param.name); });

TEST(KitCollections, DataSetterSendsResetThenChangeAndNullEmptiesInPlace) {
    auto first = std::make_shared<data::ArrayCollection>(std::vector<std::any>{1, 2});
    data::AListCollection c(first);
    EXPECT_NE(dynamic_cast<data::ArrayCollectionDataDescriptor*>(&c.dataDescriptor()), nullptr);
    std::vector<std::string> events;
    c.addEventListener(pc::ControlEvents::RESET, [&](auto&) { events.push_back("reset"); });
    c.addEventListener(pc::ControlEvents::CHANGE, [&](auto&) { events.push_back("change"); });
    // Assigning the data the collection already holds is no change and sends nothing.
    c.setData(first);
    EXPECT_TRUE(events.empty());
    // An empty any clears the array already held instead of replacing it, so the shared pointer
    // first sees length 0, and no event goes out.
    c.setData(std::any{});
    EXPECT_EQ(first->length(), 0u);
    EXPECT_TRUE(events.empty());
    // New data of another kind is accepted and wrapped; listeners hear the reset before the
    // change.
    c.setData(std::make_shared<std::vector<std::any>>(std::vector<std::any>{std::string("x")}));
    EXPECT_EQ(events, (std::vector<std::string>{"reset", "change"}));
    EXPECT_EQ(c.length(), 1u);
    data::ArrayCollectionDataDescriptor d;
    // An any holding neither kind of array is refused with an exception, not treated as an empty
    // list.
    std::any wrong = 5;
    EXPECT_THROW(d.getLength(wrong), data::IllegalOperationError);
}

TEST(KitUtilities, ClampAngleAndDistance) {
    // The limits are crossed here, with a minimum of 10 above a maximum of 1, and the maximum
    // wins. NaN passes through unclamped.
    EXPECT_EQ(math::Basic::between(5, 10, 1), 1);
    EXPECT_TRUE(std::isnan(math::Basic::between(std::nan(""), 0, 1)));
    // Angles are in degrees unless the last argument is false. A point straight along positive y
    // is at 90, and one along negative x gives 180, not -180.
    EXPECT_DOUBLE_EQ(math::Geom::angleBetweenPoints({0, 0}, {0, 1}), 90);
    EXPECT_DOUBLE_EQ(math::Geom::angleBetweenPoints({0, 0}, {0, 1}, false), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(math::Geom::angleBetweenPoints({0, 0}, {-1, 0}), 180);
    EXPECT_DOUBLE_EQ(math::Geom::distanceBetweenPoints({0, 0}, {3, 4}), 5);
}

// The virtual destructor allows deletion through the base pointer and gives the object a runtime
// type that can be told apart from its static one.
struct Pooled { int id = 0; virtual ~Pooled() = default; };
struct PooledChild : Pooled {};

TEST(KitUtilities, ObjectPoolIsLastInFirstOutPerExactClass) {
    // The pool is static and shared by the whole process, so leftovers are cleared before the test
    // and its own objects after it.
    utils::ObjectPool::empty();
    auto a = std::make_unique<Pooled>();
    a->id = 1;
    auto b = std::make_unique<Pooled>();
    b->id = 2;
    utils::ObjectPool::dispose(std::move(a));
    utils::ObjectPool::dispose(std::move(b));
    // Handed over as a Pooled pointer but filed under PooledChild. Filed under the pointer type,
    // it would be the first object returned below, with id 0.
    utils::ObjectPool::dispose(std::unique_ptr<Pooled>(std::make_unique<PooledChild>()));
    EXPECT_EQ(utils::ObjectPool::get<Pooled>(false)->id, 2);
    EXPECT_EQ(utils::ObjectPool::get<Pooled>(false)->id, 1);
    // Passing false asks for a pooled object without creating one, so an exhausted class gives
    // null.
    EXPECT_EQ(utils::ObjectPool::get<Pooled>(false), nullptr);
    EXPECT_TRUE(utils::ObjectPool::has<PooledChild>());
    EXPECT_FALSE(utils::ObjectPool::has<int>());
    utils::ObjectPool::empty();
}

// A value the selector cannot show does not compile, in the tables nor as a default.
template <class Selector, class Value>
concept TakesValue = requires(Selector& s, Value v) {
    // Both the per-state table and the default have to accept the type for the concept to hold.
    s.setValueForState(v, "down");
    s.defaultValue = v;
};
static_assert(TakesValue<skins::Scale3ImageStateValueSelector, pd::Scale3Textures>);
static_assert(!TakesValue<skins::Scale3ImageStateValueSelector, int>);
static_assert(!TakesValue<skins::Scale3ImageStateValueSelector, pd::TexturePtr>);
static_assert(!TakesValue<skins::Scale3ImageStateValueSelector, pd::Scale9Textures>);

TEST_F(Kit, Scale3SelectorReusesTheOldImage) {
    skins::Scale3ImageStateValueSelector selector;
    pd::Quad target(1, 1);
    // With neither a default nor a state value there is nothing to show, and the selector returns
    // null instead of an empty image.
    EXPECT_EQ(selector.updateValue(target, "up"), nullptr);
    pd::Scale3Textures up{assets.texture("panel"), 8, 8};
    pd::Scale3Textures down{assets.texture("red"), 4, 8};
    // "up" has no entry of its own and falls back to this default, while "down" finds its own
    // textures.
    selector.defaultValue = up;
    selector.setValueForState(down, "down");
    selector.imageProperties["alpha"] = 0.5;
    auto first = selector.updateValue(target, "up");
    auto* raw = first.get();
    // The old image is moved in and the same object comes back with new textures. That is why raw,
    // taken before the move, can still be used below.
    auto second = selector.updateValue(target, "down", std::move(first));
    EXPECT_EQ(second.get(), raw);
    EXPECT_EQ(dynamic_cast<pd::Scale3Image*>(raw)->textures().texture, assets.texture("red"));
    EXPECT_EQ(raw->width(), 16);
    EXPECT_EQ(raw->alpha(), 0.5);
}

}  // namespace

// ---- Track scroll bar -----------------------------------------------------------------------

TEST_F(Kit, TrackScrollBarIsItsTrackAndThumbOnly) {
    auto& bar = stage.addChild(std::make_unique<controls::TrackScrollBar>());
    bar.setSize(10, 200);
    // The range runs from 0 to 400 with a page of 200; the page sets both the thumb size and the
    // jump made by a press on the track.
    bar.setRange(0, 400, 200);
    stage.advanceTime(0.016);
    ASSERT_EQ(bar.numChildren(), 2u);
    EXPECT_EQ(bar.childAt(0), bar.track());
    EXPECT_EQ(bar.childAt(1), bar.thumb());
    // Bounds are taken in the bar's own coordinates, so its place on the stage plays no part.
    const auto track = bar.track()->bounds(&bar);
    EXPECT_EQ(track.y, 0);
    EXPECT_EQ(track.height, 200) << "the track spans the whole bar";
    EXPECT_EQ(bar.thumb()->y(), 0);
    // The thumb takes the page's share of the whole content: 200 / (400 + 200) of a 200 high
    // track, about 66.7.
    EXPECT_EQ(bar.thumb()->actualHeight(), 200.0 * 200 / 600);

    // The step buttons exist, hidden and 1 x 1, off the display list.
    for (auto* step : {bar.decrementButton(), bar.incrementButton()}) {
        ASSERT_NE(step, nullptr);
        EXPECT_FALSE(step->visible());
        EXPECT_EQ(step->parent(), nullptr);
        EXPECT_EQ(step->explicitWidth(), 1);
        EXPECT_EQ(step->explicitHeight(), 1);
    }

    // The bar's far end is track: a press there pages instead of stepping.
    stage.processTouch(0, pd::TouchPhase::Began, {5, 198});
    stage.processTouch(0, pd::TouchPhase::Ended, {5, 198});
    // The press at y = 198 lies below the thumb, which ends near 67, so the value moves by one
    // page from 0 to 200.
    EXPECT_EQ(bar.value(), 200);

    // A rebuild (new thumb and track factories) makes no new step buttons and adds none.
    auto* decrement = bar.decrementButton();
    // The new factory takes effect on the next frame; the button pointer saved before it shows
    // whether the rebuild replaced that button.
    bar.setThumbFactory([] { return std::make_unique<pc::Button>(); });
    stage.advanceTime(0.016);
    EXPECT_EQ(bar.decrementButton(), decrement);
    EXPECT_EQ(bar.numChildren(), 2u);
}
