#include "app/view/renderers/AppAcademyListItemRenderer.h"

#include "app/apps/academy/AcademyEvents.h"
#include "app/business/service/vo/apps/academy/PracticeRecords.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace vindel::view::renderers {

using business::service::vo::apps::academy::PracticeVO;
using platform::controls::Label;
namespace ControlEvents = platform::controls::ControlEvents;

namespace {
const bool kIdentityRegistered = [] {
    platform::controls::registerItemIdentity<PracticeVO>();
    return true;
}();

std::shared_ptr<PracticeVO> practiceOf(const std::any& data) {
    if (auto* p = std::any_cast<std::shared_ptr<PracticeVO>>(&data)) return *p;
    return nullptr;
}
}  // namespace

AppAcademyListItemRenderer::AppAcademyListItemRenderer() { (void)kIdentityRegistered; }
AppAcademyListItemRenderer::~AppAcademyListItemRenderer() = default;

void AppAcademyListItemRenderer::setData(std::any data) {
    if (platform::controls::itemEquals(data_, data)) return;
    data_ = std::move(data);
    invalidate(INVALIDATION_FLAG_DATA);
}

void AppAcademyListItemRenderer::setOwner(platform::controls::List* owner) {
    if (owner_ == owner) return;
    owner_ = owner;
    invalidate(INVALIDATION_FLAG_DATA);
}

void AppAcademyListItemRenderer::setItemSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    invalidate(INVALIDATION_FLAG_SELECTED);
    dispatchEventWith(ControlEvents::CHANGE);
}

void AppAcademyListItemRenderer::initialize() {
    container_ = &addChild(std::make_unique<platform::display::DisplayObjectContainer>());
    if (bg) bg_ = &container_->addChild(std::move(bg));
    if (icon) {
        icon_ = &container_->addChild(std::move(icon));
        icon_->setTouchable(false);
    }
    auto name = std::make_unique<Label>();
    name->addStyleName(LABEL_NAME_NAME);
    name->setTouchable(false);
    name_ = &container_->addChild(std::move(name));
    auto date = std::make_unique<Label>();
    date->addStyleName(LABEL_DATE_NAME);
    date->setTouchable(false);
    date_ = &container_->addChild(std::move(date));
    touchSub_ = on(platform::display::DisplayEvents::TOUCH, [this](platform::events::Event& e) { onTouch(e); });
}

void AppAcademyListItemRenderer::draw() {
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool layoutInvalid = isInvalid(INVALIDATION_FLAG_LAYOUT);
    const bool selectedInvalid = isInvalid(INVALIDATION_FLAG_SELECTED);
    setSizeInternal(needsWidth() ? 0 : explicitWidth(), needsHeight() ? 0 : explicitHeight(), false);
    if (dataInvalid) {
        if (auto practice = practiceOf(data_)) {
            if (icon_) icon_->setVisible(practice->isComplete());
            name_->setText(practice->Name.value_or(std::string()));
            date_->setText(practice->displayDate());
        }
    }
    if (dataInvalid || sizeInvalid || layoutInvalid) {
        name_->validate();
        date_->validate();
        const double w = actualWidth();
        const double boxW = bg_ ? bg_->width() : 0, boxH = bg_ ? bg_->height() : 0;
        const double boxX = (w - boxW) / 2;
        if (bg_) bg_->setPosition(boxX, 15);
        if (icon_) icon_->setPosition(boxX + boxW - icon_->width() + 15, 0);
        name_->setPosition((w - name_->actualWidth()) / 2, boxH / 2 - name_->actualHeight() / 2 + 15);
        date_->setPosition((w - date_->actualWidth()) / 2, 15 + boxH + 20);
        // Scaled and faded about the centre of what it holds.
        auto content = container_->bounds(container_);
        container_->setPivot(content.x + content.width / 2, content.y + content.height / 2);
        container_->setPosition(w / 2, actualHeight() / 2);
    }
    if (dataInvalid || sizeInvalid || selectedInvalid) {
        container_->setScale(selected_ ? 1 : scaleFactor);
        container_->setAlpha(selected_ ? 1 : 0.5);
    }
}

void AppAcademyListItemRenderer::onTouch(platform::events::Event& e) {
    auto practice = practiceOf(data_);
    if (!practice || !selected_) return;
    auto* t = dynamic_cast<platform::display::TouchEvent*>(&e);
    const auto* touch = t ? t->getTouch(this, platform::display::TouchPhase::Ended) : nullptr;
    if (!touch || touch->id != 0) return;
    auto* s = stage();
    auto* under = s ? s->hitTest({touch->globalX, touch->globalY}) : nullptr;
    if (!under || !isAncestorOf(under)) return;
    dispatchEvent(apps::academy::AcademyEvents(apps::academy::AcademyEvents::OPEN_PRACTICE_EVENT, true, std::any(practice)));
}

}  // namespace vindel::view::renderers
