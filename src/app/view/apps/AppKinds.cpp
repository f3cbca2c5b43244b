/*
 * Keeps one process-wide map from kind name to factory. registerAll() fills it through add(), and
 * make() looks a name up and runs the stored factory, so a kind has to be registered before it can
 * be made.
 */
#include "app/view/apps/AppKinds.h"

#include <map>

#include "app/apps/contentviewer/AppContentViewer.h"
#include "app/apps/evaluation/AppEvaluation.h"
#include "app/apps/evaluation/AppEvaluationReview.h"
#include "app/apps/academy/AppAcademy.h"
#include "app/apps/achievement/AppAchievement.h"
#include "app/apps/index/AppIndex.h"
#include "app/apps/performance/AppPerformance.h"
#include "app/apps/task/AppTask.h"
#include "app/brevio/core/BrevioControl.h"

namespace vindel::view::apps {

namespace {
// Built on the first call, so add() also works during static initialisation.
std::map<std::string, AppKinds::Factory>& table() {
    static std::map<std::string, AppKinds::Factory> t;
    return t;
}
}  // namespace

// A second add() under the same name replaces the factory, so repeating registerAll() adds no
// entries.
void AppKinds::add(const std::string& kind, Factory factory) { table()[kind] = std::move(factory); }

// Checks the name only: a kind added with an empty factory counts here, yet make() returns null
// for it.
bool AppKinds::has(const std::string& kind) { return table().count(kind) != 0; }

std::unique_ptr<brevio::core::BrevioControl> AppKinds::make(const std::string& kind, platform::runtime::EventLoop* loop) {
    // find() rather than operator[], which would insert an empty entry that has() then reports.
    auto it = table().find(kind);
    if (it == table().end() || !it->second) return nullptr;
    return it->second(loop);
}

void AppKinds::registerAll() {
    // The app classes are added here as they join the system.
    add("AppContentViewer", [](auto* loop) { return std::make_unique<vindel::apps::contentviewer::AppContentViewer>(loop); });
    // An unnamed parameter means that the kind ignores the loop given to make().
    add("AppTask", [](auto*) { return std::make_unique<vindel::apps::task::AppTask>(); });
    add("AppAchievement", [](auto*) { return std::make_unique<vindel::apps::achievement::AppAchievement>(); });
    add("AppIndexSchool", [](auto*) { return std::make_unique<vindel::apps::index::AppIndexSchool>(); });
    add("AppIndexVindel", [](auto*) { return std::make_unique<vindel::apps::index::AppIndexVindel>(); });
    add("AppPerformance", [](auto*) { return std::make_unique<vindel::apps::performance::AppPerformance>(); });
    add("AppAcademy", [](auto*) { return std::make_unique<vindel::apps::academy::AppAcademy>(); });
    add("AppEvaluation", [](auto* loop) { return std::make_unique<vindel::apps::evaluation::AppEvaluation>(loop); });
    add("AppEvaluationReview", [](auto* loop) { return std::make_unique<vindel::apps::evaluation::AppEvaluationReview>(loop); });
}

}  // namespace vindel::view::apps
