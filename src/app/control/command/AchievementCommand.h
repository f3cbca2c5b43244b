#pragma once
// Achievements on the "User" service, chosen by the event type, and the achievement information
// popup, which sends nothing and answers nothing.

#include <memory>
#include <string>

#include "app/control/command/AbstractCommand.h"
#include "app/control/command/AchievementInfoHost.h"

namespace vindel::control::command {

class AchievementCommand final : public AbstractCommand {
public:
    static constexpr std::string_view CLASS_NAME = "AchievementCommand";
    static inline const std::string POPUP_100_NAME = "vdl1-achievementinfo-POPUP_100_NAME";
    static inline const std::string POPUP_DEFAULT_NAME = "vdl1-achievementinfo-POPUP_DEFAULT_NAME";

    using InfoPopup = AchievementInfoPopup;
    // The style for a module achievement answer: the 100 style when its bird's state is 2.
    static const std::string& infoStyleName(
        const business::service::vo::apps::achievements::ModuleAchievementResponseVO* achievementInfo);

    AchievementCommand();
    void result(const ServiceResult& answer) override;
    std::string_view commandName() const override { return CLASS_NAME; }
    void inject(platform::ioc::Container& c) override;

protected:
    void executeRequest() override;

private:
    std::shared_ptr<AchievementInfoHost> infoHost_;  // none: the popup is not shown
};

}  // namespace vindel::control::command
