#pragma once
// What the skill screen's callout offers the menu mediator's proficiency charts: the answer's rows
// for the class, the school and the nation (null for a scope without a row), or the failure.

#include <memory>

namespace vindel::business::service::vo::bi { class BIResultItem; }

namespace vindel::mediator {

class ProficiencyChartCallout {
public:
    virtual ~ProficiencyChartCallout() = default;
    using Values = std::shared_ptr<business::service::vo::bi::BIResultItem>;  // null: no values
    virtual void setChartsData(Values classValues, Values schoolValues, Values nationalValues) = 0;
    virtual void showFailedMessage() = 0;
};

}  // namespace vindel::mediator
