/*
 * Runs the curriculum index: it builds the bars, search input and screens once, then moves data to
 * the active screen through invalidation. The data setters and finished transitions mark the
 * control, and draw() hands the active screen the collection that belongs to its id. Typing
 * refilters the full module list into the module collection, and navigateTo() puts the kept
 * collection back when the module screen opens. The two variants at the end differ only in the
 * event that requests their index.
 */
#include "app/apps/index/AppIndex.h"

#include "app/apps/common/AppHelpers.h"
#include "app/apps/index/AppIndexEvent.h"
#include "app/apps/index/ScreenAxisSkills.h"
#include "app/apps/index/ScreenLevel.h"
#include "app/apps/index/ScreenModule.h"
#include "app/business/service/vo/apps/index/IndexRecords.h"
#include "app/base/EventPayload.h"
#include "app/model/Constants.h"
#include "platform/controls/ControlEvents.h"

namespace vindel::apps::index {

using business::service::vo::textOf;
using business::service::vo::apps::index::ClientIndexItemResponseVO;
using platform::controls::ControlEvents::CHANGE;
using platform::controls::ControlEvents::TRANSITION_COMPLETE;
using platform::controls::ControlEvents::TRIGGERED;
using platform::controls::ListCollection;
using platform::controls::ScreenNavigator;
using platform::controls::ScreenNavigatorItem;

namespace {
// Lower-cases ASCII and the Latin-1 letters (U+00C0..U+00DE but U+00D7) of a UTF-8 text.
std::string lowerUtf8(const std::string& s) {
    // The accented capitals handled here are the byte 0xC3 plus a second byte from 0x80 to 0x9E,
    // and adding 0x20 to that byte gives the small letter: C3 89 (É) becomes C3 A9 (é). The pair
    // is consumed together; other bytes are copied unchanged, so the text keeps its length.
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 'A' && c <= 'Z') out += static_cast<char>(c + 32);
        else if (c == 0xC3 && i + 1 < s.size()) {
            unsigned char n = static_cast<unsigned char>(s[i + 1]);
            if (n >= 0x80 && n <= 0x9E && n != 0x97) n = static_cast<unsigned char>(n + 0x20);
            out += static_cast<char>(c);
            out += static_cast<char>(n);
            ++i;
        } else out += static_cast<char>(c);
    }
    return out;
}
}  // namespace

AppIndex::AppIndex() = default;
AppIndex::~AppIndex() = default;

// Both sides are lower-cased before a byte search. An empty part is found in any text.
bool AppIndex::containsIgnoringCase(const std::string& text, const std::string& part) {
    return lowerUtf8(text).find(lowerUtf8(part)) != std::string::npos;
}

bool AppIndex::passesFilter(const ClientIndexItemResponseVO& m) const {
    return filterText_.empty() || containsIgnoringCase(textOf(m.ItemName), filterText_);
}

// Compares collection pointers, not contents: setting the same collection again marks nothing,
// even if its items have changed. Pass a new collection to have the active screen fed again.
void AppIndex::setData(CollectionPtr& slot, CollectionPtr value) {
    if (slot == value) return;
    slot = std::move(value);
    invalidate(INVALIDATION_FLAG_DATA);
}

// Children are added from back to front, so the order here decides what covers what. The skin
// objects are moved into the display tree, which leaves their public fields empty; later code must
// use bg_ and lupa_, which stay null when the skin gave none.
void AppIndex::initialize() {
    if (bgNavBar) {
        bgNavBar->setTouchable(false);
        bg_ = &addChild(std::move(bgNavBar));
    }
    navProvider_ = std::make_shared<ListCollection>();
    auto bar = std::make_unique<NavigationButtons>();
    bar->addStyleName(NAV_BAR_INDEX);
    bar->setCrumbs(navProvider_);
    navBar_ = &addChild(std::move(bar));

    auto input = std::make_unique<platform::controls::TextInput>();
    input->addStyleName(INPUT_SEARCH);
    inputSearch_ = &addChild(std::move(input));
    inputSearch_->addEventListener(CHANGE, [this](platform::events::Event&) { onSearch(); });

    if (model::Constants::NEED_KEYBOARD_BTN) {
        auto kb = std::make_unique<platform::controls::Button>();
        kb->addStyleName(BTN_VIRTUAL_KEYBOARD);
        btKeyboard_ = &addChild(std::move(kb));
        btKeyboard_->addEventListener(TRIGGERED,
                                      [this](platform::events::Event&) { common::startVirtualKeyboard(*inputSearch_); });
    }
    if (lupaIcon) {
        // The magnifier lies over the search input, so it must not take the touches meant for the
        // input.
        lupaIcon->setTouchable(false);
        lupa_ = &addChild(std::move(lupaIcon));
    }

    auto nav = std::make_unique<ScreenNavigator>();
    nav->clipContent = true;
    navigator_ = &addChild(std::move(nav));
    // Each screen gets a copy of this same table, so any of them can send any of these navigation
    // events.
    std::map<std::string, std::function<void(platform::events::Event&)>> calls = {
        {AppIndexEvent::NAVIGATE_TO_LEVELS, [this](auto&) { navigateTo(ScreenLevel::ID_SCREEN_LEVEL, Scroll::Reset); }},
        {AppIndexEvent::NAVIGATE_BACK_TO_LEVELS, [this](auto&) { navigateTo(ScreenLevel::ID_SCREEN_LEVEL, Scroll::Reset); }},
        {AppIndexEvent::NAVIGATE_TO_AXISSKILLS, [this](auto&) { navigateTo(ScreenAxisSkills::ID_SCREEN_AXIS_SKILLS); }},
        {AppIndexEvent::NAVIGATE_BACK_TO_AXISSKILLS,
         [this](auto&) { navigateTo(ScreenAxisSkills::ID_SCREEN_AXIS_SKILLS); }},
        {AppIndexEvent::NAVIGATE_TO_MODULE, [this](auto&) { navigateTo(ScreenModule::ID_SCREEN_MODULE); }},
        {AppIndexEvent::NAVIGATE_BACK_TO_MODULE, [this](auto&) { navigateTo(ScreenModule::ID_SCREEN_MODULE); }},
        {AppIndexEvent::NAVIGATE_TO_SEARCH_MODULE, [this](auto&) { navigateTo(ScreenModule::ID_SCREEN_SEARCH_MODULE); }},
        {AppIndexEvent::CACHE_AXIS_SKILLS_SCROLLPOS_EVENT,
         [this](platform::events::Event& e) {
             // A payload that is not a double leaves the kept scroll position as it was.
             if (const auto* y = mediator::payloadAs<double>(e.data)) scrollPos_ = *y;
         }},
    };
    auto item = [&calls](std::function<std::unique_ptr<platform::display::DisplayObject>()> factory) {
        ScreenNavigatorItem i;
        i.factory = std::move(factory);
        i.calls = calls;
        return i;
    };
    navigator_->addScreen(ScreenLevel::ID_SCREEN_LEVEL, item([] { return std::make_unique<ScreenLevel>(); }));
    navigator_->addScreen(ScreenAxisSkills::ID_SCREEN_AXIS_SKILLS,
                          item([] { return std::make_unique<ScreenAxisSkills>(); }));
    navigator_->addScreen(ScreenModule::ID_SCREEN_MODULE, item([] { return std::make_unique<ScreenModule>(); }));
    // The search screen is the same class as the module screen under a second id; draw() uses the
    // id to choose between the filtered full list and the chosen modules.
    navigator_->addScreen(ScreenModule::ID_SCREEN_SEARCH_MODULE, item([] { return std::make_unique<ScreenModule>(); }));
    navigator_->showScreen(ScreenModule::ID_SCREEN_SEARCH_MODULE);  // the first screen comes without a fade
    navigator_->setTransition(ScreenNavigator::fade(FADE_SECONDS));
}

// The flag makes onSearch() return at once if setting the text raises CHANGE, so no filtering runs
// and no search event is sent. The magnifier is shown here because onSearch() is the other place
// that does it, and it is skipped.
void AppIndex::clearSearch() {
    silentSearch_ = true;
    inputSearch_->setText("");
    silentSearch_ = false;
    if (lupa_) lupa_->setVisible(true);
}

// Builds a new collection on each call, in the order of the full list, so setData() sees a changed
// pointer and marks the data. Items that are not module records are dropped, and without a full
// list the result is empty, not null.
AppIndex::CollectionPtr AppIndex::filteredModules() const {
    auto passing = std::make_shared<platform::controls::Array>();
    for (std::size_t i = 0; allModules_ && i < allModules_->length(); ++i) {
        auto item = allModules_->getItemAt(i);
        const auto module = mediator::recordIn<ClientIndexItemResponseVO>(item);
        if (module && passesFilter(*module)) passing->push_back(std::move(item));
    }
    return std::make_shared<ListCollection>(passing);
}

void AppIndex::onSearch() {
    if (silentSearch_) return;
    const std::string& text = inputSearch_->text();
    if (lupa_) lupa_->setVisible(text.empty());
    if (!allModules_) return;
    filterText_ = text;
    // This replaces the chosen skill's modules with the search result; navigateTo() restores them
    // from tempDataProviderModules. It also marks the data, so an open search screen is refilled
    // by draw().
    setDataProviderModules(filteredModules());
    // On another screen the search event tells the host that a search has begun; once the search
    // screen is active, further typing only refreshes the list.
    if (navigator_->activeScreenID() != ScreenModule::ID_SCREEN_SEARCH_MODULE)
        dispatchEventWith(AppIndexEvent::SEARCH_MODULE_EVENT);
}

// Subscribes before showing the screen, so a transition that completes at once is still noticed.
// The subscription is held in one member and cleared when it fires, so each call reports one
// finished change.
void AppIndex::navigateTo(const std::string& screenId, Scroll scroll) {
    if (scroll == Scroll::Reset) scrollPos_ = 0;
    transitionSub_ = navigator_->on(TRANSITION_COMPLETE, [this](platform::events::Event&) {
        transitionSub_ = {};
        // A search may have overwritten the module collection, so the kept one goes back before
        // the invalidation below leads draw() to feed the screen.
        if (navigator_->activeScreenID() == ScreenModule::ID_SCREEN_MODULE && tempDataProviderModules)
            setDataProviderModules(tempDataProviderModules);
        invalidate();
        dispatchEventWith(AppIndexEvent::NAVIGATE_ANIMATION_END);
    });
    navigator_->showScreen(screenId);
}

void AppIndex::draw() {
    // The index is requested only when the activation flag was marked by itself; a redraw with
    // everything invalid, such as one after navigateTo(), must not request it again.
    if (!isInvalid(INVALIDATION_FLAG_ALL) && isInvalid(INVALIDATION_FLAG_APPACTIVATE)) requestIndex();
    if (isInvalid(INVALIDATION_FLAG_DATA) && navigator_) {
        const std::string& id = navigator_->activeScreenID();
        // The cast gives null when no screen is active or it is not an IndexScreen, and nothing is
        // fed then.
        auto* screen = dynamic_cast<IndexScreen*>(navigator_->activeScreen());
        if (screen) {
            if (id == ScreenLevel::ID_SCREEN_LEVEL) screen->setDataProvider(levels_);
            else if (id == ScreenAxisSkills::ID_SCREEN_AXIS_SKILLS) {
                // The scroll position is set before the data, so the screen already has it when
                // the list arrives.
                static_cast<ScreenAxisSkills*>(screen)->SCROLLPOS_HELPER = scrollPos_;
                screen->setDataProvider(skills_);
            } else if (id == ScreenModule::ID_SCREEN_MODULE) screen->setDataProvider(modules_);
            else if (id == ScreenModule::ID_SCREEN_SEARCH_MODULE && allModules_) screen->setDataProvider(filteredModules());
        }
    }
    if (isInvalid(INVALIDATION_FLAG_SIZE) || isInvalid(INVALIDATION_FLAG_STYLES)) layout();
}

void AppIndex::layout() {
    const double w = needsWidth() ? actualWidth() : explicitWidth();
    const double h = needsHeight() ? actualHeight() : explicitHeight();
    // The size is stored without marking the control invalid, since this runs inside draw() and
    // would otherwise ask for another pass.
    setSizeInternal(w, h, Invalidate::No);
    const double innerW = w - paddingLeft() - paddingRight();
    const double innerH = h - paddingTop() - paddingBottom();
    if (bg_) {
        bg_->setWidth(innerW);
        bg_->setHeight(navBarHeight);
        bg_->setPosition(paddingLeft(), paddingTop());
    }
    navBar_->setSize(innerW, navBarHeight);
    navBar_->setPosition(paddingLeft(), paddingTop());
    navigator_->setSize(innerW, innerH - navBarHeight + gapBottonNavBar);
    navigator_->setPosition(paddingLeft(), paddingTop() + navBarHeight + gapBottonNavBar);
    // The input is validated first because its measured size is read next. It is centred on the
    // bar's height: a 60 px bar and a 40 px input with no top padding give y 10. The magnifier and
    // keyboard button are placed from the input, so they must come after it.
    inputSearch_->validate();
    inputSearch_->setPosition(innerW - inputSearch_->actualWidth() - paddingRight(),
                              paddingTop() + navBarHeight / 2.0 - inputSearch_->actualHeight() / 2);
    if (lupa_)
        lupa_->setPosition(inputSearch_->x() + inputSearch_->paddingLeft,
                           inputSearch_->y() + (inputSearch_->actualHeight() - lupa_->height()) / 2);
    if (btKeyboard_) {
        btKeyboard_->validate();
        btKeyboard_->setPosition(inputSearch_->x() + inputSearch_->actualWidth() - btKeyboard_->actualWidth() - 2,
                                 inputSearch_->y() + 3);
    }
}

// Called from draw() on activation; the answer comes back through the data setters, not from this
// call.
void AppIndexSchool::requestIndex() { dispatchEventWith(AppIndexEvent::REQUEST_INDEX_SCHOOL_EVENT); }
void AppIndexVindel::requestIndex() { dispatchEventWith(AppIndexEvent::REQUEST_INDEX_VINDEL_EVENT); }

}  // namespace vindel::apps::index
