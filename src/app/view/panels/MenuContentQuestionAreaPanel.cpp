/*
 * Shows the evaluation board in one of its states and turns a tap on its button into a start
 * event. setData only stores the item; the next draw picks texture, padding, button visibility and
 * label from the item and the selected module, takes the control's size from the board, and then
 * places the buttons. That order matters, because the size comes from the chosen texture and the
 * button positions from the chosen padding.
 */
#include "app/view/panels/MenuContentQuestionAreaPanel.h"

#include <numbers>

#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/TapOrigin.h"
#include "app/model/Model.h"
#include "platform/controls/ControlEvents.h"
#include "platform/ioc/Container.h"

namespace vindel::view::panels {

using business::service::vo::navigation::ConteudoVO;
using control::event::MenuEvent;
using platform::controls::Button;

void MenuContentQuestionAreaPanel::inject(platform::ioc::Container& container) {
    dispatcher = &container.dispatcher();
    model = container.find<model::Model>();
}

void MenuContentQuestionAreaPanel::setData(Item item) {
    if (item == data_) return;
    data_ = std::move(item);
    invalidate(INVALIDATION_FLAG_DATA);
}

void MenuContentQuestionAreaPanel::initialize() {
    // Added before the buttons so that it lies behind them.
    if (backgroundQuestion) board_ = &addChild(std::move(backgroundQuestion));
    auto makeButton = [this](const std::string& style) {
        auto b = std::make_unique<Button>();
        b->addStyleName(style);
        b->useHandCursor = true;
        return &addChild(std::move(b));
    };
    questionBtn_ = makeButton(BUTTON_EVALUATION);
    challengeBtn_ = makeButton(BUTTON_CHALLENGE);
    challengeBtn_->setVisible(false);
    questionSub_ = questionBtn_->on(platform::controls::ControlEvents::TRIGGERED, [this](platform::events::Event&) { onEvaluationTriggered(); });
}

void MenuContentQuestionAreaPanel::draw() {
    const bool data = isInvalid(INVALIDATION_FLAG_DATA), size = isInvalid(INVALIDATION_FLAG_SIZE);
    if (data) refreshBoard();
    // The control follows the board image, so a size set from outside is replaced by the board's
    // own here.
    if ((data || size) && board_) setSizeInternal(board_->width(), board_->height(), Invalidate::No);
    if (data || size || isInvalid(INVALIDATION_FLAG_LAYOUT)) placeButtons();
}

void MenuContentQuestionAreaPanel::refreshBoard() {
    // Without an item the board takes its blocked look, and the old label is cleared as well as
    // hidden.
    if (!data_) {
        boardType_ = TYPE_BLOCK_EVALUATION;
        topPadding_ = defaultTopPadding;
        questionBtn_->setVisible(false);
        challengeBtn_->setVisible(false);
        questionBtn_->setLabel("");
        if (board_ && board1DisabledTexture) {
            board_->setTexture(board1DisabledTexture);
            board_->readjustSize();
        }
        return;
    }
    const auto module = model ? model->selectedModule() : nullptr;
    const int type = data_->IdTipoConteudo();
    const int proficiency = module ? module->NodeProficiency : 0;
    // Blocked wins over everything else. The double board needs both a reset item and a perfect
    // module; with no selected module the proficiency counts as 0. Otherwise the item's own type
    // is kept, which shows the single board.
    if (data_->Bloqueado()) boardType_ = TYPE_BLOCK_EVALUATION;
    else if (type == ConteudoVO::CONTENT_RESET && proficiency == ConteudoVO::CONTENT_RESET_PERFECT) boardType_ = TYPE_DOUBLE_BOARD;
    else boardType_ = type;

    platform::display::TexturePtr texture = board1Texture;
    topPadding_ = defaultTopPadding;
    if (boardType_ == TYPE_BLOCK_EVALUATION) texture = board1DisabledTexture;
    else if (boardType_ == TYPE_DOUBLE_BOARD) {
        texture = board2Texture;
        topPadding_ = customTopPadding;
    }
    questionBtn_->setVisible(boardType_ != TYPE_BLOCK_EVALUATION);
    challengeBtn_->setVisible(boardType_ == TYPE_DOUBLE_BOARD);
    // When the skin gives no texture for this state, the board keeps the one it has.
    if (board_ && texture) {
        board_->setTexture(texture);
        board_->readjustSize();
    }

    // The reset label comes first, so a reset item shows it even when the module's
    // DeveAbrirAvaliacao is set. That flag in turn wins over the continue label.
    if (type == ConteudoVO::CONTENT_RESET) questionBtn_->setLabel(resetLabel);
    else if (module && module->DeveAbrirAvaliacao) questionBtn_->setLabel(beginLabel);
    else if (type == ConteudoVO::CONTENT_EVALUATION) questionBtn_->setLabel(continueLabel);
    else questionBtn_->setLabel("undefined");
}

void MenuContentQuestionAreaPanel::placeButtons() {
    // 358 degrees is a tilt of 2 degrees against the positive direction, about 6.248 radians.
    const double angle = BUTTON_ROTATION_DEGREES * std::numbers::pi / 180;
    for (Button* b : {questionBtn_, challengeBtn_}) {
        b->validate();
        // The tilt is taken off before the pivot is set and put back afterwards. With the pivot at
        // half the size, the button turns about its middle and its position names that middle.
        b->setRotation(0);
        b->setPivot(b->actualWidth() / 2, b->actualHeight() / 2);
        b->setRotation(angle);
    }
    // Half sizes are added because positions are centres. With padding 10 and a button 60 high, y
    // is 40 and the bottom 70; a gap of 5 and a challenge button 50 high then put the second
    // centre at y 100.
    questionBtn_->setPosition(questionBtn_->actualWidth() / 2, topPadding_ + questionBtn_->actualHeight() / 2);
    const double questionBottom = questionBtn_->y() + questionBtn_->actualHeight() / 2;
    challengeBtn_->setPosition(paddingLeft() + challengeBtn_->actualWidth() / 2,
                               questionBottom + boardGap + challengeBtn_->actualHeight() / 2);
}

void MenuContentQuestionAreaPanel::onEvaluationTriggered() {
    // setData changes the item at once but the button only at the next draw, so the item is
    // checked as well: a tap in between cannot start a removed evaluation.
    if (!data_ || !questionBtn_->visible()) return;
    auto* bus = dispatcher ? dispatcher : model::Model::DISPATCHER;
    if (!bus) return;
    // The button turns about its centre, so its position is its centre.
    auto prepared = std::make_shared<MenuEvent>(MenuEvent::CONTENTSELECTED, false, data_);
    prepared->extra = control::event::TapOrigin::at({questionBtn_->x(), questionBtn_->y()}, *this);
    MenuEvent start(MenuEvent::CONTENT_EVALUATION_START);
    // The selection event is not sent here but travels inside the start event. It is shared, so a
    // listener can keep it after the dispatch, when the local start event is gone.
    start.extra = prepared;
    bus->dispatchEvent(start);
}

void MenuContentQuestionAreaPanel::dispose() {
    questionSub_ = {};
    dispatcher = nullptr;
    model.reset();
    BrevioControl::dispose();
}

}  // namespace vindel::view::panels
