#pragma once
// The skeletal animations: each skeleton file with its atlas descriptor, by file relative to the
// assets folder. The descriptors' single page is a sub-texture of the main atlases (named in the
// comment), except the loading animation's own image and the birds, which use the whole atlas
// "achievements".

#include <filesystem>
#include <string>

#include "platform/skeleton/SkeletonJson.h"

namespace vindel::platform::display {
class AssetManager;
}

namespace vindel::theme::resources {

struct Animations final {
    Animations() = delete;

    static inline const std::string LoadAtlas = "animations/load/load.png";  // its own image
    static inline const std::string LoadXml = "animations/load/load.xml";
    static inline const std::string LoadJson = "animations/load/skeleton.json";
    static inline const std::string BusyXml = "animations/busy/atlas.xml";  // "busy/atlas"
    static inline const std::string BusyJson = "animations/busy/skeleton.json";
    static inline const std::string CalloutBusyXml = "animations/busycallout/atlas.xml";  // "busycallout/atlas"
    static inline const std::string CalloutBusyJson = "animations/busycallout/skeleton.json";
    static inline const std::string CloudsXml = "animations/clouds/atlas.xml";  // "animation/clouds"
    static inline const std::string CloudsJson = "animations/clouds/skeleton.json";
    static inline const std::string RainXml = "animations/rain/rain.xml";  // "animation/rain"
    static inline const std::string RainJson = "animations/rain/chuva.json";
    static inline const std::string BirdXml = "animations/bird/bird.xml";  // "animation/bird"
    static inline const std::string BirdLoginJson = "animations/bird/bird_login.json";
    static inline const std::string FeedbacksXml = "animations/feedbacks/feedbacks.xml";  // "animation/feedbacks"
    static inline const std::string FeedbackAcertoJson = "animations/feedbacks/feed_acerto.json";
    static inline const std::string EvaluationXml = "animations/evaluation/evaluation.xml";  // "animation/evaluation"
    static inline const std::string EvaluationJson = "animations/evaluation/skeleton.json";
    static inline const std::string AchievementsJson = "animations/achievements/conquistas_passaros.json";
    static inline const std::string NavigationPopupBtnXml = "animations/navigationpopupbtn/navigationpopupbtn.xml";
    static inline const std::string NavigationPopupBtnJson = "animations/navigationpopupbtn/skeleton.json";
    static inline const std::string ScoreXml = "animations/score/score.xml";  // "animation/score"
    static inline const std::string ScoreJson = "animations/score/skeleton.json";
    static inline const std::string TrophyXml = "animations/trophy/trophy.xml";  // "animation/trophy"
    static inline const std::string TrophyJson = "animations/trophy/skeleton.json";
    static inline const std::string StarsXml = "animations/stars/stars.xml";  // "animation/stars"
    static inline const std::string StarsJson = "animations/stars/skeleton.json";

    // Builds skeleton data: page texture (pageTexture from assets; empty = the loading animation's
    // own image), an atlas over it from atlasXml, then the JSON read at scale. atlasXml empty = the
    // birds over the whole "achievements" atlas. Failures come back as the result's error.
    static platform::skeleton::SkeletonReadResult read(const platform::display::AssetManager& assets,
                                                       const std::filesystem::path& assetsDir,
                                                       const std::string& atlasXml, const std::string& json,
                                                       const std::string& pageTexture, float scale = 1);
};

}  // namespace vindel::theme::resources
