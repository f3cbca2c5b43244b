#pragma once
// Achievements on the "User" service, chosen by the event type, and the achievement information
// popup, which sends nothing and answers nothing.

#include <any>
#include <functional>
#include <string>

#include "app/control/command/AbstractCommand.h"

namespace vindel::control::command {

class AchievementCommand final : public AbstractCommand {
public:
    static constexpr std::string_view CLASS_NAME = "AchievementCommand";
    static inline const std::string POPUP_100_NAME = "vdl1-achievementinfo-POPUP_100_NAME";
    static inline const std::string POPUP_DEFAULT_NAME = "vdl1-achievementinfo-POPUP_DEFAULT_NAME";

    // What the information popup is built from.
    struct InfoPopup {
        std::string styleName;
        std::function<void()> callback;
        std::any data;  // the event's achievementInfo
        bool allowModuleNavigation = false;
        double animationDuraction = 0.3;  // s
    };
    // Shows the popup box and pushes it on the app host's popup stack; wired by the app host.
    static inline std::function<void(const InfoPopup&)> showInfoPopup;
    // The style for a module achievement answer: the 100 style when its bird's state is 2.
    static const std::string& infoStyleName(const std::any& achievementInfo);

    AchievementCommand();
    void result(const ServiceResult& answer) override;
    std::string_view commandName() const override { return CLASS_NAME; }

protected:
    void executeRequest() override;
};

}  // namespace vindel::control::command
