#pragma once
// The base of the menu screens. A screen owns one card list (a MenuList, or a GroupedMenuList on the
// skills screen), the settings that style it, the items the menu mediator hands it, its depth in the
// menu tree (order), the paging operations the mediator calls, and a version label.
//
// The list is made at initialize() but enters the screen only once it holds a collection (an empty
// one counts): on top of the screen's children, or beneath them for a grouped list. A null
// collection takes it off again. Style and item properties mark their flag only when the value
// changes (items and renderer types compare by identity).
//
// The version label lives on the stage, not in the screen, so it stays above every view and the
// popups opened before it; activate() shows it, deactivate() hides it, dispose() removes it.
//
// A screen object lives for one visit: the navigator makes it on show and disposes it after the
// transition away from it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "app/brevio/core/BrevioControl.h"
#include "app/view/menus/GroupedMenuList.h"
#include "app/view/menus/MenuList.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListCollection.h"
#include "platform/events/WeakRef.h"

namespace vindel::business::service::vo::navigation { class ConteudoVO; class ModuloVO; }
namespace vindel::business::service::vo::evaluation { class NextResultDataVO; }

namespace vindel::view::menus {

// A renderer class for a list: compared by its type, made by its factory.
template <typename Made>
struct RendererType {
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Made>()> make;

    template <typename T>
    static RendererType of() {
        return {typeid(T), [] { return std::unique_ptr<Made>(std::make_unique<T>()); }};
    }
    bool operator==(const RendererType& o) const { return type == o.type; }
};
using ItemRendererType = RendererType<platform::controls::Control>;
using HeaderRendererType = RendererType<platform::display::DisplayObject>;

class AbstractMenu : public brevio::core::BrevioControl {
public:
    static inline const std::string MENU_DISCIPLINE = "MENU_DISCIPLINE";
    static inline const std::string MENU_LEVEL = "MENU_LEVEL";
    static inline const std::string MENU_SKILL = "MENU_SKILL";
    static inline const std::string MENU_MODULE = "MENU_MODULE";
    static inline const std::string MENU_CONTENT = "MENU_CONTENT";

    ~AbstractMenu() override;

    // The version text: the version label, ":" and the build number.
    static std::string versionText();

    virtual int order() const = 0;  // 1 areas, 2 levels, 3 skills, 4 modules, 5 contents

    // ---- The list ---------------------------------------------------------------------------
    platform::controls::Scroller* menu() const { return menu_; }  // null before initialize (unless set)
    MenuListPaging* menuPaging() const { return dynamic_cast<MenuListPaging*>(menu_); }
    MenuList* menuList() const { return dynamic_cast<MenuList*>(menu_); }
    GroupedMenuList* groupedMenuList() const { return dynamic_cast<GroupedMenuList*>(menu_); }
    // A list given before initialize is kept (and not replaced).
    void setMenu(std::unique_ptr<platform::controls::Scroller> list);
    bool isListOnScreen() const { return menu_ && menu_->parent() == this; }
    platform::controls::Label* lblVersion() const { return lblVersion_.get(); }

    // ---- Style properties -------------------------------------------------------------------
    platform::controls::Layout* layout() const;
    void setLayout(std::unique_ptr<platform::controls::Layout> layout);
    const std::optional<HeaderRendererType>& itemRenderHeaderType() const { return headerType_; }
    void setItemRenderHeaderType(std::optional<HeaderRendererType> type);
    const std::optional<ItemRendererType>& itemRenderType() const { return itemType_; }
    void setItemRenderType(std::optional<ItemRendererType> type);
    bool snapToPages() const { return snapToPages_; }
    void setSnapToPages(bool on);

    // ---- Items ------------------------------------------------------------------------------
    const std::shared_ptr<GroupedItems>& formatedProvider() const { return formatedProvider_; }
    void setFormatedProvider(std::shared_ptr<GroupedItems> items);
    const std::shared_ptr<platform::controls::ListCollection>& dataProvider() const { return dataProvider_; }
    void setDataProvider(std::shared_ptr<platform::controls::ListCollection> items);

    // ---- Paging (the base moves nothing; screens replace them) ------------------------------
    virtual void setScrollIndex(int pageIndex) {}
    virtual void scrollToIndex(int pageIndex) {}
    virtual void scrollToPos(double position) {}

    // ---- What the mediator hands the screens (the base ignores it; screens replace them) -----
    // Skill screen: the width of its list, that the modules are cut into rows for (the row rule
    // takes the layout's padding off itself).
    virtual double moduleRowWidth() const;
    // Contents screen: the level, the board's evaluation card, the achievements area's module,
    // the bottom strip's progress, and the pending animations (onComplete unlocks the menu).
    virtual void setIdLevel(int idLevel) {}
    virtual void setEvaluationCard(std::shared_ptr<business::service::vo::navigation::ConteudoVO> card) {}
    virtual void setAchievementsData(std::shared_ptr<business::service::vo::navigation::ModuloVO> module) {}
    virtual void setChartProvider(std::shared_ptr<business::service::vo::evaluation::NextResultDataVO> progress) {}
    virtual void playAnimations(bool newHighScore, bool trophyUnlocked, bool achievementUnlocked,
                                std::function<void()> onComplete) {}
    // The centre of the board's review button, in the screen's coordinates.
    virtual platform::display::Point reviewButtonCentre() const { return {}; }
    // Scroll animation length of the contents list (0 while the evaluation re-check runs).
    virtual double scrollDuration() const { return scrollDuration_; }
    virtual void setScrollDuration(double seconds) { scrollDuration_ = seconds; }
    virtual double defaultScrollDuration() const { return 0.5; }

    virtual void activate();
    virtual void deactivate();
    void dispose() override;

protected:
    AbstractMenu() = default;

    // Which list initialize makes when none was given.
    virtual bool usesGroupedList() const { return false; }
    virtual bool scrollsVertically() const { return false; }

    void initialize() override;
    void draw() override;
    virtual void refreshStyle();
    virtual void refreshData();
    virtual void resizeContent();
    virtual void layoutContent();

private:
    void putListOnScreen();
    void takeListOffScreen();

    platform::controls::Scroller* menu_ = nullptr;
    std::unique_ptr<platform::controls::Scroller> offScreen_;  // the list while it is not a child
    platform::events::WeakRef<platform::controls::Label> lblVersion_;
    std::unique_ptr<platform::controls::Layout> pendingLayout_;  // handed to the list by refreshStyle
    platform::controls::Layout* layout_ = nullptr;
    std::optional<HeaderRendererType> headerType_;
    std::optional<ItemRendererType> itemType_;
    bool snapToPages_ = false;
    std::shared_ptr<GroupedItems> formatedProvider_;
    std::shared_ptr<platform::controls::ListCollection> dataProvider_;
    double scrollDuration_ = 0.5;
};

}  // namespace vindel::view::menus
