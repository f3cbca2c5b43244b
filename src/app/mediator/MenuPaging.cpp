/*
 * Keeps the list's horizontal page, the page indicator and the marked pages in step for the menu
 * screen shown. A finished screen change enters through show(), which subscribes to the new
 * screen, passes its page count and page to the indicator, works out the marks and hands the
 * result to the menu. After that the subscriptions carry the flow: scrolling the list moves the
 * indicator, and a change of the indicator scrolls the list. The handlers look up the view and the
 * active screen at each event instead of holding on to them.
 */
#include "app/mediator/MenuPaging.h"

#include <algorithm>

#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/base/EventPayload.h"
#include "app/view/menus/AbstractMenu.h"
#include "app/view/menus/Menu.h"
#include "platform/controls/ControlEvents.h"

namespace vindel::mediator {

namespace nav = business::service::vo::navigation;
namespace ControlEvents = platform::controls::ControlEvents;
using view::menus::AbstractMenu;

void MenuPaging::attach(view::menus::Menu& menu) { view_ = &menu; }

// The subscriptions go before the view reference, so no handler stays behind on a menu this object
// has let go.
void MenuPaging::detach() {
    stop();
    view_ = nullptr;
}

// Null covers three cases at once: no view, no active screen, or a screen that is not an
// AbstractMenu. Callers therefore test one pointer.
AbstractMenu* MenuPaging::activeMenu() const {
    auto* menu = view_.get();
    return menu ? dynamic_cast<AbstractMenu*>(menu->navigator->activeScreen()) : nullptr;
}

std::string MenuPaging::activeScreenId() const {
    auto* menu = view_.get();
    return menu ? menu->navigator->activeScreenID() : std::string();
}

void MenuPaging::show(AbstractMenu& active) {
    auto* menu = view_.get();
    if (!menu) return;
    // Has to come before the indicator is touched: a CHANGE raised below must reach this screen's
    // handler, and follow() has by then dropped the former screen's.
    follow(active);
    auto* paging = active.menuPaging();
    auto* indicator = menu->interaction ? menu->interaction->pageIndicator : nullptr;
    // A screen without paging counts as a single page: index 0 of 1.
    const int listPage = paging ? paging->horizontalPageIndex() : 0;
    const int pageCount = paging ? paging->horizontalPageCount() : 1;
    if (indicator) {
        // The count goes in before the index, so the index is set against this screen's range and
        // not the former one's.
        indicator->setPageCount(static_cast<std::size_t>(pageCount));
        // When the index already matches, for instance page 2 on both the old and the new screen,
        // CHANGE is dispatched by hand so that its listeners still run for the new screen.
        if (static_cast<int>(indicator->selectedIndex()) != listPage)
            indicator->setSelectedIndex(static_cast<std::size_t>(listPage));
        else
            indicator->dispatchEvent(platform::events::Event(ControlEvents::CHANGE));
    }
    // Must precede refreshPageIndex(), which is given the three vectors; otherwise the menu would
    // get the former screen's marks.
    refreshMarks();
    menu->refreshPageIndex(listPage, pageCount, indicationPages_.get(), notificationPages_.get(), reinforcementPages_.get());
}

void MenuPaging::selectPage(int page) {
    auto* menu = view_.get();
    auto* indicator = menu && menu->interaction ? menu->interaction->pageIndicator : nullptr;
    // A negative page differs from a valid index and is raised to 0, so -1 selects the first page.
    if (indicator && static_cast<int>(indicator->selectedIndex()) != page)
        indicator->setSelectedIndex(static_cast<std::size_t>(std::max(0, page)));
}

void MenuPaging::follow(AbstractMenu& screen) {
    subs_.clear();
    auto* menu = view_.get();
    if (auto* list = screen.menu())
        subs_.push_back(list->on(ControlEvents::SCROLL, [this](platform::events::Event&) {
            // Asked for anew at each scroll event, so an event that arrives around a screen change
            // works on the active screen or returns.
            auto* s = activeMenu();
            auto* paging = s ? s->menuPaging() : nullptr;
            auto* m = view_.get();
            if (!paging || !m || !m->interaction || !m->interaction->pageIndicator) return;
            m->interaction->pageIndicator->setPageCount(static_cast<std::size_t>(paging->horizontalPageCount()));
            m->interaction->pageIndicator->setSelectedIndex(static_cast<std::size_t>(paging->horizontalPageIndex()));
        }));
    if (auto* list = screen.menu())
        subs_.push_back(list->on(ControlEvents::SCROLL_COMPLETE, [this](platform::events::Event&) {
            onScrollComplete();
        }));
    if (menu && menu->interaction && menu->interaction->pageIndicator)
        subs_.push_back(menu->interaction->pageIndicator->on(ControlEvents::CHANGE, [this](platform::events::Event&) {
            auto* s = activeMenu();
            auto* m = view_.get();
            // While the list scrolls, the SCROLL handler moves the indicator itself, and answering
            // that CHANGE would push the list about during its own movement. Only a change with
            // the list at rest, such as a tap, scrolls it.
            if (!s || !s->menu() || s->menu()->isScrolling() || !m || !m->interaction) return;
            s->scrollToIndex(static_cast<int>(m->interaction->pageIndicator->selectedIndex()));
        }));
}

void MenuPaging::onScrollComplete() {
    auto* s = activeMenu();
    auto* m = view_.get();
    if (!s || !s->menu() || !m) return;
    s->menu()->setTouchable(true);
    auto* paging = s->menuPaging();
    const int page = paging ? paging->horizontalPageIndex() : 0;
    const int pageCount = paging ? paging->horizontalPageCount() : 1;
    // The marks are reused as show() left them, since they depend on the items and not on the page
    // reached.
    m->refreshPageIndex(page, pageCount, indicationPages_.get(), notificationPages_.get(), reinforcementPages_.get());
}

// Null vectors mean the screen was not examined for marks; empty ones mean it was and had none.
void MenuPaging::refreshMarks() {
    indicationPages_.reset();
    notificationPages_.reset();
    reinforcementPages_.reset();
    auto* screen = activeMenu();
    const std::string id = activeScreenId();
    if (!screen || id == AbstractMenu::MENU_DISCIPLINE || id == AbstractMenu::MENU_CONTENT || id == AbstractMenu::MENU_SKILL)
        return;
    auto* paging = screen->menuPaging();
    const auto& items = screen->dataProvider();
    if (!paging || !items || items->length() == 0) return;
    const int perPage = paging->getItemPageCount();
    if (perPage < 0) return;
    indicationPages_ = std::make_shared<std::vector<int>>();
    notificationPages_ = std::make_shared<std::vector<int>>();
    reinforcementPages_ = std::make_shared<std::vector<int>>();
    // Items are visited in rising order, so comparing with the last entry is enough to keep the
    // pages sorted and free of duplicates. Marked items 4, 5 and 9 at 4 per page give 1, 1, 2 and
    // are stored as 1, 2.
    auto add = [](std::vector<int>& pages, int page) {
        if (pages.empty() || page > pages.back()) pages.push_back(page);
    };
    for (std::size_t i = 0; i < items->length(); ++i) {
        // The level screen is the one whose items carry the marks.
        const auto node = recordIn<nav::DisciplinaSerieVO>(items->getItemAt(i));
        // A skipped item still counts in i, so the pages of the items after it stay right.
        if (!node) continue;
        // Integer division: item 9 at 4 per page is on page 2. A count of 0 cannot divide, so
        // everything falls on page 0.
        const int page = perPage > 0 ? static_cast<int>(i) / perPage : 0;
        if (node->Indicado()) add(*indicationPages_, page);
        if (node->Notificado()) add(*notificationPages_, page);
        if (node->Reforco()) add(*reinforcementPages_, page);
    }
}

void MenuPaging::next() {
    auto* screen = activeMenu();
    auto* paging = screen ? screen->menuPaging() : nullptr;
    auto* menu = view_.get();
    if (!paging || !menu || !menu->interaction) return;
    // A snapping list moves by whole pages, any other by one item from the list's selection. The
    // cap holds the last page: index 2 of 3 pages gives min(3, 2) = 2.
    if (paging->snapToPages()) {
        const int next = std::min(static_cast<int>(menu->interaction->pageIndicator->selectedIndex()) + 1,
                                  paging->horizontalPageCount() - 1);
        screen->scrollToIndex(next);
    } else if (auto* list = screen->menuList()) {
        screen->scrollToIndex(list->selectedIndex() + 1);
    }
}

void MenuPaging::previous() {
    auto* screen = activeMenu();
    auto* paging = screen ? screen->menuPaging() : nullptr;
    auto* menu = view_.get();
    if (!paging || !menu || !menu->interaction) return;
    if (paging->snapToPages()) {
        // Holds at the first page: from index 0, max(-1, 0) = 0.
        const int previous = std::max(static_cast<int>(menu->interaction->pageIndicator->selectedIndex()) - 1, 0);
        screen->scrollToIndex(previous);
    } else if (auto* list = screen->menuList()) {
        screen->scrollToIndex(list->selectedIndex() - 1);
    }
}

}  // namespace vindel::mediator
