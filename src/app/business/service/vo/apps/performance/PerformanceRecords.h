/*
 * Holds the answers of the performance reports: flat score rows, lists of strong and weak points,
 * a recursive detailed report, and a teacher's classes with their pupils. The detailed report
 * starts at PerformanceDetailedVO and descends through Childrens, where a node can also carry an
 * evaluation. The teacher's answer runs from classes to pupils, and its setters build the shared
 * collections that the getters return. The figures are stored as received; no code here computes
 * or checks them.
 */
#pragma once
// Answers of the performance reports (nothing sends their requests).

#include <nlohmann/json.hpp>

#include "app/business/service/vo/apps/monitoring/MonitoringRecords.h"

namespace vindel::business::service::vo::apps::performance {

struct PerformanceResponseVO : Record {
    Text Class;
    int ClassScore = 0;
    Text Student;
    Text Name;
    Text Screen;
    Text School;
    // Rankings come in pairs, an Overall and a Student figure for each of class, school and
    // nation. All start at 0 and none is Required, so a 0 may just mean that the key was absent.
    int OverallClassRanking = 0;
    int StudentClassRanking = 0;
    int OverallSchoolRanking = 0;
    int StudentSchoolRanking = 0;
    int OverallNationalRanking = 0;
    int StudentNationalRanking = 0;
    int SchoolScore = 0;
    int StudentScore = 0;
    int NationalScore = 0;
    int OverallScore = 0;

    VINDEL_RECORD(PerformanceResponseVO, Record,
        field("Class", &PerformanceResponseVO::Class),
        field("ClassScore", &PerformanceResponseVO::ClassScore),
        field("Student", &PerformanceResponseVO::Student),
        field("Name", &PerformanceResponseVO::Name),
        field("Screen", &PerformanceResponseVO::Screen),
        field("School", &PerformanceResponseVO::School),
        field("OverallClassRanking", &PerformanceResponseVO::OverallClassRanking),
        field("StudentClassRanking", &PerformanceResponseVO::StudentClassRanking),
        field("OverallSchoolRanking", &PerformanceResponseVO::OverallSchoolRanking),
        field("StudentSchoolRanking", &PerformanceResponseVO::StudentSchoolRanking),
        field("OverallNationalRanking", &PerformanceResponseVO::OverallNationalRanking),
        field("StudentNationalRanking", &PerformanceResponseVO::StudentNationalRanking),
        field("SchoolScore", &PerformanceResponseVO::SchoolScore),
        field("StudentScore", &PerformanceResponseVO::StudentScore),
        field("NationalScore", &PerformanceResponseVO::NationalScore),
        field("OverallScore", &PerformanceResponseVO::OverallScore))
};

// The points stay raw JSON because no record type describes them. Check an entry's type before
// reading it: nlohmann::json throws a type_error when a value is converted to a type that does not
// match. The list itself must be present in the answer.
struct PerformanceStrongVO : Record {
    std::vector<nlohmann::json> StrongPoints;

    VINDEL_RECORD(PerformanceStrongVO, Record, list("StrongPoints", &PerformanceStrongVO::StrongPoints, Required))
};

// Same shape as PerformanceStrongVO but under its own key, so the two answers cannot be mapped
// with one record.
struct PerformanceWeakVO : Record {
    std::vector<nlohmann::json> WeakPoints;

    VINDEL_RECORD(PerformanceWeakVO, Record, list("WeakPoints", &PerformanceWeakVO::WeakPoints, Required))
};

// An answer without IntLevel fails to map.
struct EvaluationPerformanceVO : Record {
    int Id = 0;
    Text Name;
    int Status = 0;
    Text Student;
    int Score = 0;
    // The one Required key of this record: a 0 here was sent, while a 0 in Id, Status or Score may
    // be the initial value.
    int IntLevel = 0;
    // Not Required, so an evaluation without graphic items still maps and leaves this vector
    // empty.
    std::vector<Ptr<monitoring::GraphicItemData>> Evaluation;

    VINDEL_RECORD(EvaluationPerformanceVO, Record,
        field("Id", &EvaluationPerformanceVO::Id),
        field("Name", &EvaluationPerformanceVO::Name),
        field("Status", &EvaluationPerformanceVO::Status),
        field("Student", &EvaluationPerformanceVO::Student),
        field("Score", &EvaluationPerformanceVO::Score),
        field("IntLevel", &EvaluationPerformanceVO::IntLevel, Required),
        list("Evaluation", &EvaluationPerformanceVO::Evaluation))
};

// One node of the detailed report's tree.
struct PerformanceChildrenVO : Record {
    int Id = 0;
    Text Name;
    Text Screen;
    int Status = 0;
    Text Student;
    Text School;
    Text Class;
    int NationalMidpoint = 0;
    int SchoolMidpoint = 0;
    int ClassMidpoint = 0;
    int StudentMidpoint = 0;
    // Percentages and amounts are independent fields. Nothing enforces that MainAmount plus
    // ReinforceAmount equals TotalAmount, so a reader that relies on such a sum has to check it.
    int MainPerc = 0;
    int ReinforcePerc = 0;
    int OverallPercSuccess = 0;
    int ReinforceAmount = 0;
    int MainAmount = 0;
    int TotalAmount = 0;
    // The type can contain itself because the children are held through Ptr. An empty vector ends
    // the branch, which is what stops a recursive walk; the depth is not limited here.
    std::vector<Ptr<PerformanceChildrenVO>> Childrens;
    // Stays null on a node whose answer carries no evaluation, so test it before use.
    Ptr<EvaluationPerformanceVO> Evaluation;

    VINDEL_RECORD(PerformanceChildrenVO, Record,
        field("Id", &PerformanceChildrenVO::Id),
        field("Name", &PerformanceChildrenVO::Name),
        field("Screen", &PerformanceChildrenVO::Screen),
        field("Status", &PerformanceChildrenVO::Status),
        field("Student", &PerformanceChildrenVO::Student),
        field("School", &PerformanceChildrenVO::School),
        field("Class", &PerformanceChildrenVO::Class),
        field("NationalMidpoint", &PerformanceChildrenVO::NationalMidpoint),
        field("SchoolMidpoint", &PerformanceChildrenVO::SchoolMidpoint),
        field("ClassMidpoint", &PerformanceChildrenVO::ClassMidpoint),
        field("StudentMidpoint", &PerformanceChildrenVO::StudentMidpoint),
        field("MainPerc", &PerformanceChildrenVO::MainPerc),
        field("ReinforcePerc", &PerformanceChildrenVO::ReinforcePerc),
        field("OverallPercSuccess", &PerformanceChildrenVO::OverallPercSuccess),
        field("ReinforceAmount", &PerformanceChildrenVO::ReinforceAmount),
        field("MainAmount", &PerformanceChildrenVO::MainAmount),
        field("TotalAmount", &PerformanceChildrenVO::TotalAmount),
        list("Childrens", &PerformanceChildrenVO::Childrens),
        field("Evaluation", &PerformanceChildrenVO::Evaluation))
};

// Root of the detailed report. It repeats most of a node's figures but has no Id, midpoints or
// Evaluation, so code that walks the tree must treat the root separately and start the recursion
// at its Childrens.
struct PerformanceDetailedVO : Record {
    int Status = 0;
    Text Screen;
    Text Name;
    Text School;
    Text Class;
    Text Student;
    int MainPerc = 0;
    int ReinforcePerc = 0;
    int OverallPercSuccess = 0;
    int MainAmount = 0;
    int ReinforceAmount = 0;
    int TotalAmount = 0;
    std::vector<Ptr<PerformanceChildrenVO>> Childrens;

    VINDEL_RECORD(PerformanceDetailedVO, Record,
        field("Status", &PerformanceDetailedVO::Status),
        field("Screen", &PerformanceDetailedVO::Screen),
        field("Name", &PerformanceDetailedVO::Name),
        field("School", &PerformanceDetailedVO::School),
        field("Class", &PerformanceDetailedVO::Class),
        field("Student", &PerformanceDetailedVO::Student),
        field("MainPerc", &PerformanceDetailedVO::MainPerc),
        field("ReinforcePerc", &PerformanceDetailedVO::ReinforcePerc),
        field("OverallPercSuccess", &PerformanceDetailedVO::OverallPercSuccess),
        field("MainAmount", &PerformanceDetailedVO::MainAmount),
        field("ReinforceAmount", &PerformanceDetailedVO::ReinforceAmount),
        field("TotalAmount", &PerformanceDetailedVO::TotalAmount),
        list("Childrens", &PerformanceDetailedVO::Childrens))
};

// A pupil in a class's performance list (not the monitoring StudentVO).
struct StudentVO : Record {
    int ClassId = 0;
    int StudentId = 0;
    Text Name;
    int Status = 0;

    VINDEL_RECORD(StudentVO, Record,
        field("ClassId", &StudentVO::ClassId),
        field("StudentId", &StudentVO::StudentId),
        field("Name", &StudentVO::Name),
        field("Status", &StudentVO::Status))
};

// `_Students` is a public key of its own: it fills the vector without building the collection.
class ClassPerformanceVO : public Record {
public:
    using Items = std::optional<std::vector<Ptr<StudentVO>>>;

    int Id = 0;
    Text Name;
    int Status = 0;
    // A plain vector cannot tell a null list from an empty one; both end up here with no elements.
    std::vector<Ptr<StudentVO>> _Students;

    // Fills both views of the list from one value. With three pupils sent under `Students`, the
    // vector and the collection each hold three entries. A null list clears the vector, so pupils
    // from an earlier call do not linger.
    void setStudents(Items value) {
        // Copies instead of moving, because the next line still reads value; a move here would
        // leave the collection without its pupils.
        _Students = value ? *value : std::vector<Ptr<StudentVO>>{};
        _StudentsArray = collectionOf(value);
    }
    // Unset until setStudents has run. An answer that used only the `_Students` key has pupils in
    // the vector and nothing here, so test the collection before looping.
    const Collection<Ptr<StudentVO>>& StudentsArray() const { return _StudentsArray; }

    VINDEL_RECORD(ClassPerformanceVO, Record,
        field("Id", &ClassPerformanceVO::Id),
        field("Name", &ClassPerformanceVO::Name),
        field("Status", &ClassPerformanceVO::Status),
        list("_Students", &ClassPerformanceVO::_Students),
        setter("Students", &ClassPerformanceVO::setStudents),
        getter("StudentsArray", &ClassPerformanceVO::StudentsArray))

protected:
    Collection<Ptr<StudentVO>> _StudentsArray;
};

// Top of the teacher's report: each entry of Classes is a ClassPerformanceVO that holds its own
// pupils. Classes is Required, so an answer lacking it fails instead of passing for a teacher
// without classes.
class TeacherPerformanceResponseVO : public Record {
public:
    using Items = std::optional<std::vector<Ptr<ClassPerformanceVO>>>;

    // Move first, then derive: the collection must come from _Classes, since the parameter's
    // vector is emptied by the move.
    void setClasses(Items value) {
        _Classes = std::move(value);
        _ClassesArray = collectionOf(_Classes);
    }
    const Collection<Ptr<ClassPerformanceVO>>& ClassesArray() const { return _ClassesArray; }

    VINDEL_RECORD(TeacherPerformanceResponseVO, Record,
        setter("Classes", &TeacherPerformanceResponseVO::setClasses, Required),
        getter("ClassesArray", &TeacherPerformanceResponseVO::ClassesArray))

protected:
    Items _Classes;
    // Derived from _Classes and written only by setClasses. A subclass that changes _Classes
    // directly must rebuild this too, or ClassesArray keeps returning the old list.
    Collection<Ptr<ClassPerformanceVO>> _ClassesArray;
};

}  // namespace vindel::business::service::vo::apps::performance
