#pragma once
// The strip along the lower edge of the contents screen: ground with grass and a bush, the back
// sign ("menucontent_backtomenumodule") and, over the ground, the trail of the module's current
// evaluation. The right end, from 385 before the edge, lies under the contents list.

#include <memory>
#include <string>

#include "app/apps/follow/view/panels/FollowProgressChart.h"
#include "app/brevio/core/BrevioControl.h"
#include "app/business/service/vo/evaluation/ResultDataRecords.h"
#include "platform/controls/Button.h"
#include "platform/ioc/Injectable.h"

namespace vindel::view::panels {

class MenuContentBottomPanel : public brevio::core::BrevioControl, public platform::ioc::Injectable {
public:
    static inline const std::string BTN_BACK_NAME = "MenuContentBottomPanel.BTN_BACK_NAME";
    static inline const std::string PROGRESS_CHART_NAME = "MenuContentBottomPanel.PROGRESS_CHART_NAME";
    static constexpr double CONTENTS_LIST_SPACE = 385;  // px at the right end kept for the contents list

    using Progress = std::shared_ptr<business::service::vo::evaluation::NextResultDataVO>;

    void inject(platform::ioc::Container& container) override;
    platform::events::EventDispatcher* dispatcher = nullptr;  // the bus; Model::DISPATCHER when unset

    const Progress& chartProvider() const { return chartProvider_; }
    void setChartProvider(Progress progress);  // the same record again changes nothing
    // The school level of the module whose trail is shown; contents tapped on the trail open by it.
    void setContentLevel(int level);

    // ---- Skin (handed to the strip at initialize) ----------------------------------------------
    std::unique_ptr<platform::display::DisplayObject> grass1, grass2, ground, bush, separator;

    platform::controls::Button* btnBack() const { return btnBack_; }
    vindel::apps::follow::view::panels::FollowProgressChart* progressChart() const { return chart_; }
    platform::display::DisplayObject* groundDisplay() const { return ground_; }
    platform::display::DisplayObject* separatorDisplay() const { return separator_; }

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    Progress chartProvider_;
    int contentLevel_ = 0;
    platform::controls::Button* btnBack_ = nullptr;
    platform::display::DisplayObject *grass1_ = nullptr, *grass2_ = nullptr, *ground_ = nullptr, *bush_ = nullptr,
                                     *separator_ = nullptr;
    vindel::apps::follow::view::panels::FollowProgressChart* chart_ = nullptr;
    std::size_t columns_ = 0;
    platform::events::Subscription backSub_;
};

}  // namespace vindel::view::panels
