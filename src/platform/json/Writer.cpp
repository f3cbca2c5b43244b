#include "platform/json/Writer.h"

#include <cmath>

namespace vindel::platform::json {
namespace {

class JsonBuilder final : public ValueVisitor {
public:
    explicit JsonBuilder(nlohmann::json& out) : out_(out) {}

    void null() override { out_ = nullptr; }
    void boolean(bool v) override { out_ = v; }
    void integer(std::int64_t v) override { out_ = v; }
    void number(double v) override {
        if (std::isfinite(v)) out_ = v;
        else out_ = nullptr;
    }
    void text(std::string_view v) override { out_ = std::string(v); }
    void record(const Record& v) override { out_ = toJson(v); }
    void list(const ListView& v) override {
        out_ = nlohmann::json::array();
        auto& items = out_.get_ref<nlohmann::json::array_t&>();
        items.resize(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            JsonBuilder element(items[i]);
            v.visit(i, element);
        }
    }
    void any(const nlohmann::json& v) override { out_ = v; }
    void opaque() override { out_ = nlohmann::json::object(); }

private:
    nlohmann::json& out_;
};

}  // namespace

nlohmann::json toJson(const Record& record) {
    nlohmann::json out = nlohmann::json::object();
    for (const Field& field : record.recordInfo().fields()) {
        if (!field.isReadable() || field.isTransient()) continue;
        JsonBuilder builder(out[field.name()]);
        field.visit(record, builder);
    }
    return out;
}

std::string toText(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string toText(const Record& record) { return toText(toJson(record)); }

}  // namespace vindel::platform::json
