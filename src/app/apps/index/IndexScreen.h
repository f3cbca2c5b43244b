#pragma once
// What the index screens share: one list that takes the screen's size, a hidden empty-list label
// centred in the screen, shown exactly when the given list is empty (never before one is given).

#include <memory>

#include "platform/controls/Label.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ScreenNavigator.h"

namespace vindel::apps::index {

class IndexScreen : public platform::controls::Screen {
public:
    const std::shared_ptr<platform::controls::ListCollection>& dataProvider() const { return data_; }
    virtual void setDataProvider(std::shared_ptr<platform::controls::ListCollection> data);
    platform::controls::Label* emptyLabel() const { return emptyLabel_; }
    platform::controls::Control* listControl() const { return list_; }
    void dispose() override;

protected:
    // Makes the screen's list (style names set) and answers it.
    virtual std::unique_ptr<platform::controls::Control> createList() = 0;
    virtual void commitList() = 0;  // gives the list the data
    virtual std::size_t entryCount() const;  // what counts for the empty label
    virtual const char* emptyLabelName() const = 0;
    void initialize() override;
    void draw() override;

    std::shared_ptr<platform::controls::ListCollection> data_;
    platform::controls::Control* list_ = nullptr;
    platform::controls::Label* emptyLabel_ = nullptr;
};

}  // namespace vindel::apps::index
