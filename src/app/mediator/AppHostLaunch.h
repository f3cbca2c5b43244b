#pragma once
// The launches the app host's task and practice roles share: an app of the catalogue by its id
// (an external app, through OpenAppEvent), and the evaluation behind a launch text in the external
// viewer app (app 14), whose launch record the viewer reads from Model.currentViewerEvalVO.

#include <functional>
#include <string>

#include "app/mediator/AppHostRole.h"

namespace vindel::mediator {

class AppHostLaunch : public AppHostRole {
public:
    using AppHostRole::AppHostRole;

    // A missing app clears the pending launch data and raises "OpenContent" on a later turn.
    void openExternalApp(int id);
    // indicationType: how the viewer reports the pupil's path back (32 a task, 34 a practice).
    void openViewerApp(const std::string& b64, int indicationType);

    // A launch whose app the catalogue lacks, told as the content opener tells it; raised on a later
    // turn, so that no handler of the tap turns it into another error.
    static std::function<void()> missingApp(const char* operation, int id);
};

}  // namespace vindel::mediator
