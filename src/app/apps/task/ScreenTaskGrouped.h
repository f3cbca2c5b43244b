#pragma once
// A screen for the modules of one task: a title over a list of module rows with three sort
// headers (module, score, status) that share one direction flag. Nothing in the app shows it yet:
// a caller gives it the title bar's rectangle and a collection of one task's GroupedTaskVO nodes.

#include <memory>
#include <string>

#include "app/brevio/core/BrevioControl.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/display/Geometry.h"

namespace vindel::apps::task {

class ScreenTaskGrouped : public brevio::core::BrevioControl {
public:
    static constexpr const char* LABEL_TITLE = "grouped-label-title";
    static constexpr const char* LIST_NAME = "Vindel-App-Task-Grouped-lista";
    static constexpr const char* BTN_HEADER = "Vindel-App-Task-Grouped-Btn-Id";
    static constexpr const char* BTN_MODULE = "btn-module-name";
    static constexpr const char* BTN_SCORE = "btn-score-name";
    static constexpr const char* BTN_STATUS = "btn-status-name";

    const std::shared_ptr<platform::controls::ListCollection>& dataProvider() const { return data_; }
    void setDataProvider(std::shared_ptr<platform::controls::ListCollection> data);

    bool orderType = true;
    platform::controls::Button* orderCurrentButton = nullptr;

    // Skin fields (no skin sets them; these are the defaults).
    std::unique_ptr<platform::display::DisplayObject> bgTaskTitle, bgFilter, separator1, separator2;
    platform::display::TexturePtr iconOrderAsc, iconOrderDesc;
    double area1 = 0.65, area2 = 0.175, area3 = 0.175;
    double area1Gap = 10, area2Gap = 10, area3Gap = 10;
    double titleVerticalGap = 10;
    double offsetY = -2;
    std::string orderModuleField = "module", orderScoreField = "score", orderStatusField = "status";
    platform::display::Rectangle navBarReference;

    void sortBy(platform::controls::Button& header, const std::string& key);
    static bool checkDate(const std::string& date);
    void resize();
    void layout();

    platform::controls::List* list() const { return list_; }
    platform::controls::Label* titleLabel() const { return title_; }
    platform::controls::Label* emptyLabel() const { return empty_; }
    platform::controls::Button* btnModule() const { return btnModule_; }
    platform::controls::Button* btnScore() const { return btnScore_; }
    platform::controls::Button* btnStatus() const { return btnStatus_; }

protected:
    void initialize() override;
    void draw() override;

private:
    std::shared_ptr<platform::controls::ListCollection> data_;
    platform::controls::List* list_ = nullptr;
    platform::display::DisplayObject* titleBg_ = nullptr;
    platform::controls::Label* title_ = nullptr;
    platform::controls::Label* empty_ = nullptr;
    platform::display::DisplayObject* filterBg_ = nullptr;
    platform::display::DisplayObject* sep1_ = nullptr;
    platform::display::DisplayObject* sep2_ = nullptr;
    platform::controls::Button* btnModule_ = nullptr;
    platform::controls::Button* btnScore_ = nullptr;
    platform::controls::Button* btnStatus_ = nullptr;
};

}  // namespace vindel::apps::task
