#pragma once
// A row of a teacher's list of classes: the class name, and skins chosen from the row's status
// by the two functions the report sets. Its trigger does nothing. Nothing creates one yet.

#include <any>
#include <functional>
#include <memory>

#include "platform/controls/ItemRenderer.h"

namespace vindel::apps::performance::view::render {

// What the report rows carry: a name and a status (one of the ID_ values).
struct ReportRow {
    std::string Name;
    int Status = 0;
};

class ItemRenderClasses : public platform::controls::DefaultListItemRenderer {
public:
    static constexpr int ID_INATIVO = 1;       // nothing finished
    static constexpr int ID_ANDAMENTO = 2;     // in progress
    static constexpr int ID_EXCELENTE = 3;     // excellent
    static constexpr int ID_SATISFATORIO = 4;  // satisfactory
    static constexpr int ID_ABAIXO = 5;        // below what is expected

    using SkinFunction = std::function<std::unique_ptr<platform::display::DisplayObject>(const ReportRow&)>;
    SkinFunction defaultSkinFunction, downSkinFunction;

    void setData(std::any data) override;  // the toolkit row contract is untyped: read as a ReportRow

protected:
    void draw() override;
    void trigger() override {}
};

}  // namespace vindel::apps::performance::view::render
