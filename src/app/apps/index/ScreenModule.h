#pragma once
// The module screen and, as a second instance, the module search screen: a list of module rows.

#include "app/apps/index/IndexScreen.h"
#include "platform/controls/List.h"

namespace vindel::apps::index {

class ScreenModule : public IndexScreen {
public:
    static constexpr const char* ID_SCREEN_MODULE = "Korvel-Vindel-AppIndex-Id-Screen-Module";
    static constexpr const char* ID_SCREEN_SEARCH_MODULE = "Korvel-Vindel-AppIndex-Id-Screen-Search-Module";
    static constexpr const char* NAME_LIST_MODULE = "Korvel-Vindel-AppIndex-Name-List-Module";
    static constexpr const char* NAME_LABEL_EMPTY_LIST = "Vindel-AppIndex-ScreenModule-Name-Label-EmptyList";

    platform::controls::List* listModules() const { return static_cast<platform::controls::List*>(list_); }

protected:
    std::unique_ptr<platform::controls::Control> createList() override;
    void commitList() override { listModules()->setDataProvider(data_); }
    const char* emptyLabelName() const override { return NAME_LABEL_EMPTY_LIST; }
};

}  // namespace vindel::apps::index
