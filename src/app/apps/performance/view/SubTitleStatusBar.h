#pragma once
// The status legend of a teacher's report (inactive, excellent, satisfactory, below expected): an
// icon and a label each, in one row centred in the bar. Untouchable; kept flattened except while
// it lays itself out. Nothing in the app creates one yet.

#include <array>
#include <memory>
#include <string>

#include "platform/controls/Control.h"
#include "platform/controls/Label.h"

namespace vindel::apps::performance::view {

class SubTitleStatusBar : public platform::controls::Control {
public:
    // Style names.
    static inline const std::string SUBTITLE_LABEL = "Korvel-Vindel-App-Performance-Subtitle-Status-Bar-Subtitle-Label";
    static inline const std::string INACTIVE_LABEL = "Korvel-Vindel-App-Performance-Subtitle-Status-Bar-Inactive-Subtitle-Label";
    static inline const std::string EXCELENT_LABEL = "Korvel-Vindel-App-Performance-Subtitle-Status-Bar-Excelent-Subtitle-Label";
    static inline const std::string SATISFACTORY_LABEL =
        "Korvel-Vindel-App-Performance-Subtitle-Status-Bar-Satisfactory-Subtitle-Label";
    static inline const std::string UNDER_THE_EXPECTED_LABEL =
        "Korvel-Vindel-App-Performance-Subtitle-Status-Bar-Under-The-Expected-Subtitle-Label";

    SubTitleStatusBar();

    // Skin, set by the theme before initialisation.
    std::unique_ptr<platform::display::DisplayObject> backGround, imgIcoInativo, imgIcoExcelente, imgIcoSatisfatorio,
        imgIcoAbaixo;

    platform::controls::Label* txtInativo() const { return labels_[0]; }
    platform::controls::Label* txtExcelente() const { return labels_[1]; }
    platform::controls::Label* txtSatisfatorio() const { return labels_[2]; }
    platform::controls::Label* txtAbaixo() const { return labels_[3]; }
    platform::display::DisplayObjectContainer* container() const { return container_; }

protected:
    void initialize() override;
    void draw() override;

private:
    platform::display::DisplayObject* back_ = nullptr;
    platform::display::DisplayObjectContainer* container_ = nullptr;
    std::array<platform::display::DisplayObject*, 4> icons_{};
    std::array<platform::controls::Label*, 4> labels_{};
};

}  // namespace vindel::apps::performance::view
