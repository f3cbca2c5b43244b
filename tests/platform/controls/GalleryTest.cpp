// Every control on one stage, drawn headless into a PNG for a person to look at.
#include <filesystem>

#include "ControlsFixture.h"
#include "platform/controls/Button.h"
#include "platform/controls/ButtonGroup.h"
#include "platform/controls/Callout.h"
#include "platform/controls/GroupedList.h"
#include "platform/controls/Header.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/PageIndicator.h"
#include "platform/controls/PopUpManager.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Scale9Image.h"
#include "platform/render/Renderer.h"

using namespace vindel::controls_test;

namespace {

// Adds nothing to the fixture; it gives the test its suite name.
class Gallery : public ControlsFixture {};

// Builds the controls one after another with skins and formats set by hand, since no watcher is
// there to style them, then steps one frame and writes the stage to a PNG. The automatic checks
// are few: the file has a plausible size, one list row sits where it should and the button
// measured itself. Whether the picture looks right is left to the person opening it.
TEST_F(Gallery, EveryControlOnOneStage) {
    // Makes a new image on each call, because a display object can have just one parent; the
    // texture comes from the test atlas, so the fixture must have loaded it.
    auto panel = [this] { return std::make_unique<pd::Scale9Image>(pd::Scale9Textures{assets.texture("panel"), {8, 8, 8, 8}}); };
    auto& header = stage.addChild(std::make_unique<pc::Header>());
    header.setTitle("Gallery");
    header.titleFormat = sans();
    header.setBackgroundSkin(quad(10, 10, 0x3366aa));
    // An explicit size wins over the measured one, so the header is 320 by 24 although its skin
    // was made 10 by 10.
    header.setSize(320, 24);

    auto& button = stage.addChild(std::make_unique<pc::Button>());
    button.setLabel("Button");
    button.setDefaultLabelFormat(sans(0x000000));
    button.setDefaultSkin(panel());
    // The button gets no explicit size, so its width is measured; the last check of the test
    // relies on that.
    button.setPadding(10);
    button.setPosition(10, 34);

    auto& check = stage.addChild(std::make_unique<pc::CheckBox>());
    check.setLabel("Check");
    check.setDefaultLabelFormat(sans());
    check.setDefaultIcon(quad(12, 12, 0x888888));
    // The key joins the button state and the selection, so the green icon stands for a selected
    // check box that is not being pressed, which is how this one is drawn.
    check.setIconForState("upAndSelected", quad(12, 12, 0x33cc33));
    check.setSelected(true);
    check.setPosition(120, 40);

    auto& label = stage.addChild(std::make_unique<pc::Label>());
    label.setText("A label that wraps over lines");
    label.setTextFormat(sans(0xffff00));
    label.setWordWrap(true);
    // Wrapping needs a width to break at; without one the text would have no limit to wrap
    // against.
    label.setWidth(100);
    label.setPosition(210, 34);

    auto& input = stage.addChild(std::make_unique<pc::TextInput>());
    input.setPrompt("Prompt");
    input.promptFormat = sans(0x999999);
    input.textFormat = sans(0x000000);
    input.setBackgroundSkin(quad(10, 10, 0xffffff));
    input.setSize(120, 20);
    input.setPosition(10, 80);

    auto data = std::make_shared<pc::Array>();
    // Fifty rows of 18 px make 900 px of content in a list 90 px high, so five rows fit and the
    // rest has to be scrolled to.
    for (int i = 0; i < 50; ++i) data->push_back(std::string("Row") + std::to_string(i));
    auto& list = stage.addChild(std::make_unique<pc::List>());
    list.setDataProvider(std::make_shared<pc::ListCollection>(data));
    // Called for each row the list creates, so every row gets a skin of its own. The skin's height
    // of 18 sets the row height that the position check below counts on.
    list.setItemRendererFactory([this] {
        auto row = std::make_unique<pc::DefaultListItemRenderer>();
        row->setDefaultSkin(quad(10, 18, 0x444444));
        row->setDefaultLabelFormat(sans());
        row->paddingLeft = 4;
        return row;
    });
    list.floatingScrollBars = false;
    list.setSize(120, 90);
    list.setPosition(10, 110);
    list.setSelectedIndex(1);

    auto& grouped = stage.addChild(std::make_unique<pc::GroupedList>());
    grouped.setGroups({{"Group A", {std::string("one"), std::string("two")}}, {"Group B", {std::string("three")}}});
    grouped.headerFormat = sans(0x66ccff);
    grouped.setSize(80, 90);
    grouped.setPosition(140, 110);

    auto& group = stage.addChild(std::make_unique<pc::ButtonGroup>());
    group.setDataProvider({{"One", {}}, {"Two", {}}});
    group.setButtonFactory([this] {
        auto b = std::make_unique<pc::Button>();
        b->setDefaultSkin(quad(60, 18, 0x996633));
        b->setDefaultLabelFormat(sans());
        return b;
    });
    group.gap = 4;
    group.setPosition(230, 110);

    auto& pages = stage.addChild(std::make_unique<pc::PageIndicator>());
    pages.setPageCount(4);
    pages.setSelectedIndex(1);
    pages.setPosition(230, 170);

    auto& bar = stage.addChild(std::make_unique<pc::TrackScrollBar>());
    bar.direction = pd::Direction::Horizontal;
    bar.setRange(0, 100, 25);
    bar.setValue(40);
    bar.setSize(80, 12);
    bar.setPosition(230, 190);

    auto& nav = stage.addChild(std::make_unique<pc::ScreenNavigator>());
    // The first entry is the factory that makes the screen's content; the empty ones leave the
    // screen without event mappings or other options.
    nav.addScreen("s", {[this] { return quad(60, 20, 0xaa33aa); }, {}, {}, {}});
    nav.setSize(60, 20);
    nav.setPosition(10, 210);
    nav.showScreen("s");

    auto& origin = stage.addChild(quad(10, 10, 0xffffff));
    origin.setPosition(150, 205);
    // The origin sits near the bottom of the stage, at y 205 of 240, so the callout is asked to
    // open upwards and its arrow belongs on the bottom edge.
    auto& callout = pc::Callout::show(quad(50, 16, 0x226622), origin, pc::Callout::Up, pc::Modal::No);
    callout.setArrowSkin(pc::ArrowPosition::Bottom, std::shared_ptr<pd::DisplayObject>(quad(8, 5, 0x226622)));
    callout.paddingTop = callout.paddingBottom = callout.paddingLeft = callout.paddingRight = 3;
    callout.setBackgroundSkin(quad(10, 10, 0x33aa33));
    // The paddings are assigned directly and not through a setter, so the callout is marked by
    // hand to be drawn again with them.
    callout.invalidate();

    // Brings the controls up to date before the snapshot; the position and width checks below read
    // the result of this frame too.
    frame();
    auto renderer = vindel::platform::render::Renderer::createHeadless(320, 240);
    ASSERT_NE(renderer, nullptr);
    auto file = vindel::testsupport::testOutputDir("controls") / "gallery.png";
    ASSERT_TRUE(stage.snapshot(*renderer, file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    // Row 1 follows one row of 18 px, so it starts at 1 * 18 = 18 in the list's content.
    EXPECT_EQ(list.rowForIndex(1)->y(), 18);
    // Padding gives 20 of the width, 10 on each side; more than 40 shows that the content was
    // measured as well.
    EXPECT_GT(button.actualWidth(), 40);
}

}  // namespace
