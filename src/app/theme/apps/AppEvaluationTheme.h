#pragma once
// The skin bean of the question session: the session screen, its two strips, the progress line,
// the question frame and the end panel, with their buttons and labels. Three registrations reach
// further: every progress chart's list, every progress chart tip label, and the label font: the
// first tip label styled sets the line height of "MyriadPro-Bold_0" to 42 for the rest of the run.
// The screen's values are registered for the exact class AppEvaluation (the review variant gets
// none of them).

#include <filesystem>
#include <memory>

#include "platform/skeleton/SkeletonData.h"

namespace vindel::theme { class Theme; }

namespace vindel::theme::apps {

class AppEvaluationTheme {
public:
    static constexpr double TIP_LINE_HEIGHT = 42;

    Theme* theme = nullptr;           // injected
    std::filesystem::path assetsDir;  // where the skeleton files are; empty: the app's own

    void postConstruct();

private:
    std::filesystem::path animationsDir() const;
    std::shared_ptr<const platform::skeleton::SkeletonData> burstData();

    std::shared_ptr<const platform::skeleton::SkeletonData> burst_;
    bool burstRead_ = false;
};

}  // namespace vindel::theme::apps
