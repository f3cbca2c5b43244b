#pragma once
// The level screen: a list of level rows (nothing in the app shows it but the drill-down).
#include "app/apps/index/IndexScreen.h"
#include "platform/controls/List.h"


namespace vindel::apps::index {

class ScreenLevel : public IndexScreen {
public:
    static constexpr const char* ID_SCREEN_LEVEL = "Korvel-Vindel-AppIndex-Id-Screen-Level";
    static constexpr const char* NAME_LIST_LEVELS = "Korvel-Vindel-AppIndex-Name-List-Levels";
    static constexpr const char* NAME_LABEL_EMPTY_LIST = "Vindel-AppIndex-ScreenLevel-Name-Label-EmptyList";

    platform::controls::List* listLevels() const { return static_cast<platform::controls::List*>(list_); }

protected:
    std::unique_ptr<platform::controls::Control> createList() override;
    void commitList() override { listLevels()->setDataProvider(data_); }
    const char* emptyLabelName() const override { return NAME_LABEL_EMPTY_LIST; }
};

}  // namespace vindel::apps::index
