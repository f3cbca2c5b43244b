#pragma once
// One button of the apps bar: the app's colour skin, icon and name; the task app's button carries
// the number of pending tasks in a badge. A tap sends "menuapp_selected" with the renderer as data.

#include <functional>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/brevio/controls/RecordItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/ScaleTextures.h"
#include "platform/events/Subscription.h"

namespace vindel::view::apps { class AbstractApp; }

namespace vindel::view::renderers {

class AppListItemRenderer : public brevio::controls::RecordItemRenderer<std::shared_ptr<apps::AbstractApp>> {
public:
    static inline const std::string BTN_NAME = "vdl1-btnapp-name";
    static inline const std::string taskCountLabelID = "task_lbl_id";
    static inline const std::string taskBtnID = "task_btn_id";
    // A title ends this far before the button's rounded right end, and before the task badge.
    static constexpr double EDGE_CLEARANCE = 8;
    static constexpr double BADGE_CLEARANCE = 4;

    AppListItemRenderer();

    // Set by the theme.
    double preferredWidth = 0;  // the width when none is set
    platform::display::Scale3Textures backgroundTexture1, backgroundTexture2, backgroundTexture3, backgroundTexture4,
        backgroundTexture5, backgroundTexture6, backgroundTexture7, backgroundTextureDefault;
    std::map<int, platform::display::TexturePtr> iconSelector;  // app id -> icon
    platform::display::TexturePtr taskCounter;                  // the badge
    // The pressed look of a skin texture (the theme darkens it); identity when unset.
    std::function<platform::display::TexturePtr(const platform::display::TexturePtr&)> pressedTexture;
    // The pending-task count (the bar hands its model's in).
    std::function<int()> validTasks;
    // The title's look at a font size; a button narrower than preferredWidth takes a smaller size.
    std::function<platform::display::BitmapTextFormat(double size)> titleFormat;
    double titleSize = 22, minTitleSize = 16;

    // List-row contract.
    void setItemSelected(bool selected) override;

    const std::shared_ptr<apps::AbstractApp>& app() const { return item(); }
    platform::controls::Button* button() const { return button_; }
    platform::controls::Label* countLabel() const { return countLabel_; }
    platform::display::Image* badge() const { return badge_; }

    // The skin of an app id, and whether the id is one the bar knows.
    const platform::display::Scale3Textures& skinFor(int appId, bool* known = nullptr) const;
    // The button text: the last word of the title for the two index apps, else the whole title.
    static std::string labelFor(int appId, const std::string& title);

protected:
    void initialize() override;
    void draw() override;

private:
    double shownTitleSize_ = 0;
    void commitData();
    void layoutTaskButton();
    void keepLabelInside();
    bool titleFits();

    platform::controls::Button* button_ = nullptr;
    platform::display::Image* badge_ = nullptr;
    platform::controls::Label* countLabel_ = nullptr;
    std::vector<platform::events::Subscription> subs_;
};

}  // namespace vindel::view::renderers
