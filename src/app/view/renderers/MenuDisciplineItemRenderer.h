#pragma once
// The single card of the discipline screen: a signpost with one board per discipline, hanging from
// the top of its pole at 230/768 of the card's height. The top board takes board4, the bottom board
// board1, every middle board its own image of board2; a single board is a top board. A tap on a
// board raises "menudiscipline_selected" on the bus with that board's DisciplinaVO.
//
// The item is a collection (platform::controls::Array) of DisciplinaVO records; any other item
// shows the pole without boards.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/view/renderers/AbstractMenuItemRenderer.h"
#include "platform/controls/ButtonGroup.h"
#include "platform/display/ScaleTextures.h"

namespace vindel::view::renderers {

class MenuDisciplineItemRenderer
    : public MenuRecordItemRenderer<business::service::vo::Collection<business::service::vo::Ptr<business::service::vo::navigation::DisciplinaVO>>> {
public:
    static inline const std::string BUTTON_NAME = "vdl1-disciplina-buttongroup-button";

    // ---- Set by the skin before initialize --------------------------------------------------
    std::unique_ptr<platform::display::DisplayObject> post;  // the pole; added (untouchable) by initialize
    std::optional<platform::display::Scale3Textures> board1, board2, board4;  // bottom, middle, top boards

    std::string className() const override { return "MenuDisciplineItemRenderer"; }

    platform::controls::ButtonGroup* btnGroup() const { return btnGroup_; }
    platform::display::DisplayObject* postImage() const { return post_; }
    // The records of the boards, top to bottom.
    const std::vector<business::service::vo::Ptr<business::service::vo::navigation::DisciplinaVO>>& disciplines() const {
        return disciplines_;
    }

    void dispose() override;

protected:
    void initialize() override;
    void commitData() override;
    void layoutContent() override;

private:
    std::unique_ptr<platform::controls::Button> makeBoard(const std::optional<platform::display::Scale3Textures>& skin) const;
    void onBoard(std::size_t index);

    platform::display::DisplayObject* post_ = nullptr;
    platform::controls::ButtonGroup* btnGroup_ = nullptr;
    std::vector<business::service::vo::Ptr<business::service::vo::navigation::DisciplinaVO>> disciplines_;
};

// Upper case by the pt_BR rules for Latin text (accented letters included).
std::string toUpperPtBr(const std::string& utf8);

}  // namespace vindel::view::renderers
