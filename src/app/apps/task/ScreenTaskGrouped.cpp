/*
 * Shows one task's modules as a list under a title, with a row of three sort headers laid over the
 * list's top. A new collection sets the data flag; the next draw passes it to the list, takes the
 * title from the first record and then sizes and places the children. Pressing a header sorts the
 * array behind the collection and wraps it in a new collection, which sends the result down that
 * same path. Sizing must come before placing, because the positions are built from the widths and
 * heights it settles.
 */
#include "app/apps/task/ScreenTaskGrouped.h"

#include "app/apps/task/ScreenTasks.h"
#include "app/apps/task/TaskSort.h"
#include "app/business/service/vo/apps/task/TaskRecords.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/Image.h"

namespace vindel::apps::task {

using business::service::vo::textOf;
using business::service::vo::apps::task::GroupedTaskVO;
using platform::controls::Button;
using platform::controls::Label;
using platform::controls::ListCollection;

void ScreenTaskGrouped::setDataProvider(std::shared_ptr<ListCollection> data) {
    // Compares pointers, not contents: reordering the array inside the same collection would not
    // trigger a redraw through here.
    if (data == data_) return;
    data_ = std::move(data);
    invalidate(INVALIDATION_FLAG_DATA);
}

bool ScreenTaskGrouped::checkDate(const std::string& date) { return ScreenTasks::checkDate(date); }

// The list is added first, so the title bar, filter band and headers, which overlap its top, are
// drawn over it.
void ScreenTaskGrouped::initialize() {
    auto list = std::make_unique<platform::controls::List>();
    list->addStyleName(LIST_NAME);
    list_ = &addChild(std::move(list));
    if (bgTaskTitle) titleBg_ = &addChild(std::move(bgTaskTitle));
    auto title = std::make_unique<Label>();
    title->addStyleName(LABEL_TITLE);
    title_ = &addChild(std::move(title));
    auto empty = std::make_unique<Label>();
    empty->addStyleName(ScreenTasks::LABEL_NO_TASK);
    empty->setVisible(false);
    empty_ = &addChild(std::move(empty));
    if (bgFilter) filterBg_ = &addChild(std::move(bgFilter));
    // The key is passed as a pointer to the member string and read at the press, so a field name
    // changed after initialisation still takes effect. The listener also needs the finished
    // button, hence it is attached after addChild.
    auto header = [this](const char* name, const std::string* key) {
        auto b = std::make_unique<Button>();
        b->addStyleName(BTN_HEADER);
        b->addStyleName(name);
        // Manual keeps the button from placing its icon; resize does that instead.
        b->iconPosition = platform::controls::IconPosition::Manual;
        auto* made = &addChild(std::move(b));
        made->addEventListener(platform::controls::ControlEvents::TRIGGERED,
                               [this, made, key](platform::events::Event&) { sortBy(*made, *key); });
        return made;
    };
    btnModule_ = header(BTN_MODULE, &orderModuleField);
    if (separator1) sep1_ = &addChild(std::move(separator1));
    btnScore_ = header(BTN_SCORE, &orderScoreField);
    if (separator2) sep2_ = &addChild(std::move(separator2));
    btnStatus_ = header(BTN_STATUS, &orderStatusField);
}

// The direction flips only when the current header is pressed again; a different header takes over
// the direction in force. From the start: module sorts with true, module again with false, then
// score also with false.
void ScreenTaskGrouped::sortBy(Button& header, const std::string& key) {
    if (orderCurrentButton == &header) orderType = !orderType;
    if (auto icon = orderType ? iconOrderAsc : iconOrderDesc) header.setDefaultIcon(std::make_unique<platform::display::Image>(icon));
    // Only one header shows an arrow. The pressed one is left out, as it has just been given its
    // icon.
    if (orderCurrentButton && orderCurrentButton != &header) orderCurrentButton->setDefaultIcon(nullptr);
    orderCurrentButton = &header;
    if (!data_) return;
    const auto* array = mediator::payloadAs<std::shared_ptr<platform::controls::Array>>(data_->data());
    // The header and direction have already changed by this point, even when there is nothing to
    // sort.
    if (!array || !*array) return;
    auto& items = **array;
    if (key == orderModuleField) sortAsText<GroupedTaskVO>(items, [](const GroupedTaskVO& m) { return textOf(m.Name); }, orderType);
    else if (key == orderScoreField)
        sortAsNumber<GroupedTaskVO>(items, [](const GroupedTaskVO& m) { return m.Accomplishment; }, orderType);
    else if (key == orderStatusField)
        sortAsNumber<GroupedTaskVO>(items, [](const GroupedTaskVO& m) { return m.Completed ? 2.0 : m.isLate ? 1.0 : 0.0; },
                                    orderType);
    else return;
    // A new wrapper around the same array is needed, because setDataProvider ignores the
    // collection it already holds.
    setDataProvider(std::make_shared<ListCollection>(*array));
}

void ScreenTaskGrouped::draw() {
    const bool dataFlag = isInvalid(INVALIDATION_FLAG_DATA);
    if (dataFlag) {
        list_->setDataProvider(data_);
        if (data_) {
            // An empty collection has no first record, so the title keeps its earlier text while
            // the empty label appears. With no collection at all, both stay as they were.
            if (data_->length() > 0)
                if (auto first = mediator::recordIn<GroupedTaskVO>(data_->getItemAt(0)))
                    title_->setText(textOf(first->Name));
            empty_->setVisible(data_->length() == 0);
        }
    }
    if (dataFlag || isInvalid(INVALIDATION_FLAG_SIZE)) resize();
    layout();
}

void ScreenTaskGrouped::resize() {
    const double w = needsWidth() ? actualWidth() : explicitWidth();
    const double h = needsHeight() ? actualHeight() : explicitHeight();
    setSizeInternal(w, h, Invalidate::No);
    double innerW = w - paddingLeft() - paddingRight();
    double innerH = h - paddingTop() - paddingBottom();
    // The wider of the two arrow textures sets the slot, so the arrow's left edge does not shift
    // when the direction flips.
    double iconBox = 0;
    for (const auto& t : {iconOrderAsc, iconOrderDesc})
        if (t) iconBox = std::max(iconBox, t->width());
    if (titleBg_) {
        titleBg_->setWidth(w);
        titleBg_->setHeight(navBarReference.height * 1.2);
        // The title bar's height comes off before the list is sized. With h 700, no padding and a
        // navigation bar 50 high, the bar is 60, innerH is 640 and the list gets 582.4.
        innerH -= titleBg_->height();
    }
    list_->setSize(innerW, 0.91 * innerH);
    // From here innerW means the width of the rows inside the list's own padding, which the header
    // columns must match; the list itself has already taken the full width.
    if (auto* v = dynamic_cast<platform::controls::VerticalLayout*>(&list_->layout())) innerW -= v->paddingLeft + v->paddingRight;
    double tallest = 0;
    // Each column is a share of the row width less a gap on both sides. For innerW 1000 and the
    // default areas and gaps this gives 630, 155 and 155.
    const std::pair<Button*, double> widths[] = {{btnModule_, innerW * area1 - 2 * area1Gap},
                                                 {btnScore_, innerW * area2 - 2 * area2Gap},
                                                 {btnStatus_, innerW * area3 - 2 * area3Gap}};
    for (auto [b, bw] : widths) {
        b->setWidth(std::max(0.0, bw));
        b->validate();
        tallest = std::max(tallest, b->actualHeight());
        if (auto* icon = b->currentIcon()) icon->setPosition(b->actualWidth() - iconBox, (b->actualHeight() - icon->height()) / 2);
    }
    if (filterBg_) {
        filterBg_->setWidth(innerW);
        filterBg_->setHeight(tallest);
    }
    title_->validate();
    empty_->validate();
}

void ScreenTaskGrouped::layout() {
    const double left = paddingLeft(), top = paddingTop();
    const double titleH = titleBg_ ? titleBg_->height() : 0;
    if (titleBg_) titleBg_->setPosition(left, top + navBarReference.y + navBarReference.height + titleVerticalGap);
    // With no padding, a navigation bar of 50 at y 0, a title bar of 60 and a gap of 10, the bar
    // spans 60 to 120 and the list starts at 115; the bar is drawn over those 5 units.
    const double listY = top + navBarReference.y + navBarReference.height + titleH + titleVerticalGap / 2;
    list_->setPosition(left, listY);
    if (titleBg_) title_->setPosition(titleBg_->x() + 2 * area1Gap, titleBg_->y() + titleBg_->height() / 5);
    else title_->setPosition(left + 2 * area1Gap, top + navBarReference.y + navBarReference.height + titleVerticalGap);
    empty_->setPosition((actualWidth() - empty_->actualWidth()) / 2, (actualHeight() - empty_->actualHeight()) / 2);
    // The layout's top padding is the header row's place: the row stands at the list's top.
    double insetLeft = 0;
    if (auto* v = dynamic_cast<platform::controls::VerticalLayout*>(&list_->layout())) insetLeft = v->paddingLeft;
    const double rowY = listY;
    const double rowH = filterBg_ ? filterBg_->height() : btnModule_->actualHeight();
    if (filterBg_) filterBg_->setPosition(left + insetLeft, rowY);
    auto centreY = [&](platform::display::DisplayObject* o, double shift) {
        if (o) o->setY(rowY + (rowH - o->height()) / 2 + shift);
    };
    // A running x walks the columns. From 0 with the widths 630 and 155, gaps of 10 and separators
    // 1 wide: module at 10, first separator at 660, second at 826, status at 833.
    double x = left + insetLeft + area1Gap;
    btnModule_->setX(x);
    x += btnModule_->actualWidth() + 2 * area1Gap;
    if (sep1_) sep1_->setX(x), x += sep1_->width();
    x += area2Gap;
    // The score button is drawn a third of a gap to the left, but x itself is not shifted, so the
    // items after it are unaffected.
    btnScore_->setX(x - area1Gap / 3);
    x += btnScore_->actualWidth();
    if (sep2_) sep2_->setX(x), x += sep2_->width();
    x += 0.6 * area3Gap;
    btnStatus_->setX(x);
    // The vertical shift applies to the buttons only; the separators stay exactly centred in the
    // row.
    for (auto* b : {btnModule_, btnScore_, btnStatus_}) centreY(b, offsetY);
    centreY(sep1_, 0);
    centreY(sep2_, 0);
}

}  // namespace vindel::apps::task
