#pragma once
// One row of a weekly ranking list (one ranking place), built by AppPerformanceMediator.

#include <memory>
#include <string>
#include <vector>

#include "app/business/service/vo/bi/BIRecords.h"

namespace vindel::business::service::vo::apps::performance {

struct RankingWeeklyRankingListVO {
    static inline const std::string CLASS_STRING_KEY = "class";        // list 0
    static inline const std::string SCHOLL_STRING_KEY = "school";      // list 1
    static inline const std::string NATIONAL_STRING_KEY = "nacional";  // list 2

    using Members = Collection<Ptr<bi::BIResultItem>>;

    RankingWeeklyRankingListVO(int position, int score, std::string name, bool highlight, bool showDetails,
                               Members studentsAtSamePosition)
        : position(position), score(score), name(std::move(name)), highlight(highlight), showDetails(showDetails),
          studentsAtSamePosition(std::move(studentsAtSamePosition)) {}

    int position = 0;               // the ranking place
    int score = 0;                  // the points
    std::string name;               // the pupil's name
    bool highlight = false;         // the logged-in pupil's own row
    bool showDetails = false;       // more than one pupil share the place
    Members studentsAtSamePosition; // every pupil of a shared place, the first included; null otherwise
};

}  // namespace vindel::business::service::vo::apps::performance
