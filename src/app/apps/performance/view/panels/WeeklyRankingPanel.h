#pragma once
// The weekly ranking board: three tabs (my class, my school, national) over one list that shows
// the selected scope's rows. The panel selects the tabs itself; pressing the selected tab keeps it.

#include <array>
#include <memory>
#include <vector>

#include "app/brevio/core/BrevioControl.h"
#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/controls/ListCollection.h"
#include "platform/events/Subscription.h"

namespace vindel::apps::performance::view::panels {

class WeeklyRankingPanel : public brevio::core::BrevioControl {
public:
    using Skin = std::unique_ptr<platform::display::DisplayObject>;
    using Provider = std::shared_ptr<const std::vector<std::shared_ptr<platform::controls::ListCollection>>>;

    static constexpr int TAB_CLASS = 0;
    static constexpr int TAB_SCHOOL = 1;
    static constexpr int TAB_NATIONAL = 2;
    static constexpr const char* TAB_CLASS_BTN_NAME = "vindel.apps.performance.view.panels.WeeklyRankingPanel.TAB_CLASS_BTN_NAME";
    static constexpr const char* TAB_SCHOOL_BTN_NAME = "vindel.apps.performance.view.panels.WeeklyRankingPanel.TAB_SCHOOL_BTN_NAME";
    static constexpr const char* TAB_NATIONAL_BTN_NAME =
        "vindel.apps.performance.view.panels.WeeklyRankingPanel.TAB_NATIONAL_BTN_NAME";
    static constexpr const char* RANKING_LIST_NAME = "vindel.apps.performance.view.panels.WeeklyRankingPanel.RANKING_LIST_NAME";

    // Skin, set by the theme before initialisation. listBackground lies under the list (the kit's
    // list has no background of its own).
    Skin background, titleImage, leafTop1, leafTop2, listBackground;
    int containerWidth = 0, containerListHeight = 0;

    const Provider& dataProvider() const { return data_; }
    void setDataProvider(Provider provider);
    int selectedTab() const { return selectedTab_; }

    platform::controls::ToggleButton* btnClassTab() const { return tabs_[0]; }
    platform::controls::ToggleButton* btnSchoolTab() const { return tabs_[1]; }
    platform::controls::ToggleButton* btnNationalTab() const { return tabs_[2]; }
    platform::controls::List* rankingList() const { return list_; }
    platform::display::DisplayObjectContainer* container() const { return container_; }

protected:
    void initialize() override;
    void draw() override;

private:
    void onTab(int index);

    Provider data_;
    int selectedTab_ = TAB_CLASS;
    platform::display::DisplayObjectContainer* container_ = nullptr;
    std::array<platform::controls::ToggleButton*, 3> tabs_{};
    std::array<platform::events::Subscription, 3> tabSubs_;
    platform::controls::List* list_ = nullptr;
    platform::display::DisplayObject *background_ = nullptr, *titleImage_ = nullptr, *leafTop1_ = nullptr,
                                     *leafTop2_ = nullptr, *listBackground_ = nullptr;
};

}  // namespace vindel::apps::performance::view::panels
