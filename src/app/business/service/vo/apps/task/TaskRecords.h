#pragma once
// Records of the task operations. Dates are milliseconds since 1 January 1970; a date the server
// did not send is NaN.

#include <limits>

#include "app/business/service/vo/AbstractVO.h"

namespace vindel::business::service::vo::apps::task {

inline constexpr double kNoDate = std::numeric_limits<double>::quiet_NaN();

// One module of a task.
struct GroupedTaskVO : AbstractVO {
    int HomeworkTypeId = 0;     // the task's type, copied from the task by the list answer
    int NotificationId = 0;
    int NodeId = 0;
    Text Name;
    double Accomplishment = 0;  // the module's score
    Text Code;
    Text DisciplineCode;
    bool Viewed = false;
    bool Completed = false;
    Text Base64;                // opaque parameter text for opening the module
    int LevelModule = 0;        // below 3: an evaluation in the external viewer app
    bool Expired = false;
    bool isLate = false;        // client flags, set by the task list
    bool noAttempts = false;
    bool isEvaluation = false;

    VINDEL_RECORD(GroupedTaskVO, AbstractVO,
        field("HomeworkTypeId", &GroupedTaskVO::HomeworkTypeId),
        field("NotificationId", &GroupedTaskVO::NotificationId),
        field("NodeId", &GroupedTaskVO::NodeId),
        field("Name", &GroupedTaskVO::Name),
        field("Accomplishment", &GroupedTaskVO::Accomplishment),
        field("Code", &GroupedTaskVO::Code),
        field("DisciplineCode", &GroupedTaskVO::DisciplineCode),
        field("Viewed", &GroupedTaskVO::Viewed),
        field("Completed", &GroupedTaskVO::Completed),
        field("Base64", &GroupedTaskVO::Base64),
        field("LevelModule", &GroupedTaskVO::LevelModule),
        field("Expired", &GroupedTaskVO::Expired),
        field("isLate", &GroupedTaskVO::isLate),
        field("noAttempts", &GroupedTaskVO::noAttempts),
        field("isEvaluation", &GroupedTaskVO::isEvaluation))
};

// One task set by a teacher; `Nodes` (write-only) keeps its modules behind GetNodes: none for null.
class TaskVO : public AbstractVO {
public:
    static constexpr int TASK_TYPE_TASK = 1;
    static constexpr int TASK_TYPE_EVALUATION = 2;
    static constexpr int TASK_TYPE_PRACTICE = 3;
    static constexpr int TASK_TYPE_DIAGNOSTIC = 4;
    static constexpr int TASK_TYPE_REQUIRED_DIAGNOSTIC = 7;
    static constexpr int TASK_TYPE_REINFORCE = 8;

    int NotificationId = 0;
    int TaskId = 0;
    int HomeworkTypeId = 0;
    Text Name;
    Text Message;
    Text TeacherName;
    double StartDate = kNoDate;
    double EndDate = kNoDate;
    double NowDate = kNoDate;
    int Retries = 0;       // attempts allowed
    int FinishedNum = 0;   // attempts made
    int StatusType = 0;
    int ObjectId = 0;
    Text ObjectCode;
    Text DisciplineCode;   // "MAT" and "LPT" pick the colours
    Text ObjectName;
    bool Viewed = false;
    bool Completed = false;
    bool Expired = false;

    double Accomplishment() const { return accomplishment_; }
    void setAccomplishment(double value) { accomplishment_ = value; }

    void setNodes(std::optional<std::vector<Ptr<GroupedTaskVO>>> nodes) {
        _NodesArray = nodes ? std::make_shared<std::vector<Ptr<GroupedTaskVO>>>(std::move(*nodes)) : nullptr;
    }
    const Collection<Ptr<GroupedTaskVO>>& GetNodes() const { return _NodesArray; }

    // StartDate / EndDate plus offsetMs, as milliseconds since 1970.
    double StartDateGetter(double offsetMs = 0) const { return StartDate + offsetMs; }
    double EndDateGetter(double offsetMs = 0) const { return EndDate + offsetMs; }

    VINDEL_RECORD(TaskVO, AbstractVO,
        field("NotificationId", &TaskVO::NotificationId),
        field("TaskId", &TaskVO::TaskId),
        field("HomeworkTypeId", &TaskVO::HomeworkTypeId),
        field("Name", &TaskVO::Name),
        field("Message", &TaskVO::Message),
        field("TeacherName", &TaskVO::TeacherName),
        field("StartDate", &TaskVO::StartDate),
        field("EndDate", &TaskVO::EndDate),
        field("NowDate", &TaskVO::NowDate),
        field("Retries", &TaskVO::Retries),
        field("FinishedNum", &TaskVO::FinishedNum),
        field("StatusType", &TaskVO::StatusType),
        field("ObjectId", &TaskVO::ObjectId),
        field("ObjectCode", &TaskVO::ObjectCode),
        field("DisciplineCode", &TaskVO::DisciplineCode),
        field("ObjectName", &TaskVO::ObjectName),
        field("Viewed", &TaskVO::Viewed),
        field("Completed", &TaskVO::Completed),
        field("Expired", &TaskVO::Expired),
        property("Accomplishment", &TaskVO::Accomplishment, &TaskVO::setAccomplishment),
        setter("Nodes", &TaskVO::setNodes),
        getter("GetNodes", &TaskVO::GetNodes))

private:
    double accomplishment_ = 0;  // a sort key: 0 rather than NaN when not sent
    Collection<Ptr<GroupedTaskVO>> _NodesArray;
};

struct ListTasksRequestVO : AbstractVO {
    int history = 0;               // the task app always sends 1
    double StartDate = kNoDate;    // start of the search range (ms)
    double DeliveryDate = kNoDate; // end of the search range (ms)

    void StartDateObject(double valueMs) { StartDate = valueMs; }
    void DeliveryDateObject(double valueMs) { DeliveryDate = valueMs; }

    VINDEL_RECORD(ListTasksRequestVO, AbstractVO,
        field("history", &ListTasksRequestVO::history),
        field("StartDate", &ListTasksRequestVO::StartDate),
        field("DeliveryDate", &ListTasksRequestVO::DeliveryDate))
};

// The task list. Setting `Tasks` copies each task's type onto its modules, in answer order; the
// tasks arrive fully mapped (modules included) before the setter runs.
class ListTasksResponseVO : public AbstractVO {
public:
    double DateTimeNow = kNoDate;  // the server's current date; NaN when missing

    void setTasks(std::optional<std::vector<Ptr<TaskVO>>> tasks) {
        auto collection = std::make_shared<std::vector<Ptr<TaskVO>>>();
        if (tasks) {
            for (const auto& t : *tasks)
                if (t && t->GetNodes())
                    for (const auto& node : *t->GetNodes())
                        if (node) node->HomeworkTypeId = t->HomeworkTypeId;
            *collection = std::move(*tasks);
        }
        _Tasks = std::move(collection);
    }
    const Collection<Ptr<TaskVO>>& NavigationsGetter() const { return _Tasks; }

    VINDEL_RECORD(ListTasksResponseVO, AbstractVO,
        field("DateTimeNow", &ListTasksResponseVO::DateTimeNow),
        setter("Tasks", &ListTasksResponseVO::setTasks, Required),
        getter("NavigationsGetter", &ListTasksResponseVO::NavigationsGetter))

private:
    Collection<Ptr<TaskVO>> _Tasks;
};

struct TaskUserViewedRequestVO : Record {
    int NotificationId = 0;  // the task's id
    Text ObjectCode;

    VINDEL_RECORD(TaskUserViewedRequestVO, Record,
        field("NotificationId", &TaskUserViewedRequestVO::NotificationId),
        field("ObjectCode", &TaskUserViewedRequestVO::ObjectCode))
};

}  // namespace vindel::business::service::vo::apps::task
