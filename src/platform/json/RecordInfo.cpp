#include "platform/json/RecordInfo.h"

#include <algorithm>
#include <cassert>

namespace vindel::platform::json {

RecordInfo::RecordInfo(std::string name, const RecordInfo* base, std::vector<Field> own)
    : name_(std::move(name)), base_(base), own_(std::move(own)) {
    if (base_) all_ = base_->fields();
    for (const Field& field : own_) {
        assert(!find(field.name()) && "a key is declared twice in one record's ancestry");
        all_.push_back(field);
    }
    for (std::size_t i = 0; i < all_.size(); ++i)
        if (all_[i].isWritable()) writableByKey_.push_back(i);
    std::sort(writableByKey_.begin(), writableByKey_.end(),
              [this](std::size_t a, std::size_t b) { return all_[a].name() < all_[b].name(); });
}

const Field* RecordInfo::find(std::string_view name) const {
    for (const Field& field : all_)
        if (field.name() == name) return &field;
    return nullptr;
}

const RecordInfo& Record::describe() {
    static const RecordInfo root("Record", nullptr, {});
    return root;
}

}  // namespace vindel::platform::json
