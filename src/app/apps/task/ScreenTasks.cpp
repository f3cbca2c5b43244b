/*
 * Runs the task list screen: a date range search in the title bar and a list with five sortable
 * column headers. The collection and the current time both arrive through setters that set the
 * data flag, and the next draw feeds the list, fills empty date fields and then sizes and places
 * the children. A search validates both fields and either raises an event with the range or opens
 * an alert; it does not touch the list itself. Sorting reorders the array behind the collection
 * and sends it through the setter again. Header widths, separators and the label over the modules
 * column all hang on the same five-entry index order.
 */
#include "app/apps/task/ScreenTasks.h"

#include <regex>

#include "app/apps/common/AppHelpers.h"
#include "app/apps/task/TaskEvents.h"
#include "app/apps/task/TaskSort.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/business/service/vo/apps/task/TaskRecords.h"
#include "app/control/DateTextInput.h"
#include "app/model/Constants.h"
#include "app/view/popups/AlertPopup.h"
#include "app/view/popups/PopupBox.h"
#include "platform/controls/ControlEvents.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/controls/VerticalLayout.h"

namespace vindel::apps::task {

using business::service::vo::textOf;
using business::service::vo::apps::task::TaskVO;
using platform::controls::Button;
using platform::controls::ControlEvents::TRIGGERED;
using platform::controls::Label;
using platform::controls::List;
using platform::controls::ListCollection;

ScreenTasks::ScreenTasks() = default;
ScreenTasks::~ScreenTasks() = default;

void ScreenTasks::setDataProvider(std::shared_ptr<ListCollection> data) {
    if (data == data_) return;
    data_ = std::move(data);
    invalidate(INVALIDATION_FLAG_DATA);
}

void ScreenTasks::setDataTimeNow(double ms) {
    // The flag lets the first call through even if the value equals what timenowbase_ already
    // holds. The data flag is used because draw fills the default dates from this time.
    if (timeBaseSet_ && ms == timenowbase_) return;
    timeBaseSet_ = true;
    timenowbase_ = ms;
    invalidate(INVALIDATION_FLAG_DATA);
}

// Without a locale the texts come out empty.
std::string ScreenTasks::text(const char* key) const { return locale ? locale->getString("locale", key) : std::string(); }

void ScreenTasks::initialize() {
    auto list = std::make_unique<List>();
    list->addStyleName(LIST_NAME);
    list_ = &addChild(std::move(list));
    auto empty = std::make_unique<Label>();
    empty->addStyleName(LABEL_NO_TASK);
    empty->setVisible(false);
    emptyLabel_ = &addChild(std::move(empty));
    auto filter = std::make_unique<Button>();
    filter->addStyleName(BTN_FILTER);
    btnFilter_ = &addChild(std::move(filter));
    btnFilter_->addEventListener(TRIGGERED, [this](platform::events::Event&) { onSearchInputChange(); });
    // Looping over the addresses of the two members builds both fields in the same way and stores
    // each pointer in its own slot.
    for (auto** slot : {&inputInitial_, &inputFinal_}) {
        auto input = std::make_unique<control::DateTextInput>();
        input->addStyleName(INPUT_DATE);
        *slot = &addChild(std::move(input));
        (*slot)->validate();
    }
    auto caption = [this](const char* which) {
        auto l = std::make_unique<Label>();
        l->addStyleName(which);
        l->addStyleName(LABEL_SECONDARY);
        return &addChild(std::move(l));
    };
    lbInitial_ = caption(LABEL_INITIAL_DATE);
    lbFinal_ = caption(LABEL_FINAL_DATE);
    // When the constant is off, the keyboard_ entries get no buttons, and layout tests them before
    // placing.
    if (model::Constants::NEED_KEYBOARD_BTN) {
        control::DateTextInput* fields[2] = {inputInitial_, inputFinal_};
        for (int i = 0; i < 2; ++i) {
            auto b = std::make_unique<Button>();
            b->addStyleName(BTN_VIRTUAL_KEYBOARD);
            keyboard_[i] = &addChild(std::move(b));
            // The field pointer is captured by value, as the fields array is gone once this method
            // returns.
            keyboard_[i]->addEventListener(TRIGGERED, [field = fields[i]](platform::events::Event&) {
                common::startVirtualKeyboard(*field);
            });
        }
    }
    if (initialDateIcon) initialIcon_ = &addChild(std::move(initialDateIcon));
    if (finalDateIcon) finalIcon_ = &addChild(std::move(finalDateIcon));
    // Names and keys run in parallel, and the index is the column order that resize and layout
    // rely on. Entry 3, the modules header, sorts by the status field.
    const char* names[5] = {BTN_DATE, BTN_TITLE, BTN_TEACHER, BTN_MODULES, BTN_SCORE};
    const std::string* keys[5] = {&orderDateField, &orderTitleField, &orderTeacherField, &orderStatusField,
                                  &orderScoreField};
    for (int i = 0; i < 5; ++i) {
        auto b = std::make_unique<Button>();
        b->addStyleName(BTN_HEADER);
        b->addStyleName(names[i]);
        b->iconPosition = platform::controls::IconPosition::Manual;
        headers_[i] = &addChild(std::move(b));
        // The key pointer is copied from the local array but points at a member string, so it
        // stays valid for as long as the screen does.
        headers_[i]->addEventListener(TRIGGERED, [this, i, key = keys[i]](platform::events::Event&) {
            sortBy(*headers_[i], *key);
        });
        if (i < 4) {
            separators_[i] = &addChild(std::make_unique<platform::display::QuadBatch>());
            separators_[i]->setTouchable(false);
        }
        // Added right after the modules header so that it is drawn over it; being untouchable, it
        // lets presses through to the header.
        if (i == 3) {
            auto partial = std::make_unique<Label>();
            partial->addStyleName(LABEL_PARTIAL_SCORE);
            partial->setTouchable(false);
            lblPartialScore_ = &addChild(std::move(partial));
        }
    }
    // A quad of 1 by 1 that resize stretches to the full width.
    headerSeparator_ = &addChild(std::make_unique<platform::display::Quad>(1, 1, 0xB8B8B8));
    headerSeparator_->setTouchable(false);
}

bool ScreenTasks::checkDate(const std::string& date) {
    // The back-reference demands the same separator twice: 01/02/2024 matches, 01/02-2024 does
    // not. Years run from 1000 to 9999, and the groups hold digits only, so the conversions below
    // cannot fail.
    static const std::regex pattern("(0?[1-9]|[12][0-9]|3[01])([./ -]{1})(0?[1-9]|1[012])\\2([1-9][0-9]{3})");
    std::smatch parts;
    if (!std::regex_match(date, parts, pattern)) return false;
    // The day must exist in its month: 31/02 is no date, not 3 March.
    const int day = std::stoi(parts[1].str()), month = std::stoi(parts[3].str()), year = std::stoi(parts[4].str());
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap only when divisible by 400: 29/02/2000 passes, while 29/02/1900 fails
    // because February keeps its 28 days.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// Writes the range into the two fields without starting a search. If either end is absent, both
// are replaced by the last 30 days up to timenowbase_, so a single given date is not combined with
// a default.
void ScreenTasks::setSearchDates(std::optional<double> initial, std::optional<double> final) {
    if (!initial || !final) {
        initial = common::addLocalDays(timenowbase_, -30);
        final = timenowbase_;
    }
    inputInitial_->setText(common::formatLocalDate(*initial, true));
    inputFinal_->setText(common::formatLocalDate(*final, true));
}

void ScreenTasks::onSearchInputChange() {
    // An empty field takes its default; anything typed must be a whole, existing date, or the
    // search alerts and leaves the text as the pupil typed it.
    bool valid = true;
    // Shared by both fields; one bad date clears the flag for the whole search. The time of day
    // given here applies to typed dates only, since a fallback is returned as it is.
    auto read = [&valid](const control::DateTextInput& in, int hour, int minute, int second, double fallback) {
        const std::string& t = in.text();
        if (t.empty()) return fallback;
        if (!in.isValidSize() || !checkDate(t)) {
            valid = false;
            return 0.0;
        }
        // The fixed offsets fit the ten-character form dd/mm/yyyy: 05/03/2024 gives year 2024,
        // month 3 and day 5.
        return common::localTimeMs(std::stoi(t.substr(6, 4)), std::stoi(t.substr(3, 2)), std::stoi(t.substr(0, 2)), hour,
                                   minute, second);
    };
    const double start = read(*inputInitial_, 0, 1, 0, common::addLocalDays(timenowbase_, -30));
    // The first field counts from 00:01:00 and the last to 23:59:59, so the same day in both is a
    // valid range covering that day.
    const double end = read(*inputFinal_, 23, 59, 59, timenowbase_);
    const bool inOrder = end > start;
    if (valid && inOrder) {
        // Rewrites the fields before the event goes out, so a field left empty shows the default
        // that is being searched for.
        setSearchDates(start, end);
        dispatchEventWith(TaskEvents::TASK_SEARCH_EVENT, true, TaskSearchData{1, start, end});
        return;
    }
    // A bad date is read as 0 and can also upset the order test, so validity is asked first and
    // the pupil is told of the actual problem.
    if (!valid) showAlert("popup_data_invalid_warning_title", "popup_data_invalid_warning_msg");
    else showAlert("popup_data_order_warning_title", "popup_data_order_invalid_warning_msg");
}

void ScreenTasks::showAlert(const char* titleKey, const char* messageKey) {
    auto* s = stage();
    // A popup needs a stage to open on; off stage the alert is dropped.
    if (!s) return;
    auto alert = std::make_unique<view::popups::AlertPopup>();
    alert->title = text(titleKey);
    alert->message = text(messageKey);
    view::popups::openPopup(*s, std::move(alert), 0.3);
}

void ScreenTasks::sortBy(Button& header, const std::string& key) {
    // A second press on the current header flips the direction; another header keeps it. If the
    // score was last sorted with false, the first press on the title also sorts with false.
    if (orderCurrentButton == &header) orderType = !orderType;
    auto icon = orderType ? iconOrderAsc : iconOrderDesc;
    if (icon) header.setDefaultIcon(std::make_unique<platform::display::Image>(icon));
    if (orderCurrentButton && orderCurrentButton != &header) orderCurrentButton->setDefaultIcon(nullptr);
    orderCurrentButton = &header;
    // The arrows above change even without data, and the chosen header then stays current for the
    // next press.
    if (!data_) return;
    const auto* array = mediator::payloadAs<std::shared_ptr<platform::controls::Array>>(data_->data());
    if (!array || !*array) return;
    auto& items = **array;
    if (key == orderTitleField) sortAsText<TaskVO>(items, [](const TaskVO& t) { return textOf(t.Name); }, orderType);
    else if (key == orderTeacherField) sortAsText<TaskVO>(items, [](const TaskVO& t) { return textOf(t.TeacherName); }, orderType);
    else if (key == orderDateField) sortAsNumber<TaskVO>(items, [](const TaskVO& t) { return t.StartDate; }, orderType);
    else if (key == orderScoreField) sortAsNumber<TaskVO>(items, [](const TaskVO& t) { return t.Accomplishment(); }, orderType);
    else if (key == orderStatusField)
        sortAsNumber<TaskVO>(items, [](const TaskVO& t) { return double(t.StatusType); }, orderType);
    else return;
    // The array is the same one, now reordered; only the wrapper is new, which is what gets it
    // past the pointer comparison in setDataProvider.
    setDataProvider(std::make_shared<ListCollection>(*array));
}

void ScreenTasks::draw() {
    const bool dataFlag = isInvalid(INVALIDATION_FLAG_DATA);
    if (dataFlag) {
        list_->setDataProvider(data_);
        if (data_) emptyLabel_->setVisible(data_->length() == 0);
        // Defaults go in only when a time is known and both fields are empty, so a later data
        // refresh does not overwrite what the pupil typed.
        if (timeBaseSet_ && timenowbase_ != 0 && inputInitial_->text().empty() && inputFinal_->text().empty())
            setSearchDates();
    }
    if (dataFlag || isInvalid(INVALIDATION_FLAG_SIZE)) resize();
    // Runs on each draw, whatever the flags, and relies on the sizes from the latest resize.
    layout();
}

void ScreenTasks::resize() {
    const double w = needsWidth() ? actualWidth() : explicitWidth();
    const double h = needsHeight() ? actualHeight() : explicitHeight();
    setSizeInternal(w, h, Invalidate::No);
    const double innerW = w - paddingLeft() - paddingRight();
    list_->setSize(innerW, h - paddingTop() - paddingBottom() - navBarReference.height - listGap);
    const double fixed = ordPeriodWidth + ordTitleWidth + ordTeacherWidth + ordScoreWidth;
    const double widths[5] = {double(ordPeriodWidth), double(ordTitleWidth), double(ordTeacherWidth),
                              innerW - 4 - fixed, double(ordScoreWidth)};
    for (int i = 0; i < 5; ++i) {
        // On a narrow screen the modules width could turn negative, hence the floor at 0.
        headers_[i]->setSize(std::max(0.0, widths[i]), headerHeight);
        headers_[i]->validate();
    }
    for (auto* s : separators_) common::drawDottedLine(*s, std::floor(headerHeight * 0.7));
    headerSeparator_->setWidth(innerW);
    // The casts give the list one common pointer type. These controls are validated here because
    // layout reads their actual sizes.
    for (auto* c : {static_cast<platform::controls::Control*>(emptyLabel_), static_cast<platform::controls::Control*>(btnFilter_),
                    static_cast<platform::controls::Control*>(lbInitial_), static_cast<platform::controls::Control*>(lbFinal_),
                    static_cast<platform::controls::Control*>(lblPartialScore_)})
        c->validate();
}

// The sort arrow stands at the header's right end; a title that would reach it moves left, so the
// two never touch.
void ScreenTasks::placeSortArrow(Button& header) {
    auto* icon = header.currentIcon();
    auto* title = header.labelRenderer();
    double offset = 0;
    if (icon && title) {
        header.validate();
        // Taking out the offset already applied gives the title's own position; without this, each
        // call would add to the last shift.
        const double natural = title->x() - header.labelOffsetX;
        const double room = header.actualWidth() - icon->width() - kSortArrowGap;
        // The shift is to the left or nothing. With room 106, natural 40 and a title 80 wide, the
        // offset is 106 - 120 = -14. On the next call the title stands at 26, natural is again 40
        // and the offset stays -14.
        offset = std::min(0.0, room - (natural + title->width()));
    }
    // Invalidating only on a change matters because layout calls this for each header on every
    // draw. When the arrow is gone the offset returns to 0.
    if (offset != header.labelOffsetX) {
        header.labelOffsetX = offset;
        header.invalidate(INVALIDATION_FLAG_LAYOUT);
    }
    header.validate();
    if (icon = header.currentIcon(); icon)
        icon->setPosition(header.actualWidth() - icon->width(), (header.actualHeight() - icon->height()) / 2);
}

void ScreenTasks::layout() {
    const double barMid = navBarReference.y + navBarReference.height / 2;
    const double gap = titleHorizontalGap;
    // Title bar row, laid out from the right edge back to the left.
    double right = actualWidth() - gap;
    btnFilter_->setPosition(right - btnFilter_->actualWidth(), barMid - 0.45 * btnFilter_->actualHeight());
    right = btnFilter_->x() - gap;
    // Puts an object against the running right edge, centred on the bar, and moves the edge past
    // it. With right at 900 and gap 10, a field 100 wide lands at 800 and the edge becomes 790. A
    // missing icon takes up no gap.
    auto placeCentred = [&](platform::display::DisplayObject* o) {
        if (!o) return;
        o->setPosition(right - o->width(), barMid - o->height() / 2);
        right = o->x() - gap;
    };
    // Placed in reverse reading order: from left to right the bar shows the initial caption, icon
    // and field, then the final ones, then the filter button.
    placeCentred(inputFinal_);
    placeCentred(finalIcon_);
    placeCentred(lbFinal_);
    placeCentred(inputInitial_);
    placeCentred(initialIcon_);
    placeCentred(lbInitial_);
    control::DateTextInput* fields[2] = {inputInitial_, inputFinal_};
    // Must follow the fields, whose positions it reads; the button lands about 70% of the way
    // across its field.
    for (int i = 0; i < 2; ++i)
        if (keyboard_[i]) keyboard_[i]->setPosition(fields[i]->x() + fields[i]->width() / 1.42, fields[i]->y() + 3);

    const double listTop = navBarReference.y + navBarReference.height + listGap;
    list_->setPosition(paddingLeft(), listTop);
    double insetLeft = 0, insetTop = 0;
    if (auto* v = dynamic_cast<platform::controls::VerticalLayout*>(&list_->layout())) insetLeft = v->paddingLeft;
    double x = paddingLeft() + insetLeft;
    const double rowTop = listTop + insetTop;
    for (int i = 0; i < 5; ++i) {
        auto* b = headers_[i];
        b->setPosition(x, rowTop);
        // Also validates the header, so the width added to x next is up to date.
        placeSortArrow(*b);
        x += b->actualWidth();
        if (i < 4) {
            // The dotted line is 70% of the header height, rounded down as in resize, and centred:
            // for a height of 35 it is 24 long and starts 5.5 down.
            separators_[i]->setPosition(x, rowTop + (headerHeight - std::floor(headerHeight * 0.7)) / 2);
            x += 1;
        }
    }
    // Has to wait for the loop, since the label hangs in the lower right corner of the modules
    // header, 20 in from the right and 5 up from the bottom.
    auto* modules = headers_[3];
    lblPartialScore_->setPosition(modules->x() + modules->actualWidth() - 20 - lblPartialScore_->actualWidth(),
                                  modules->y() + modules->actualHeight() - 5 - lblPartialScore_->actualHeight());
    headerSeparator_->setPosition(2, rowTop + headerHeight);
    // Centred on the whole screen rather than on the list.
    emptyLabel_->setPosition((actualWidth() - emptyLabel_->actualWidth()) / 2,
                             (actualHeight() - emptyLabel_->actualHeight()) / 2);
}

}  // namespace vindel::apps::task
