// Page indicator, header, button group and grouped list.
#include <algorithm>

#include "platform/controls/ButtonGroup.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/GroupedList.h"
#include "platform/controls/Header.h"
#include "platform/controls/PageIndicator.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace vindel::platform::controls {

namespace {
std::pair<double, double> measure(display::DisplayObject& o) {
    if (auto* c = dynamic_cast<Control*>(&o)) {
        c->validate();
        return {c->actualWidth(), c->actualHeight()};
    }
    return {o.width(), o.height()};
}
}  // namespace

// ---- PageIndicator --------------------------------------------------------------------------

PageIndicator::PageIndicator() {
    addEventListener(display::DisplayEvents::TOUCH, [this](events::Event& e) {
        auto* t = dynamic_cast<display::TouchEvent*>(&e);
        const display::Touch* touch = t ? t->getTouch(this, display::TouchPhase::Ended) : nullptr;
        if (!touch || pageCount_ < 2) return;
        display::Point p = touch->location(*this);
        bool horizontal = direction == display::Direction::Horizontal;
        double at = horizontal ? p.x : p.y, mid = (horizontal ? actualWidth() : actualHeight()) / 2;
        if (at < mid && selected_ > 0) setSelectedIndex(selected_ - 1);
        else if (at >= mid) setSelectedIndex(selected_ + 1);
    });
}

void PageIndicator::setPageCount(std::size_t count) {
    pageCount_ = std::max<std::size_t>(1, count);
    if (selected_ >= pageCount_) setSelectedIndex(pageCount_ - 1);
    invalidate(INVALIDATION_FLAG_DATA);
}

void PageIndicator::setSelectedIndex(std::size_t index) {
    index = std::min(index, pageCount_ - 1);
    if (index == selected_) return;
    selected_ = index;
    invalidate(INVALIDATION_FLAG_SELECTED);
    dispatchEventWith(ControlEvents::CHANGE);
}

void PageIndicator::draw() {
    removeChildren(display::Dispose::Yes);
    bool horizontal = direction == display::Direction::Horizontal;
    double pos = horizontal ? paddingLeft : paddingTop, across = 0;
    std::vector<display::DisplayObject*> symbols;
    for (std::size_t i = 0; i < pageCount_; ++i) {
        auto& f = i == selected_ ? selectedF_ : normal_;
        std::unique_ptr<display::DisplayObject> symbol =
            f ? f() : std::make_unique<display::Quad>(8, 8, i == selected_ ? 0xffffff : 0x888888);
        symbol->setTouchable(false);
        auto& s = addChild(std::move(symbol));
        auto [w, h] = measure(s);
        if (horizontal) { s.setPosition(pos, paddingTop); pos += w + gap; across = std::max(across, h); }
        else { s.setPosition(paddingLeft, pos); pos += h + gap; across = std::max(across, w); }
        symbols.push_back(&s);
    }
    pos -= gap;
    if (horizontal) setSizeInternal(pos + paddingRight, paddingTop + across + paddingBottom, false);
    else setSizeInternal(paddingLeft + across + paddingRight, pos + paddingBottom, false);
}

// ---- Header ---------------------------------------------------------------------------------

Header::Header() = default;

void Header::setTitle(std::string title) { title_ = std::move(title); invalidate(INVALIDATION_FLAG_DATA); }

void Header::setBackgroundSkin(std::unique_ptr<display::DisplayObject> skin) {
    if (background_) removeChild(*background_, display::Dispose::Yes);
    background_ = skin ? &addChildAt(std::move(skin), 0) : nullptr;
    invalidate(INVALIDATION_FLAG_SKIN);
}
void Header::addLeftItem(std::unique_ptr<display::DisplayObject> item) { left_.push_back(&addChild(std::move(item))); invalidate(INVALIDATION_FLAG_LAYOUT); }
void Header::addRightItem(std::unique_ptr<display::DisplayObject> item) { right_.push_back(&addChild(std::move(item))); invalidate(INVALIDATION_FLAG_LAYOUT); }

void Header::setTitleRendererFactory(TitleRendererFactory factory) {
    titleFactory_ = std::move(factory);
    if (titleRenderer_) {
        removeChild(*titleRenderer_, display::Dispose::Yes);
        titleRenderer_ = nullptr;
        createTitleRenderer();
    }
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Header::createTitleRenderer() {
    auto r = titleFactory_ ? titleFactory_() : std::make_unique<display::BitmapTextRenderer>();
    r->setTouchable(false);
    titleRenderer_ = &addChild(std::move(r));
}

void Header::initialize() { createTitleRenderer(); }

void Header::draw() {
    titleRenderer_->setTextFormat(titleFormat);
    titleRenderer_->setText(title_);
    double itemsH = 0;
    for (auto* o : left_) itemsH = std::max(itemsH, measure(*o).second);
    for (auto* o : right_) itemsH = std::max(itemsH, measure(*o).second);
    double h = needsHeight() ? paddingTop + std::max(itemsH, titleRenderer_->textHeight()) + paddingBottom : explicitHeight();
    double w = needsWidth() ? (stage() ? stage()->stageWidth() : 320) : explicitWidth();
    setSizeInternal(w, h, false);
    w = actualWidth();
    h = actualHeight();
    if (background_) { background_->setWidth(w); background_->setHeight(h); }
    double x = paddingLeft;
    for (auto* o : left_) {
        auto [iw, ih] = measure(*o);
        o->setPosition(x, (h - ih) / 2);
        x += iw + gap;
    }
    double rx = w - paddingRight;
    for (auto it = right_.rbegin(); it != right_.rend(); ++it) {
        auto [iw, ih] = measure(**it);
        rx -= iw;
        (*it)->setPosition(rx, (h - ih) / 2);
        rx -= gap;
    }
    double tw = titleRenderer_->textWidth();
    double tx = titleAlign == TitleAlign::PreferLeft ? x : titleAlign == TitleAlign::PreferRight ? rx - tw : (w - tw) / 2;
    titleRenderer_->setPosition(std::clamp(tx, x, std::max(x, rx - tw)), (h - titleRenderer_->textHeight()) / 2);
}

// ---- ButtonGroup ----------------------------------------------------------------------------

ButtonGroup::ButtonGroup() = default;

void ButtonGroup::setDataProvider(std::vector<ButtonGroupItem> items) {
    items_ = std::move(items);
    invalidate(INVALIDATION_FLAG_DATA);
}

std::unique_ptr<Button> ButtonGroup::createButton(const ButtonGroupItem& item, std::size_t index, std::size_t count) {
    const ButtonFactory* f = &factory_;
    if (index == 0 && firstFactory_) f = &firstFactory_;
    else if (index + 1 == count && count > 1 && lastFactory_) f = &lastFactory_;
    auto button = *f ? (*f)() : std::make_unique<Button>();
    button->setLabel(item.label);
    if (!customButtonStyleName.empty()) button->addStyleName(customButtonStyleName);
    return button;
}

void ButtonGroup::refreshButtons() {
    buttonSubs_.clear();
    for (auto* b : buttons_) removeChild(*b, display::Dispose::Yes);
    buttons_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        auto& b = addChild(createButton(items_[i], i, items_.size()));
        buttons_.push_back(&b);
        auto fn = items_[i].triggered;
        if (fn) buttonSubs_.push_back(b.on(ControlEvents::TRIGGERED, [fn](events::Event&) { fn(); }));
    }
}

void ButtonGroup::layoutButtons() {
    bool vertical = direction == display::Direction::Vertical;
    double pos = 0, across = 0;
    std::vector<std::pair<double, double>> sizes;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->validate();
        sizes.emplace_back(buttons_[i]->actualWidth(), buttons_[i]->actualHeight());
    }
    auto gapAfter = [&](std::size_t i) {
        if (i == 0 && !std::isnan(firstGap)) return firstGap;
        if (i + 2 == buttons_.size() && !std::isnan(lastGap)) return lastGap;
        return gap;
    };
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        pos += vertical ? sizes[i].second : sizes[i].first;
        if (i + 1 < buttons_.size()) pos += gapAfter(i);
        across = std::max(across, vertical ? sizes[i].first : sizes[i].second);
    }
    double w = needsWidth() ? paddingLeft + (vertical ? across : pos) + paddingRight : explicitWidth();
    double h = needsHeight() ? paddingTop + (vertical ? pos : across) + paddingBottom : explicitHeight();
    setSizeInternal(w, h, false);
    double availW = actualWidth() - paddingLeft - paddingRight, availH = actualHeight() - paddingTop - paddingBottom;
    double start = vertical ? paddingTop : paddingLeft;
    double extent = vertical ? availH : availW;
    double shift = 0;
    if (vertical ? verticalAlign == VerticalAlign::Middle : horizontalAlign == HorizontalAlign::Center) shift = (extent - pos) / 2;
    else if (vertical ? verticalAlign == VerticalAlign::Bottom : horizontalAlign == HorizontalAlign::Right) shift = extent - pos;
    double at = start + std::max(0.0, shift);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto [bw, bh] = sizes[i];
        if (vertical) {
            double x = paddingLeft + (horizontalAlign == HorizontalAlign::Center ? (availW - bw) / 2 : horizontalAlign == HorizontalAlign::Right ? availW - bw : 0);
            buttons_[i]->setPosition(x, at);
            at += bh;
        } else {
            double y = paddingTop + (verticalAlign == VerticalAlign::Middle ? (availH - bh) / 2 : verticalAlign == VerticalAlign::Bottom ? availH - bh : 0);
            buttons_[i]->setPosition(at, y);
            at += bw;
        }
        if (i + 1 < buttons_.size()) at += gapAfter(i);
    }
}

void ButtonGroup::draw() {
    if (isInvalid(INVALIDATION_FLAG_DATA) || isInvalid(INVALIDATION_FLAG_STYLES)) refreshButtons();
    layoutButtons();
}

// ---- GroupedList ----------------------------------------------------------------------------

GroupedList::GroupedList() = default;

void GroupedList::setGroups(std::vector<ListGroup> groups) {
    groups_ = std::move(groups);
    group_ = item_ = -1;
    invalidate(INVALIDATION_FLAG_DATA);
}

void GroupedList::setSelectedLocation(int group, int item) {
    if (group == group_ && item == item_) return;
    group_ = group;
    item_ = item;
    for (auto& [row, at] : rows_)
        if (auto* r = dynamic_cast<ListItemRenderer*>(row)) r->setItemSelected(at.first == group_ && at.second == item_);
    dispatchEventWith(ControlEvents::CHANGE);
}

void GroupedList::draw() {
    double w = needsWidth() ? 320 : explicitWidth();
    double h = needsHeight() ? 320 : explicitHeight();
    setSizeInternal(w, h, false);
    if (isInvalid(INVALIDATION_FLAG_DATA) || isInvalid(INVALIDATION_FLAG_STYLES)) {
        rowSubs_.clear();
        rows_.clear();
        viewPort().removeChildren(display::Dispose::Yes);
        for (std::size_t g = 0; g < groups_.size(); ++g) {
            std::unique_ptr<display::DisplayObject> header;
            if (headerFactory_) header = headerFactory_(groups_[g].header);
            else {
                auto r = std::make_unique<display::BitmapTextRenderer>();
                r->setTextFormat(headerFormat);
                r->setText(groups_[g].header);
                header = std::move(r);
            }
            header->setTouchable(false);
            viewPort().addChild(std::move(header));
            for (std::size_t i = 0; i < groups_[g].items.size(); ++i) {
                auto made = itemFactory_ ? itemFactory_() : std::make_unique<DefaultListItemRenderer>();
                auto* renderer = dynamic_cast<ListItemRenderer*>(made.get());
                if (renderer) renderer->setData(groups_[g].items[i]);
                auto& row = viewPort().addChild(std::move(made));
                std::pair<int, int> at{static_cast<int>(g), static_cast<int>(i)};
                rows_.push_back({&row, at});
                rowSubs_.push_back(row.on(ControlEvents::TRIGGERED, [this, at](events::Event&) { setSelectedLocation(at.first, at.second); }));
            }
        }
    }
    const double padTop = layout_ ? layout_->paddingTop : 0, padLeft = layout_ ? layout_->paddingLeft : 0;
    const double padRight = layout_ ? layout_->paddingRight : 0, padBottom = layout_ ? layout_->paddingBottom : 0;
    const double between = layout_ ? layout_->gap : gap;
    const auto align = layout_ ? layout_->horizontalAlign : HorizontalAlign::Justify;
    const double inner = actualWidth() - padLeft - padRight;
    double y = padTop, widest = 0;
    for (std::size_t i = 0; i < viewPort().numChildren(); ++i) {
        auto* o = viewPort().childAt(i);
        if (align == HorizontalAlign::Justify) {
            if (auto* c = dynamic_cast<Control*>(o)) c->setWidth(inner);
        }
        auto [ow, oh] = measure(*o);
        double x = padLeft;
        if (align == HorizontalAlign::Right) x += inner - ow;
        else if (align == HorizontalAlign::Center) x += (inner - ow) / 2;
        o->setPosition(x, y);
        widest = std::max(widest, ow);
        y += oh + between;
    }
    const double rows = viewPort().numChildren() ? y - between : y;
    setContentSize(std::max(actualWidth(), widest + padLeft + padRight), std::max(0.0, rows + padBottom));
    layoutScroller();
}

}  // namespace vindel::platform::controls
