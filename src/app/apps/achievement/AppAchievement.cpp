#include "app/apps/achievement/AppAchievement.h"

#include <algorithm>

#include "app/apps/achievement/AppAchievementsEvent.h"
#include "app/brevio/data/AListCollection.h"
#include "app/business/service/vo/apps/achievements/AchievementRecords.h"
#include "app/base/EventPayload.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/TabBar.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

namespace vindel::apps::achievement {

namespace ach = business::service::vo::apps::achievements;
namespace ControlEvents = platform::controls::ControlEvents;
using platform::controls::Label;
using platform::controls::List;
using platform::controls::TabBar;
using platform::display::Transition;

namespace {
constexpr double kPauseBeforeSlideInSeconds = 0.25;

constexpr const char* kLevelCode = "LevelCode";
constexpr const char* kLevelName = "LevelName";
constexpr const char* kUnlockedCount = "AchievementUnlockedCount";
constexpr const char* kAchievements = "AchievementsGetter";
}  // namespace

std::optional<std::string> AppAchievement::levelText(const Level& level, const std::string& name) {
    if (!level) return std::nullopt;
    if (name == kLevelCode) return level->LevelCode.value_or(std::string());
    if (name == kLevelName) return level->LevelName.value_or(std::string());
    if (name == kUnlockedCount) return std::to_string(level->AchievementUnlockedCount);
    return std::nullopt;
}

std::optional<int> AppAchievement::levelCount(const Level& level, const std::string& name) {
    if (!level || name != kUnlockedCount) return std::nullopt;
    return level->AchievementUnlockedCount;
}

std::shared_ptr<platform::controls::Array> AppAchievement::levelAchievements(const Level& level, const std::string& name) {
    if (!level || name != kAchievements) return nullptr;
    auto items = std::make_shared<platform::controls::Array>();
    if (const auto& birds = level->AchievementsGetter())
        for (const auto& bird : *birds) items->push_back(bird);
    return items;
}

namespace {

// The level record of a tab's item; null for any other item.
AppAchievement::Level levelOf(const platform::controls::ListCollection& levels, std::size_t index) {
    return mediator::recordIn<AppAchievement::Level::element_type>(levels.getItemAt(index));
}

}  // namespace

AppAchievement::AppAchievement() = default;
AppAchievement::~AppAchievement() = default;

void AppAchievement::setDataProvider(std::shared_ptr<platform::controls::ListCollection> data) {
    if (data == dataProvider_) return;
    dataProvider_ = std::move(data);
    invalidate(INVALIDATION_FLAG_DATA);
}

void AppAchievement::deactivate() {
    invalidate(INVALIDATION_FLAG_APP_DEACTIVATE);
    setTouchable(false);
}

void AppAchievement::initialize() {
    if (background) {
        background_ = &addChildAt(std::move(background), 0);
        background_->setTouchable(false);
    }
}

void AppAchievement::draw() {
    const bool all = isInvalid(INVALIDATION_FLAG_ALL);
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool layoutInvalid = isInvalid(INVALIDATION_FLAG_LAYOUT);
    const bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);
    // A full redraw reads every flag as set: the app's own flags count only outside it.
    const bool activate = !all && isInvalid(INVALIDATION_FLAG_APP_ACTIVATE);
    const bool closing = !all && isInvalid(INVALIDATION_FLAG_APP_DEACTIVATE);

    setSizeInternal(needsWidth() ? 0 : explicitWidth(), needsHeight() ? 0 : explicitHeight(), Invalidate::No);
    if (all) eventMap_ = std::make_unique<brevio::events::EventMap>();
    if (activate) {
        createControls();
        dispatchEvent(AppAchievementsEvent(AppAchievementsEvent::REQUEST_ACHIEVEMENTS_EVENT));
    }
    if (dataInvalid) refreshData();
    if (sizeInvalid || stateInvalid || activate || dataInvalid) sizeParts();
    if (sizeInvalid || stateInvalid || layoutInvalid || dataInvalid || activate) layoutParts();
    if (closing) closingStep();
}

void AppAchievement::createControls() {
    if (!list_) {
        auto list = std::make_unique<List>();
        list->addStyleName(LIST_CONTROL_NAME);
        list->clipContent = false;  // birds and branches reach past the list while it slides
        list_ = &addChild(std::move(list));
    }
    if (!counter_) {
        auto label = std::make_unique<Label>();
        label->addStyleName(LABEL_COUNT_NAME);
        counter_ = &addChild(std::move(label));
    }
    if (!countIcon_ && lblAchievementCountIcon) {
        countIcon_ = &addChild(std::move(lblAchievementCountIcon));
        countIcon_->setTouchable(false);
    }
    if (!tabBar_) {
        auto bar = std::make_unique<TabBar>();
        bar->addStyleName(LEVEL_TAB_CONTROL_NAME);
        bar->labelFunction = [this](const std::any& item) {  // the toolkit's label hook takes the untyped item
            return levelText(mediator::recordIn<Level::element_type>(item), levelTabLabelData).value_or(std::string());
        };
        tabBar_ = &addChild(std::move(bar));
        tabChangeSub_ = tabBar_->on(ControlEvents::CHANGE, [this](platform::events::Event&) { onTabChange(); });
        if (levelTabBackground) {
            tabFiller_ = &addChild(std::move(levelTabBackground));
            tabFiller_->setTouchable(false);
        }
    }
}

void AppAchievement::refreshData() {
    if (!dataProvider_ || !tabBar_) return;
    int found = 0;
    for (std::size_t i = 0; i < dataProvider_->length(); ++i)
        if (levelText(levelOf(*dataProvider_, i), kLevelCode).value_or(std::string()) == levelCode) {
            found = static_cast<int>(i);
            break;
        }
    tabChangeSub_.reset();
    tabBar_->setDataProvider(dataProvider_);
    bool changedByBar = false;
    tabChangeSub_ = tabBar_->on(ControlEvents::CHANGE, [this, &changedByBar](platform::events::Event&) {
        changedByBar = true;
        onTabChange();
    });
    tabBar_->setSelectedIndex(found);
    tabChangeSub_ = tabBar_->on(ControlEvents::CHANGE, [this](platform::events::Event&) { onTabChange(); });
    if (!list_ || dataProvider_->length() == 0) return;
    if (changedByBar) refill(selectedLevel());
    else onTabChange();
}

AppAchievement::Level AppAchievement::selectedLevel() const {
    if (!dataProvider_ || !tabBar_ || tabBar_->selectedIndex() < 0) return nullptr;
    return levelOf(*dataProvider_, static_cast<std::size_t>(tabBar_->selectedIndex()));
}

void AppAchievement::onTabChange() {
    if (!list_ || !dataProvider_ || dataProvider_->length() == 0) return;
    if (!hasTransitioned_) {
        hasTransitioned_ = true;
        slideIn();
    } else {
        slideOut();
    }
}

void AppAchievement::slideOut() {
    auto* s = stage();
    if (!s || !list_) return;
    setTouchable(false);
    s->juggler().removeTweens(list_);
    s->juggler()
        .tween(*list_, achievementsInOutAnimationDuration, Transition::EaseInBack)
        .animate("y", actualHeight())
        .onComplete([this] {
            refill(selectedLevel());
            if (!tabBar_) return slideIn();
            if (auto* st = stage()) st->juggler().delayCall([this] { slideIn(); }, kPauseBeforeSlideInSeconds, list_);
        });
}

void AppAchievement::slideIn() {
    auto* s = stage();
    if (!s || !list_) return;
    list_->setY(-list_->actualHeight());
    refill(selectedLevel());
    s->juggler().removeTweens(list_);
    s->juggler()
        .tween(*list_, achievementsInOutAnimationDuration, Transition::EaseOutBounce)
        .animate("y", achievementDisplayPosY_)
        .onComplete([this] {
            setTouchable(true);
            dispatchEvent(AppAchievementsEvent(AppAchievementsEvent::LIST_ANIMATION_FINISHED_EVENT));
        });
}

void AppAchievement::refill(const Level& level) {
    if (!list_) return;
    if (auto items = levelAchievements(level, levelTabProviderData))
        list_->setDataProvider(std::make_shared<brevio::data::AListCollection>(items));
    const int unlocked = levelCount(level, achievementCountData).value_or(0);
    const std::size_t shown = list_->dataProvider() ? list_->dataProvider()->length() : 0;
    if (counter_) counter_->setText(std::to_string(unlocked) + "/" + std::to_string(shown));
}

void AppAchievement::sizeParts() {
    if (background_) {
        background_->setWidth(actualWidth());
        background_->setHeight(actualHeight());
    }
    const double w = std::max(0.0, actualWidth() - paddingLeft() - paddingRight());
    double h = actualHeight() - paddingTop() - paddingBottom();
    if (tabBar_) {
        const double tabs = dataProvider_ ? static_cast<double>(dataProvider_->length()) * levelTabButtonWidth : actualWidth();
        tabBar_->setSize(std::min(tabs, w), levelTabHeight);
        tabBar_->validate();
        if (tabFiller_) {
            tabFiller_->setWidth(std::max(0.0, w - tabBar_->actualWidth()));
            tabFiller_->setHeight(levelTabHeight);
        }
        h -= levelTabHeight + gap;
    }
    if (counter_) {
        counter_->setMaxWidth(w);
        counter_->validate();
        h -= counter_->actualHeight() + gap;
    }
    if (countIcon_) h -= countIcon_->height() + gap;
    if (list_) list_->setSize(w, std::max(0.0, h));
}

void AppAchievement::layoutParts() {
    double y = paddingTop();
    if (tabBar_) {
        tabBar_->setPosition(paddingLeft(), y);
        if (tabFiller_) tabFiller_->setPosition(paddingLeft() + tabBar_->actualWidth(), y);
        y += tabBar_->actualHeight() + gap;
    }
    if (list_) {
        const bool sliding = stage() && stage()->juggler().containsTweens(list_);
        if (!sliding) list_->setPosition(paddingLeft(), y);
        else list_->setX(paddingLeft());
        achievementDisplayPosY_ = y;
        list_->validate();
        y += list_->actualHeight() + gap;
    }
    if (countIcon_) {
        countIcon_->setPosition((actualWidth() - countIcon_->width()) / 2, y);
        y += countIcon_->height() + gap;
    }
    if (counter_) {
        counter_->validate();
        counter_->setPosition((actualWidth() - counter_->actualWidth()) / 2, y);
    }
}

void AppAchievement::closingStep() {
    if (list_) {
        // The frame zooms out next: keep the tiles inside the list meanwhile.
        list_->clipContent = true;
        list_->invalidate(INVALIDATION_FLAG_SCROLL);
    }
    if (auto* s = stage(); s && list_) s->juggler().removeTweens(list_);
    dispatchEvent(AppAchievementsEvent(AppAchievementsEvent::CLOSE_READY_EVENT));
}

void AppAchievement::dispose() {
    if (auto* s = stage(); s && list_) s->juggler().removeTweens(list_);
    tabChangeSub_.reset();
    if (eventMap_) eventMap_->removeAllMappedEvents();
    BrevioControl::dispose();
}

}  // namespace vindel::apps::achievement
