#pragma once
// The curriculum index app (base of the school and product variants): a crumb bar over a title
// bar with the module search input, and a navigator with the level, axis/skills, module and search
// screens. It opens on the search screen, which lists every module of the discipline; typing
// filters that list live. The host fills the data fields, edits the crumbs and sends the
// navigation events on the active screen; the app reports each finished screen change.

#include <functional>
#include <memory>
#include <string>

#include "app/apps/index/NavigationButtons.h"
#include "app/brevio/core/BrevioControl.h"
#include "platform/controls/Button.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/controls/TextInput.h"

namespace vindel::business::service::vo::apps::index {
class ClientIndexItemResponseVO;
}

namespace vindel::apps::index {

class AppIndex : public brevio::core::BrevioControl {
public:
    static constexpr const char* INVALIDATION_FLAG_APPACTIVATE = "app-activate";
    static constexpr const char* NAV_BAR_INDEX = "Nav-Bar-Index";
    static constexpr const char* INPUT_SEARCH = "appindex-input-search";
    static constexpr const char* BTN_VIRTUAL_KEYBOARD = "btn_virtual_keyboard";
    static constexpr double FADE_SECONDS = 0.35;

    AppIndex();
    ~AppIndex() override;

    // Skin fields.
    std::unique_ptr<platform::display::DisplayObject> bgNavBar, lupaIcon;
    int navBarHeight = 0;
    int gapBottonNavBar = 0;

    // Data fields (collections of Ptr<...> records); a different value marks "data".
    using CollectionPtr = std::shared_ptr<platform::controls::ListCollection>;
    const CollectionPtr& dataProvider() const { return levels_; }
    void setDataProvider(CollectionPtr c) { setData(levels_, std::move(c)); }
    const CollectionPtr& dataProviderAllModules() const { return allModules_; }
    void setDataProviderAllModules(CollectionPtr c) { setData(allModules_, std::move(c)); }
    const CollectionPtr& dataProviderSkills() const { return skills_; }
    void setDataProviderSkills(CollectionPtr c) { setData(skills_, std::move(c)); }
    const CollectionPtr& dataProviderModules() const { return modules_; }
    void setDataProviderModules(CollectionPtr c) { setData(modules_, std::move(c)); }
    const CollectionPtr& navProvider() const { return navProvider_; }
    CollectionPtr tempDataProviderModules;  // the chosen skill's modules, put back after a search

    NavigationButtons* navBar() const { return navBar_; }
    platform::controls::TextInput* inputSearch() const { return inputSearch_; }
    platform::controls::Button* btKeyboard() const { return btKeyboard_; }
    platform::controls::ScreenNavigator* screenNavigator() const { return navigator_; }
    double keptScrollPosition() const { return scrollPos_; }
    platform::display::DisplayObject* lupaDisplay() const { return lupa_; }

    // Empties the search input without running the search, and shows the magnifier.
    void clearSearch();
    // Whether a module passes the current search text.
    bool passesFilter(const business::service::vo::apps::index::ClientIndexItemResponseVO& module) const;
    // Case-insensitive plain substring test (accented letters match their other case only).
    static bool containsIgnoringCase(const std::string& text, const std::string& part);

protected:
    void initialize() override;
    void draw() override;
    // The variant's request on "app-activate".
    virtual void requestIndex() {}

private:
    void setData(CollectionPtr& slot, CollectionPtr value);
    void onSearch();
    // Whether the skills list starts again at its top on the next screen.
    enum class Scroll { Keep, Reset };
    void navigateTo(const std::string& screenId, Scroll scroll = Scroll::Keep);
    void layout();
    CollectionPtr filteredModules() const;

    CollectionPtr levels_, allModules_, skills_, modules_, navProvider_;
    NavigationButtons* navBar_ = nullptr;
    platform::controls::TextInput* inputSearch_ = nullptr;
    platform::controls::Button* btKeyboard_ = nullptr;
    platform::controls::ScreenNavigator* navigator_ = nullptr;
    platform::display::DisplayObject* bg_ = nullptr;
    platform::display::DisplayObject* lupa_ = nullptr;
    std::string filterText_;
    bool silentSearch_ = false;
    double scrollPos_ = 0;
    platform::events::Subscription transitionSub_;
};

class AppIndexSchool : public AppIndex {
protected:
    void requestIndex() override;
};

class AppIndexVindel : public AppIndex {
protected:
    void requestIndex() override;
};

}  // namespace vindel::apps::index
