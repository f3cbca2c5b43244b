#pragma once
// Records of the practices app.

#include "app/business/service/vo/AbstractVO.h"

namespace vindel::business::service::vo::apps::academy {

// Query of the practices call: idUser, then intMonth (always -1).
struct PracticeRequestVO : Record {
    int idUser = 0;  // IdUsuario of the login data
    int intMonth = -1;

    VINDEL_RECORD(PracticeRequestVO, Record,
        field("idUser", &PracticeRequestVO::idUser),
        field("intMonth", &PracticeRequestVO::intMonth))
};

struct PracticeVO : AbstractVO {
    static constexpr int PRACTIVE_EVALUATION_TYPE_1_AND_2_YEARS = 3;
    static constexpr int PRACTIVE_EVALUATION_TYPE_3_TO_9_YEARS = 1;
    static constexpr int PRACTIVE_EVALUATION_TYPE_3_TO_9_YEARS_ERROR_HANDLING = 5;

    int idPractice = 0;
    int idEvaluationType = 0;
    Text QuestionIdentifier;
    Text ReferenceDate;  // "YYYY-MM-DDThh:mm:ss"
    Text Name;
    int Complete = 0;    // 1 when done
    int ModuleId = 0;
    Text DisciplineCode;
    Text Base64;         // opaque launch data

    bool isComplete() const { return Complete == 1; }
    // ReferenceDate as day/month/year, each part as sent; the time is dropped. "" when malformed.
    std::string displayDate() const {
        const std::string date = textOf(ReferenceDate).substr(0, textOf(ReferenceDate).find('T'));
        const auto first = date.find('-');
        const auto second = first == std::string::npos ? std::string::npos : date.find('-', first + 1);
        if (second == std::string::npos) return {};
        return date.substr(second + 1) + "/" + date.substr(first + 1, second - first - 1) + "/" + date.substr(0, first);
    }

    VINDEL_RECORD(PracticeVO, AbstractVO,
        field("idPractice", &PracticeVO::idPractice),
        field("idEvaluationType", &PracticeVO::idEvaluationType),
        field("QuestionIdentifier", &PracticeVO::QuestionIdentifier),
        field("ReferenceDate", &PracticeVO::ReferenceDate),
        field("Name", &PracticeVO::Name),
        field("Complete", &PracticeVO::Complete),
        field("ModuleId", &PracticeVO::ModuleId),
        field("DisciplineCode", &PracticeVO::DisciplineCode),
        field("Base64", &PracticeVO::Base64))
};

class PracticeResponseVO : public AbstractVO {
public:
    using Items = std::optional<std::vector<Ptr<PracticeVO>>>;

    int TodayIndex = 0;  // position of today's practice

    void setPractices(Items value) {
        _Practices = std::move(value);
        _PracticesArray = collectionOf(_Practices);
    }
    const Collection<Ptr<PracticeVO>>& PracticesGetter() const { return _PracticesArray; }

    VINDEL_RECORD(PracticeResponseVO, AbstractVO,
        field("TodayIndex", &PracticeResponseVO::TodayIndex),
        setter("Practices", &PracticeResponseVO::setPractices, Required),
        getter("PracticesGetter", &PracticeResponseVO::PracticesGetter))

protected:
    Items _Practices;
    Collection<Ptr<PracticeVO>> _PracticesArray;
};

}  // namespace vindel::business::service::vo::apps::academy
