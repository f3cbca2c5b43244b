#pragma once
// The board on the left of the contents screen from which the module's evaluation is started,
// continued or reset: a single board with one button, a disabled board without a button for a
// blocked evaluation, or a double board with a challenge button under the first when a perfect
// module offers its reset. A tap on the evaluation button sends "menucontent_evaluation_start"
// whose extra is the prepared "menucontent_selected" (extra: the button's centre in the board).

#include <memory>
#include <string>

#include "app/brevio/core/BrevioControl.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/ioc/Injectable.h"

namespace vindel::business::service::vo::navigation {
class ConteudoVO;
}

namespace vindel::model {
class Model;
}

namespace vindel::view::panels {

class MenuContentQuestionAreaPanel : public brevio::core::BrevioControl, public platform::ioc::Injectable {
public:
    static inline const std::string BUTTON_EVALUATION = "vdl1-menu-module-button-evaluation";
    static inline const std::string BUTTON_CHALLENGE = "vdl1-menu-module-button-challenge";
    static constexpr int TYPE_DOUBLE_BOARD = -2;
    static constexpr int TYPE_BLOCK_EVALUATION = -3;
    static constexpr double BUTTON_ROTATION_DEGREES = 358;

    using Item = std::shared_ptr<business::service::vo::navigation::ConteudoVO>;

    void inject(platform::ioc::Container& container) override;
    platform::events::EventDispatcher* dispatcher = nullptr;  // the bus; Model::DISPATCHER when unset
    std::shared_ptr<model::Model> model;                      // injected; read for the selected module

    const Item& data() const { return data_; }
    // The same item changes nothing; null (a module without an evaluation) empties the board, so
    // nothing of the module shown before stays on it or can be started from it.
    void setData(Item item);

    // ---- Skin ---------------------------------------------------------------------------------
    std::unique_ptr<platform::display::Image> backgroundQuestion;  // handed to the board at initialize
    platform::display::TexturePtr board1Texture, board1DisabledTexture, board2Texture;
    std::string beginLabel, continueLabel, resetLabel;
    int defaultTopPadding = 10;
    int customTopPadding = 15;
    int boardGap = 5;

    platform::controls::Button* questionBtn() const { return questionBtn_; }
    platform::controls::Button* challengeBtn() const { return challengeBtn_; }
    platform::display::Image* board() const { return board_; }
    int boardType() const { return boardType_; }
    double currentTopPadding() const { return topPadding_; }

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void refreshBoard();
    void placeButtons();
    void onEvaluationTriggered();

    Item data_;
    platform::display::Image* board_ = nullptr;
    platform::controls::Button* questionBtn_ = nullptr;
    platform::controls::Button* challengeBtn_ = nullptr;
    platform::events::Subscription questionSub_;
    int boardType_ = 0;
    double topPadding_ = 10;
};

}  // namespace vindel::view::panels
