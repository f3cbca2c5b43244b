/*
 * Turns a collection of disciplines into a button group hung on a pole. commitData keeps the
 * usable records in disciplines_ and gives each button a callback holding its index there; onBoard
 * turns that index back into the record it sends. The vector and the group's items must therefore
 * be filled together and in the same order.
 */
#include "app/view/renderers/MenuDisciplineItemRenderer.h"

#include <cmath>

#include "app/control/event/MenuEvent.h"
#include "app/view/renderers/MenuDisciplineItemRendererButton.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Utf8.h"

namespace vindel::view::renderers {

namespace nav = business::service::vo::navigation;
using control::event::MenuEvent;
using platform::controls::Button;
using platform::controls::ButtonGroup;
using platform::controls::ButtonGroupItem;

// Works on code points, so an accented letter counts as one: á (E1) becomes Á (C1). The division
// sign F7 sits among the small letters and is left out; ÿ has its capital outside Latin-1, at 178.
// Other characters pass unchanged.
std::string toUpperPtBr(const std::string& utf8) {
    auto cps = platform::display::decodeUtf8(utf8);
    for (auto& c : cps) {
        if (c >= U'a' && c <= U'z') c -= 0x20;
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c -= 0x20;
        else if (c == 0xFF) c = 0x178;
    }
    return platform::display::encodeUtf8(cps);
}

// A missing skin or texture still gives a working board, just without a default skin.
std::unique_ptr<Button> MenuDisciplineItemRenderer::makeBoard(const std::optional<platform::display::Scale3Textures>& skin) const {
    auto board = std::make_unique<MenuDisciplineItemRendererButton>();
    board->addStyleName(BUTTON_NAME);
    board->useHandCursor = true;
    if (skin && skin->texture) board->setDefaultSkin(std::make_unique<platform::display::Scale3Image>(*skin));
    return board;
}

void MenuDisciplineItemRenderer::initialize() {
    if (post) {
        post->setTouchable(false);
        post_ = &addChild(std::move(post));
    }
    auto group = std::make_unique<ButtonGroup>();
    group->gap = 5;
    // Every area is a board, and there may be thousands: only the boards a frame shows are made.
    group->virtualButtons = true;
    // The factories read the board skins when a board is made, not now.
    group->setFirstButtonFactory([this] { return makeBoard(board4); });
    group->setLastButtonFactory([this] { return makeBoard(board1); });
    group->setButtonFactory([this] { return makeBoard(board2); });
    btnGroup_ = &addChild(std::move(group));
}

void MenuDisciplineItemRenderer::commitData() {
    // Null records are dropped before indexes are given out: from A, null, B the second board has
    // index 1 and sends B.
    disciplines_.clear();
    std::vector<ButtonGroupItem> items;
    using Record = business::service::vo::Ptr<nav::DisciplinaVO>;
    if (const auto& all = item())
        for (const Record& record : *all)
            if (record) disciplines_.push_back(record);
    for (std::size_t i = 0; i < disciplines_.size(); ++i)
        items.push_back({toUpperPtBr(disciplines_[i]->Nome().value_or("")), [this, i] { onBoard(i); }});
    if (btnGroup_) btnGroup_->setDataProvider(std::move(items));
}

void MenuDisciplineItemRenderer::layoutContent() {
    // A height of 768 gives 230; 600 gives 179.69, cut to 179 to stay on a whole pixel.
    const double top = std::floor(230.0 / 768.0 * actualHeight());
    if (post_) {
        auto b = post_->bounds(this);
        post_->setPosition((actualWidth() - b.width) / 2, top);
    }
    if (btnGroup_) {
        // The group's width is settled by validation and is needed for the centring.
        btnGroup_->validate();
        btnGroup_->setPosition((actualWidth() - btnGroup_->actualWidth()) / 2 - 8, top);
    }
}

void MenuDisciplineItemRenderer::onBoard(std::size_t index) {
    // The index is checked against the present list, which may differ from the one the callback
    // was made for.
    if (index >= disciplines_.size() || !dispatcher) return;
    MenuEvent event(MenuEvent::DISCIPLINESELECTED, false, disciplines_[index]);
    dispatcher->dispatchEvent(event);
}

void MenuDisciplineItemRenderer::dispose() {
    AbstractMenuItemRenderer::dispose();
    post_ = nullptr;
    btnGroup_ = nullptr;
    board1.reset();
    board2.reset();
    board4.reset();
}

}  // namespace vindel::view::renderers
