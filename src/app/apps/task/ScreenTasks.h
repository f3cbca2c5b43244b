#pragma once
// The task list screen: a date filter in the title bar (from, to, Filter), five sort headers over
// the list of task rows, and the empty-list message. The search checks the two dates and raises
// "App-Task-TASK_SEARCH_EVENT"; the headers sort the shown list on the device (texts by character
// code, dates, statuses and scores by value) with one shared direction flag.

#include <memory>
#include <string>

#include "app/brevio/core/BrevioControl.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/display/Geometry.h"
#include "platform/display/QuadBatch.h"

namespace vindel::control {
class DateTextInput;
}
namespace vindel::brevio::utils {
class LocaleManager;
}

namespace vindel::apps::task {

class ScreenTasks : public brevio::core::BrevioControl {
public:
    static constexpr const char* LIST_NAME = "Vindel-App-Task-lista";
    static constexpr const char* LABEL_NO_TASK = "Vindel-App-Task-Label-No-Task";
    static constexpr const char* BTN_FILTER = "apptaks-btn-filter";
    static constexpr const char* INPUT_DATE = "apptaks-input-date-search";
    static constexpr const char* LABEL_INITIAL_DATE = "Vindel-App-Task-Label-Initial-Date";
    static constexpr const char* LABEL_FINAL_DATE = "Vindel-App-Task-Label-Final-Date";
    static constexpr const char* LABEL_SECONDARY = "Vindel-App-Task-Label-Secondary";
    static constexpr const char* BTN_HEADER = "Vindel-App-Task-Btn-Id";
    static constexpr const char* BTN_DATE = "Vindel-App-Task-btn-date-name";
    static constexpr const char* BTN_TITLE = "Vindel-App-Task-btn-title-name";
    static constexpr const char* BTN_TEACHER = "Vindel-App-Task-btn-teacher-name";
    static constexpr const char* BTN_MODULES = "Vindel-App-Task-btn-modules-name";
    static constexpr const char* BTN_SCORE = "Vindel-App-Task-btn-score-name";
    static constexpr const char* LABEL_PARTIAL_SCORE = "Vindel-App-Task-Label-partial-score";
    static constexpr const char* BTN_VIRTUAL_KEYBOARD = "btn_virtual_keyboard";

    ScreenTasks();
    ~ScreenTasks() override;

    const std::shared_ptr<platform::controls::ListCollection>& dataProvider() const { return data_; }
    void setDataProvider(std::shared_ptr<platform::controls::ListCollection> data);
    double dataTimeNow() const { return timenowbase_; }
    void setDataTimeNow(double ms);
    bool initialized() const { return timeBaseSet_; }

    bool orderType = true;  // ascending; shared by the five headers
    platform::controls::Button* orderCurrentButton = nullptr;
    platform::display::Rectangle navBarReference;
    bool hasNavBarReference = false;

    // Skin fields.
    std::unique_ptr<platform::display::DisplayObject> initialDateIcon, finalDateIcon;  // required
    platform::display::TexturePtr iconOrderAsc, iconOrderDesc;
    double headerHeight = 0;
    int listGap = 0;
    int ordPeriodWidth = 0, ordTitleWidth = 0, ordTeacherWidth = 0, ordScoreWidth = 0;
    int titleHorizontalGap = 0;
    int titleVerticalGap = 0;  // nothing reads it
    brevio::utils::LocaleManager* locale = nullptr;  // the alerts' texts; set by the skin
    std::string orderTitleField, orderTeacherField, orderDateField, orderStatusField, orderScoreField;

    // Runs the search: checks the fields, rewrites them and raises TASK_SEARCH_EVENT, or alerts.
    void onSearchInputChange();
    // Writes both fields from two dates (ms); without both, the defaults (base − 30 days, base).
    void setSearchDates(std::optional<double> initial = std::nullopt, std::optional<double> final = std::nullopt);
    // Whether the text is a day, a separator, a month, the same separator and a year, naming a day
    // that exists (29/02 only in leap years).
    static bool checkDate(const std::string& date);
    // A header press with its order key.
    void sortBy(platform::controls::Button& header, const std::string& key);

    platform::controls::List* list() const { return list_; }
    platform::controls::Label* emptyLabel() const { return emptyLabel_; }
    platform::controls::Button* btnFilter() const { return btnFilter_; }
    control::DateTextInput* inputInitialDate() const { return inputInitial_; }
    control::DateTextInput* inputFinalDate() const { return inputFinal_; }
    platform::controls::Button* btnPeriod() const { return headers_[0]; }
    platform::controls::Button* btnTitle() const { return headers_[1]; }
    platform::controls::Button* btnTeacher() const { return headers_[2]; }
    platform::controls::Button* btnModules() const { return headers_[3]; }
    platform::controls::Button* btnScore() const { return headers_[4]; }
    platform::controls::Button* btKeyboardInitial() const { return keyboard_[0]; }
    platform::controls::Button* btKeyboardFinal() const { return keyboard_[1]; }

    void resize();

protected:
    void initialize() override;
    void draw() override;

private:
    void layout();
    void placeSortArrow(platform::controls::Button& header);
    static constexpr double kSortArrowGap = 6;
    void showAlert(const char* titleKey, const char* messageKey);
    std::string text(const char* key) const;

    std::shared_ptr<platform::controls::ListCollection> data_;
    double timenowbase_ = 0;
    bool timeBaseSet_ = false;
    platform::controls::List* list_ = nullptr;
    platform::controls::Label* emptyLabel_ = nullptr;
    platform::controls::Button* btnFilter_ = nullptr;
    control::DateTextInput* inputInitial_ = nullptr;
    control::DateTextInput* inputFinal_ = nullptr;
    platform::controls::Label* lbInitial_ = nullptr;
    platform::controls::Label* lbFinal_ = nullptr;
    platform::controls::Button* keyboard_[2] = {};
    platform::display::DisplayObject* initialIcon_ = nullptr;
    platform::display::DisplayObject* finalIcon_ = nullptr;
    platform::controls::Button* headers_[5] = {};
    platform::display::QuadBatch* separators_[4] = {};
    platform::controls::Label* lblPartialScore_ = nullptr;
    platform::display::DisplayObject* headerSeparator_ = nullptr;
};

}  // namespace vindel::apps::task
