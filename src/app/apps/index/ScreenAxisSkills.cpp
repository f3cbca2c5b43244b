/*
 * Turns a flat collection of axes, each with child skills, into the groups of a grouped list. The
 * groups are built when the data is set, handed over in commitList, and followed in draw by
 * restoring a saved scroll position.
 */
#include "app/apps/index/ScreenAxisSkills.h"

#include "app/apps/index/AppIndexEvent.h"
#include "app/business/service/vo/apps/index/IndexRecords.h"
#include "app/base/EventPayload.h"
#include "platform/controls/ControlEvents.h"

namespace vindel::apps::index {

using business::service::vo::textOf;
using business::service::vo::apps::index::ClientIndexItemResponseVO;

void ScreenAxisSkills::setDataProvider(std::shared_ptr<platform::controls::ListCollection> data) {
    if (data == data_) return;
    formated_.clear();
    for (std::size_t i = 0; data && i < data->length(); ++i) {
        const auto axis = mediator::recordIn<ClientIndexItemResponseVO>(data->getItemAt(i));
        // An axis without children still makes a group, and groups are what entryCount counts: two
        // axes with 3 and 0 skills count as 2.
        EixoVO group{axis ? textOf(axis->ItemName) : std::string(), {}};
        if (axis && axis->ChildrenGetter())
            for (const auto& skill : *axis->ChildrenGetter()) group.children.push_back(skill);
        formated_.push_back(std::move(group));
    }
    // Called last, with the groups ready for the draw it requests; the move also leaves `data`
    // unusable here.
    IndexScreen::setDataProvider(std::move(data));
}

std::unique_ptr<platform::controls::Control> ScreenAxisSkills::createList() {
    auto list = std::make_unique<platform::controls::GroupedList>();
    list->addStyleName(NAME_LIST_AXIS_SKILLS);
    selectionSub_ = list->on(platform::controls::ControlEvents::CHANGE, [this, l = list.get()](platform::events::Event&) {
        dispatchEventWith(AppIndexEvent::CACHE_AXIS_SKILLS_SCROLLPOS_EVENT, false, l->verticalScrollPosition());
    });
    return list;
}

void ScreenAxisSkills::commitList() {
    std::vector<platform::controls::ListGroup> groups;
    for (const auto& g : formated_) {
        platform::controls::ListGroup group{g.header, {}};
        group.items.assign(g.children.begin(), g.children.end());
        groups.push_back(std::move(group));
    }
    listAxis()->setGroups(std::move(groups));
}

void ScreenAxisSkills::draw() {
    const bool dataFlag = isInvalid(INVALIDATION_FLAG_DATA);
    IndexScreen::draw();
    // The base draw has just given the list its groups. The list is validated so that it is laid
    // out before it scrolls, and the zero makes the restore happen once.
    if (dataFlag && SCROLLPOS_HELPER > 0) {
        listAxis()->validate();
        listAxis()->setVerticalScrollPosition(SCROLLPOS_HELPER);
        SCROLLPOS_HELPER = 0;
    }
}

}  // namespace vindel::apps::index
