/*
 * Puts three panels and a scrolling list of cards on one screen and passes data from outside on to
 * the panels. A panel set before initialize() waits in a pending pointer; initialize() makes the
 * missing ones and moves them into the display tree, while raw pointers serve the setters, the
 * transitions and the layout. resizeContent() sizes the list and the bottom strip, and
 * layoutContent() places the parts against the screen's edges. Calls meant for a panel that does
 * not exist do nothing.
 */
#include "app/view/menus/MenuContent.h"

#include "app/apps/follow/view/panels/FollowProgressChart.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/view/renderers/MenuContentItemRenderer.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/VerticalLayout.h"

namespace vindel::view::menus {

using panels::MenuContentAchievementsAreaPanel;
using panels::MenuContentBottomPanel;
using panels::MenuContentQuestionAreaPanel;
using platform::controls::HorizontalAlign;
using platform::controls::VerticalAlign;

MenuContent::MenuContent() = default;
MenuContent::~MenuContent() = default;

// pendingQuestions_ owns the panel until initialize() moves it into the display tree. Set it
// before initialize(), the one place where pending panels join the tree. A null panel leaves
// questionsPanel null, so initialize() makes the default one.
void MenuContent::setQuestionsPanel(std::unique_ptr<MenuContentQuestionAreaPanel> panel) {
    pendingQuestions_ = std::move(panel);
    questionsPanel = pendingQuestions_.get();
}
void MenuContent::setAchievementPanel(std::unique_ptr<MenuContentAchievementsAreaPanel> panel) {
    pendingAchievements_ = std::move(panel);
    achievementPanel = pendingAchievements_.get();
}
void MenuContent::setBottomPanel(std::unique_ptr<MenuContentBottomPanel> panel) {
    pendingBottom_ = std::move(panel);
    bottomPanel = pendingBottom_.get();
    // Hands over a level that was set earlier, so setIdLevel() and setBottomPanel() may come in
    // either order.
    if (bottomPanel) bottomPanel->setContentLevel(idLevel);
}

void MenuContent::setIdLevel(int id) {
    idLevel = id;
    if (bottomPanel) bottomPanel->setContentLevel(id);
}

// Needs the panel to exist already: the card is passed straight on and not kept here for a later
// one.
void MenuContent::setEvaluationCard(std::shared_ptr<business::service::vo::navigation::ConteudoVO> card) {
    if (questionsPanel) questionsPanel->setData(std::move(card));
}
void MenuContent::setAchievementsData(std::shared_ptr<business::service::vo::navigation::ModuloVO> module) {
    if (achievementPanel) achievementPanel->setData(std::move(module));
}
void MenuContent::setChartProvider(std::shared_ptr<business::service::vo::evaluation::NextResultDataVO> progress) {
    if (bottomPanel) bottomPanel->setChartProvider(std::move(progress));
}
// Without an achievements panel nothing plays and onComplete is not called, so let no other work
// wait on it before initialize() or after dispose().
void MenuContent::playAnimations(bool newHighScore, bool trophyUnlocked, bool achievementUnlocked,
                                 std::function<void()> onComplete) {
    if (achievementPanel)
        achievementPanel->playAnimations(newHighScore, trophyUnlocked, achievementUnlocked, std::move(onComplete));
}
void MenuContent::stopAchievementAnimations() {
    if (achievementPanel) achievementPanel->stopAnimations();
}

void MenuContent::initialize() {
    auto column = std::make_unique<platform::controls::VerticalLayout>();
    column->useVirtualLayout = true;
    column->paddingLeft = 20;
    column->paddingTop = 20;
    column->paddingRight = paddingRight();
    column->paddingBottom = paddingBottom();
    column->gap = itemRendererGap;
    column->horizontalAlign = HorizontalAlign::Center;
    column->verticalAlign = VerticalAlign::Top;
    setLayout(std::move(column));
    setSnapToPages(false);
    setItemRenderType(ItemRendererType::of<renderers::MenuContentItemRenderer>());

    if (!questionsPanel) setQuestionsPanel(std::make_unique<MenuContentQuestionAreaPanel>());
    // Ownership passes to the tree and the pending pointer becomes empty; questionsPanel stays
    // valid because the object itself does not move. The same holds for the other two panels.
    if (pendingQuestions_) addChild(std::move(pendingQuestions_));
    if (!achievementPanel) setAchievementPanel(std::make_unique<MenuContentAchievementsAreaPanel>());
    if (pendingAchievements_) addChild(std::move(pendingAchievements_));
    if (!bottomPanel) setBottomPanel(std::make_unique<MenuContentBottomPanel>());
    if (pendingBottom_) addChild(std::move(pendingBottom_));
    if (background) {
        background->setVisible(false);
        background->setTouchable(false);
        // Index 0 puts the background behind the panels added above. The public background pointer
        // is empty from here on, so later code goes through background_.
        background_ = &addChildAt(std::move(background), 0);
    }

    AbstractMenu::initialize();
    // The list is used without a null check, so this has to stay after the base initialize().
    auto* list = menu();
    list->setClipRect(std::nullopt);
    list->verticalScrollPolicy = platform::controls::ScrollPolicy::On;
    list->horizontalScrollPolicy = platform::controls::ScrollPolicy::Off;
    list->floatingScrollBars = true;
    if (verticalScrollBuilder) list->setVerticalScrollBarFactory(verticalScrollBuilder);
}

void MenuContent::refreshStyle() {
    AbstractMenu::refreshStyle();
    if (auto* list = menuList()) {
        // Copied into the lambda, so a later change of itemRendererMinWidth reaches the cards only
        // with the next refreshStyle().
        const double width = itemRendererMinWidth;
        list->setItemRendererProperties([width](platform::controls::Control& card) {
            card.setWidth(width);
            card.setMaxWidth(width);  // also when the list measures its first card at its own width
            card.setMaxHeight(LIST_HEIGHT);
        });
    }
}

// The list keeps a fixed size whatever the screen measures; the bottom strip and the background
// follow the width. The clip is 385 wide against the list's 375, which leaves 10 more to draw in
// on the right.
void MenuContent::resizeContent() {
    const double w = actualWidth();
    if (bottomPanel) bottomPanel->setSize(w, BOTTOM_PANEL_HEIGHT);
    if (background_) background_->setWidth(w);
    if (auto* list = menu()) {
        list->setSize(LIST_WIDTH, LIST_HEIGHT);
        list->setClipRect(platform::display::Rectangle{0, 0, LIST_CLIP_WIDTH, LIST_HEIGHT});
    }
}

void MenuContent::layoutContent() {
    AbstractMenu::layoutContent();
    vindel::apps::follow::view::panels::skinBarButton(thumbButton, thumbSkin, skinnedThumb_);
    vindel::apps::follow::view::panels::skinBarButton(trackButton, trackSkin, skinnedTrack_);
    const double w = actualWidth(), h = actualHeight();
    if (bottomPanel) bottomPanel->setPosition(0, h - BOTTOM_PANEL_HEIGHT);
    if (questionsPanel) {
        // Validated first so that the height used for centring is current: a panel 400 high on a
        // screen of 768 lands at y 184.
        questionsPanel->validate();
        questionsPanel->setPosition(paddingLeft(), (h - questionsPanel->actualHeight()) / 2);
        questionsPanel->setVisible(true);
    }
    if (achievementPanel) {
        achievementPanel->validate();
        achievementPanel->setPosition(w - achievementPanel->actualWidth(), paddingTop());
        achievementPanel->setVisible(true);
    }
    // Placed by the clip width, not the list width: at 1024 by 768 the list starts at (639, 564)
    // and ends at x 1014, while its clip reaches the edge at 1024.
    if (auto* list = menu()) list->setPosition(w - LIST_CLIP_WIDTH, h - LIST_HEIGHT);
    if (background_) {
        background_->setPosition(0, h);
        background_->setVisible(false);
    }
}

// The list scrolls only vertically: a horizontal page or position leaves it where it is across, and
// a position brings it to its top.
namespace {
bool scrollsAcross(const platform::controls::Scroller& list) {
    return list.horizontalScrollPolicy != platform::controls::ScrollPolicy::Off;
}
}  // namespace

void MenuContent::setScrollIndex(int pageIndex) {
    // Paging is tested first, so *menu() is read only when there is a paging list. With the
    // horizontal policy Off, as initialize() sets it, the call changes nothing.
    if (auto* paging = menuPaging(); paging && scrollsAcross(*menu())) paging->scrollToPageIndex(pageIndex, 0);
}

void MenuContent::scrollToIndex(int pageIndex) {
    if (auto* paging = menuPaging(); paging && scrollsAcross(*menu())) paging->scrollToPageIndex(pageIndex, scrollDuration_);
}

void MenuContent::scrollToPos(double position) {
    auto* list = menu();
    if (!list) return;
    // With the horizontal policy Off the position argument is ignored: the list keeps its x and
    // slides to y 0 in scrollDuration_ seconds.
    list->scrollToPosition(scrollsAcross(*list) ? position : list->horizontalScrollPosition(), 0, scrollDuration_);
}

// Clearing the pointers after the base has run turns later setter and animation calls into no-ops
// instead of uses of disposed panels.
void MenuContent::dispose() {
    AbstractMenu::dispose();  // disposes the panels with the other children (the stars stop there)
    questionsPanel = nullptr;
    achievementPanel = nullptr;
    bottomPanel = nullptr;
}

}  // namespace vindel::view::menus
