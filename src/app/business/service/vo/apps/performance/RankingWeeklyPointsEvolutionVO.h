#pragma once
// The five-week points model of the performance chart, built by AppPerformanceMediator (never
// mapped from JSON). Week 1 is the leftmost chart column, week 5 the latest week. Dates read
// "dd/MM".

#include <map>
#include <memory>
#include <string>

namespace vindel::business::service::vo::apps::performance {

struct RankingWeeklyPointsEvolutionVO {
    int week1 = 0;
    std::string week1InitialDate, week1FinalDate;
    int week2 = 0;
    std::string week2InitialDate, week2FinalDate;
    int week3 = 0;
    std::string week3InitialDate, week3FinalDate;
    int week4 = 0;
    std::string week4InitialDate, week4FinalDate;
    int week5 = 0;
    std::string week5InitialDate, week5FinalDate;

    // Week n (1..5): its points and first and last day.
    int& points(int n) {
        int* p[] = {&week1, &week2, &week3, &week4, &week5};
        return *p[n - 1];
    }
    std::string& initialDate(int n) {
        std::string* p[] = {&week1InitialDate, &week2InitialDate, &week3InitialDate, &week4InitialDate, &week5InitialDate};
        return *p[n - 1];
    }
    std::string& finalDate(int n) {
        std::string* p[] = {&week1FinalDate, &week2FinalDate, &week3FinalDate, &week4FinalDate, &week5FinalDate};
        return *p[n - 1];
    }
    int points(int n) const { return const_cast<RankingWeeklyPointsEvolutionVO*>(this)->points(n); }
    const std::string& initialDate(int n) const { return const_cast<RankingWeeklyPointsEvolutionVO*>(this)->initialDate(n); }
    const std::string& finalDate(int n) const { return const_cast<RankingWeeklyPointsEvolutionVO*>(this)->finalDate(n); }

    // The chart's view of the record: "week1".."week5" -> points.
    std::shared_ptr<const std::map<std::string, double, std::less<>>> chartData() const {
        auto d = std::make_shared<std::map<std::string, double, std::less<>>>();
        for (int n = 1; n <= 5; ++n) (*d)["week" + std::to_string(n)] = points(n);
        return d;
    }
};

}  // namespace vindel::business::service::vo::apps::performance
