#pragma once
// The end panel of the question session. show() plays its sequence once the panel is in place:
// for a completed module the end animation ("intro", then "loop" while the points count down from
// `points` to 0 in 2 s, then "out1" with an achievement or "out2" without), then the message box
// slides in and the points box pops up; otherwise only the message box slides in. With an
// achievement the message box becomes an invisible button that raises ACHIEVEMENTS_EVENT. At the
// end it raises END_ANIMATION_EVENT ("endAnimation").

#include <memory>
#include <string>

#include "app/brevio/core/BrevioControl.h"
#include "platform/display/Geometry.h"
#include "platform/display/Texture.h"

namespace vindel::platform::controls {
class Button;
class Label;
}
namespace vindel::platform::skeleton { class SkeletonAnimation; }

namespace vindel::apps::evaluation {

class ResumePanel : public brevio::core::BrevioControl {
public:
    static inline const std::string RESUMEPANEL_LBL_MESSAGE_NAME = "vindel-apps-evaluation3-resume_lblmessage";
    static inline const std::string RESUMEPANEL_LBL_POINTS_NAME = "vindel-apps-evaluation3-resume_lblpoints";
    static inline const std::string RESUMEPANEL_LBL_ANIMATIONPOINTS_NAME = "vindel-apps-evaluation3-resume_lblaniamtionpoints";
    static inline const std::string END_ANIMATION_EVENT = "endAnimation";
    static constexpr const char* INVALIDATION_FLAG_APP_ACTIVATE = "app-activate";
    static constexpr const char* INVALIDATION_FLAG_APP_MESSAGE = "app-message";
    static constexpr const char* INVALIDATION_FLAG_APP_ACHIEVEMENT = "app-achievement";
    static constexpr double COUNT_DOWN_SECONDS = 2;

    ResumePanel();
    ~ResumePanel() override;

    // ---- Set by the session -------------------------------------------------------------------
    bool moduleCompleted = false;
    bool hasAchievements = false;
    std::string strAchievement;  // the bird's type name, for "{0}"
    int points = 0;

    // ---- Set by the skin ----------------------------------------------------------------------
    std::string messageWithAchievement;     // "{0}" = strAchievement
    std::string messageWithoutAchievement;
    std::string messageNext;
    std::unique_ptr<platform::display::DisplayObject> backgroundLabel1;  // completed module
    std::unique_ptr<platform::display::DisplayObject> backgroundLabel2;  // other cases
    std::unique_ptr<platform::display::DisplayObject> backgroundPoints;
    platform::display::TexturePtr animationTexture;  // atlas page of the end animation
    std::string animationXML;                        // its atlas description (text)
    std::string animationJSON;                       // its skeleton description (text)
    double animationScale = 1;
    double pointAnimationScale = 1;
    platform::display::Point animationPointsPosition{0, 0};
    platform::display::Point animationAnchorPoints{0, 0};

    void activate() { invalidate(INVALIDATION_FLAG_APP_ACTIVATE); }
    void show();
    void hide() {}

    // ---- For the session and tests ----------------------------------------------------------
    platform::display::DisplayObject* messageBox() const;  // the case's box background
    platform::controls::Label* messageLabel() const { return message_; }
    platform::display::DisplayObjectContainer* pointsBox() const { return pointsBox_; }
    platform::controls::Label* pointsLabel() const { return pointsLabel_; }
    platform::controls::Label* animationPointsLabel() const { return animationPoints_; }
    platform::skeleton::SkeletonAnimation* skeleton() const { return skeleton_; }
    platform::controls::Button* achievementButton() const { return achievementButton_; }

    void dispose() override;

protected:
    void draw() override;

private:
    void createChildren();
    void setTexts();
    void resize();
    void layout();
    void playEndAnimation();
    void countDown();
    void playOut();
    void endAnimationDone();
    void playMessageAnimation();
    void popPoints();
    void finish();

    platform::display::DisplayObject* bg1_ = nullptr;
    platform::display::DisplayObject* bg2_ = nullptr;
    platform::display::DisplayObject* bgPoints_ = nullptr;
    platform::controls::Label* message_ = nullptr;
    platform::display::DisplayObjectContainer* pointsBox_ = nullptr;
    platform::controls::Label* pointsLabel_ = nullptr;
    platform::skeleton::SkeletonAnimation* skeleton_ = nullptr;
    platform::controls::Label* animationPoints_ = nullptr;
    platform::controls::Button* achievementButton_ = nullptr;
    bool created_ = false;
    double boxHeight_ = 0;
    std::shared_ptr<double> counter_;
};

}  // namespace vindel::apps::evaluation
