/*
 * Maps notification lists, a notification count and a viewed request between JSON and C++ through
 * the key tables in VINDEL_RECORD. A mapped list goes through setNotifications, which keeps the
 * optional vector and derives from it the collection that NavigationsGetter hands out. Until that
 * setter has run, the getter has only an unset collection to return.
 */
#pragma once
// Records of the notification operations (no screen sends them). NotificationCountResponseVO also
// answers the task-count call.

#include <limits>

#include "app/business/service/vo/AbstractVO.h"

namespace vindel::business::service::vo::apps::notification {

struct NotificationVO : AbstractVO {
    int NotificationId = 0;
    Text Name;
    Text Message;
    Text TeacherName;
    // NaN marks a date that was never filled in. It compares false even with itself, so a check
    // needs std::isnan; an ordinary before/after test on an unset date is simply false.
    double StartDate = std::numeric_limits<double>::quiet_NaN();  // ms
    double EndDate = std::numeric_limits<double>::quiet_NaN();    // ms
    int ObjectId = 0;
    Text ObjectCode;
    Text DisciplineCode;
    Text ObjectName;
    bool Viewed = false;

    double StartDateGetter() const { return StartDate; }
    double EndDateGetter() const { return EndDate; }

    VINDEL_RECORD(NotificationVO, AbstractVO,
        field("NotificationId", &NotificationVO::NotificationId),
        field("Name", &NotificationVO::Name),
        field("Message", &NotificationVO::Message),
        field("TeacherName", &NotificationVO::TeacherName),
        field("StartDate", &NotificationVO::StartDate),
        field("EndDate", &NotificationVO::EndDate),
        field("ObjectId", &NotificationVO::ObjectId),
        field("ObjectCode", &NotificationVO::ObjectCode),
        field("DisciplineCode", &NotificationVO::DisciplineCode),
        field("ObjectName", &NotificationVO::ObjectName),
        field("Viewed", &NotificationVO::Viewed),
        getter("StartDateGetter", &NotificationVO::StartDateGetter),
        getter("EndDateGetter", &NotificationVO::EndDateGetter))
};

class ListNotificationsResponseVO : public AbstractVO {
public:
    // The collection is built from the member, not from the parameter: after the move the optional
    // still counts as filled, but its vector has been emptied. Keep the two lines in this order so
    // that the list and its collection agree.
    void setNotifications(std::optional<std::vector<Ptr<NotificationVO>>> list) {
        _Notifications = std::move(list);
        _NotificationsArray = collectionOf(_Notifications);
    }
    // Returns a reference to the member, so a later setNotifications changes what the caller sees.
    // Copy the collection to hold on to one list.
    const Collection<Ptr<NotificationVO>>& NavigationsGetter() const { return _NotificationsArray; }

    VINDEL_RECORD(ListNotificationsResponseVO, AbstractVO,
        setter("Notifications", &ListNotificationsResponseVO::setNotifications, Required),
        getter("NavigationsGetter", &ListNotificationsResponseVO::NavigationsGetter))

private:
    std::optional<std::vector<Ptr<NotificationVO>>> _Notifications;
    Collection<Ptr<NotificationVO>> _NotificationsArray;
};

struct NotificationCountResponseVO : AbstractVO {
    int NotificationCount = 0;

    // Required makes an answer without the count fail to map, so a 0 read from a mapped answer was
    // really sent and is not the initial value.
    VINDEL_RECORD(NotificationCountResponseVO, AbstractVO,
        field("NotificationCount", &NotificationCountResponseVO::NotificationCount, Required))
};

struct NotificationUserViewedRequestVO : Record {
    int NotificationId = 0;
    Text ObjectCode;

    VINDEL_RECORD(NotificationUserViewedRequestVO, Record,
        field("NotificationId", &NotificationUserViewedRequestVO::NotificationId),
        field("ObjectCode", &NotificationUserViewedRequestVO::ObjectCode))
};

}  // namespace vindel::business::service::vo::apps::notification
