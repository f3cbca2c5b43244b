// A virtual button group: laid out from every item's size, but only the rows a frame shows are made.

#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "platform/controls/Button.h"
#include "platform/controls/ButtonGroup.h"
#include "platform/render/Renderer.h"

using namespace vindel::controls_test;

namespace {

// Builds the same column of 500 items with or without virtual buttons, so that the fully made
// group can serve as the reference for the virtual one.
class VirtualButtonGroup : public ControlsFixture {
protected:
    // Top, middle and bottom buttons of other heights; one long label far down the column.
    pc::ButtonGroup& column(bool virtualButtons, std::vector<int>* taps) {
        auto group = std::make_unique<pc::ButtonGroup>();
        group->virtualButtons = virtualButtons;
        group->gap = 5;
        // A factory of factories: the outer call fixes height and colour, and the group calls the
        // inner one for each button it makes. Both capture the fixture for its quad and sans
        // helpers, so the group must not outlive it.
        auto factory = [this](double h, std::uint32_t color) {
            return [this, h, color] {
                auto b = std::make_unique<pc::Button>();
                b->setDefaultSkin(quad(60, h, color));
                b->setDefaultLabelFormat(sans());
                b->paddingLeft = b->paddingRight = 6;
                return b;
            };
        };
        group->setFirstButtonFactory(factory(30, 0x336699));
        group->setButtonFactory(factory(18, 0x996633));
        group->setLastButtonFactory(factory(24, 0x339966));
        std::vector<pc::ButtonGroupItem> items;
        // Item 400 has the widest label and lies far below the stage: at the skins' heights it
        // starts 30 + 5 + 399 × 23 = 9212 pixels down the column. A width taken only from the rows
        // made would therefore come out too small. A null taps pointer makes the items ignore
        // taps.
        for (int i = 0; i < kItems; ++i)
            items.push_back({i == 400 ? "a label far wider than any other" : "item " + std::to_string(i),
                             [taps, i] { if (taps) taps->push_back(i); }});
        group->setDataProvider(std::move(items));
        group->setPosition(20, 10);
        return stage.addChild(std::move(group));
    }
    // Renders one frame off screen and copies its pixels before endFrame closes it. The stage is
    // invalidated first so that the frame is drawn even when nothing has changed.
    vindel::platform::render::Bitmap draw() {
        stage.invalidate();
        stage.renderFrame(*renderer, pd::Stage::Present::No);
        auto px = renderer->readPixels();
        renderer->endFrame();
        return px;
    }
    static constexpr int kItems = 500;
    std::unique_ptr<vindel::platform::render::Renderer> renderer = vindel::platform::render::Renderer::createHeadless(320, 240);
};

TEST_F(VirtualButtonGroup, MakesTheShownRowsWhereAWholeGroupHasThemAndDrawsTheSamePixels) {
    ASSERT_NE(renderer, nullptr);
    std::vector<int> taps;
    // Both groups sit at the same position, so their rows can be compared coordinate by coordinate
    // and their pictures pixel by pixel.
    auto& whole = column(false, nullptr);
    auto& shown = column(true, &taps);
    frame();
    ASSERT_EQ(whole.buttons().size(), std::size_t(kItems));
    EXPECT_DOUBLE_EQ(shown.actualWidth(), whole.actualWidth()) << "the widest board is measured, not made";
    EXPECT_DOUBLE_EQ(shown.actualHeight(), whole.actualHeight());

    // Takes the whole group's rows as the truth: a row touching the stage vertically must be made
    // in the virtual group, and any made row must match its twin. A failing ASSERT here leaves
    // only the lambda, not the test.
    auto expectRowsOnStageMade = [&] {
        std::size_t onStage = 0;
        for (std::size_t i = 0; i < whole.buttons().size(); ++i) {
            const auto* w = whole.buttons()[i];
            const auto b = w->bounds(nullptr);
            auto* made = shown.buttonAt(i);
            if (b.bottom() >= 0 && b.y <= stage.stageHeight()) {
                ++onStage;
                ASSERT_NE(made, nullptr) << "row " << i << " is on the stage";
            }
            if (!made) continue;
            EXPECT_DOUBLE_EQ(made->x(), w->x()) << i;
            EXPECT_DOUBLE_EQ(made->y(), w->y()) << i;
            EXPECT_DOUBLE_EQ(made->actualWidth(), w->actualWidth()) << i;
            EXPECT_EQ(made->label(), w->label()) << i;
        }
        // Without this upper bound a group that simply made all 500 buttons would pass the checks
        // above.
        EXPECT_LE(shown.buttons().size(), onStage + 2) << "one row to spare either side, no more";
    };
    expectRowsOnStageMade();

    // The same pixels either way, each drawn alone.
    shown.setVisible(false);
    // Only the whole group is visible here, so this picture is the reference for the virtual
    // group's.
    const auto expected = draw();
    shown.setVisible(true);
    whole.setVisible(false);
    const auto drawn = draw();
    long long differ = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) differ += drawn.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(differ, 0);

    // Shrunk, the stage shows more rows: the next frame makes them, and they draw as before.
    whole.setScale(0.3);
    // At 0.3 the 23 pixels from one middle row to the next shrink to 6.9, so more than three times
    // as many rows fit on the stage.
    shown.setScale(0.3);
    // Rows are made as a frame is rendered, so this draw has to come before the check; its pixels
    // are not needed.
    draw();
    expectRowsOnStageMade();
    whole.setVisible(true);
    shown.setVisible(false);
    const auto expectedSmall = draw();
    shown.setVisible(true);
    whole.setVisible(false);
    const auto drawnSmall = draw();
    differ = 0;
    for (int y = 0; y < drawnSmall.height(); ++y)
        for (int x = 0; x < drawnSmall.width(); ++x) differ += drawnSmall.pixel(x, y) != expectedSmall.pixel(x, y);
    EXPECT_EQ(differ, 0);

    // A made row answers for its own item.
    auto* row = shown.buttonAt(7);
    ASSERT_NE(row, nullptr);
    // Taken after the scaling, so the touch lands in the middle of the shrunken row. The whole
    // group is hidden by now and cannot take the touch in its place.
    const auto b = row->bounds(nullptr);
    press(b.x + b.width / 2, b.y + b.height / 2);
    release(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_EQ(taps, std::vector<int>{7});
}

}  // namespace
