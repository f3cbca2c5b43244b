#pragma once
// The axis/skills screen: a grouped list with one group per axis (its header) and the axis's
// skills as rows. It remembers nothing itself: a skill tap reports the list's scroll position
// (CACHE_AXIS_SKILLS_SCROLLPOS_EVENT) and the app hands it back in SCROLLPOS_HELPER.

#include <memory>
#include <string>
#include <vector>

#include "app/apps/index/IndexScreen.h"
#include "platform/controls/GroupedList.h"
#include "platform/events/Subscription.h"

namespace vindel::business::service::vo::apps::index { class ClientIndexItemResponseVO; }

namespace vindel::apps::index {

// One group of the axis/skills list.
struct EixoVO {
    std::string header;
    std::vector<std::shared_ptr<business::service::vo::apps::index::ClientIndexItemResponseVO>> children;
};

class ScreenAxisSkills : public IndexScreen {
public:
    static constexpr const char* ID_SCREEN_AXIS_SKILLS = "Korvel-Vindel-AppIndex-Id-Screen-AxisSkills";
    static constexpr const char* NAME_LIST_AXIS_SKILLS = "Korvel-Vindel-AppIndex-Name-List-Axis-Skills";
    static constexpr const char* NAME_LABEL_EMPTY_LIST = "Vindel-AppIndex-ScreenAxisSkills-Name-Label-EmptyList";

    double SCROLLPOS_HELPER = 0;  // a scroll position to restore once

    void setDataProvider(std::shared_ptr<platform::controls::ListCollection> data) override;
    const std::vector<EixoVO>& formatedData() const { return formated_; }
    platform::controls::GroupedList* listAxis() const { return static_cast<platform::controls::GroupedList*>(list_); }

protected:
    std::unique_ptr<platform::controls::Control> createList() override;
    void commitList() override;
    std::size_t entryCount() const override { return formated_.size(); }
    const char* emptyLabelName() const override { return NAME_LABEL_EMPTY_LIST; }
    void draw() override;

private:
    std::vector<EixoVO> formated_;
    platform::events::Subscription selectionSub_;
};

}  // namespace vindel::apps::index
