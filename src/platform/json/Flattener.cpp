#include "platform/json/Flattener.h"

#include "platform/json/NumberText.h"
#include "platform/json/ValueTraits.h"

namespace vindel::platform::json {
namespace {

bool listTextIsEmpty(const ListView& list);
bool listTextIsEmpty(const nlohmann::json& array);

// Whether a list element's joined-text form is empty.
class ElementTextIsEmpty final : public ValueVisitor {
public:
    bool empty = false;
    void null() override { empty = true; }
    void boolean(bool) override {}
    void integer(std::int64_t) override {}
    void number(double) override {}
    void text(std::string_view v) override { empty = v.empty(); }
    void record(const Record&) override {}
    void list(const ListView& v) override { empty = listTextIsEmpty(v); }
    void any(const nlohmann::json& v) override { empty = v.is_array() && listTextIsEmpty(v); }
    void opaque() override {}
};

bool listTextIsEmpty(const ListView& list) {
    if (list.size() == 0) return true;
    if (list.size() > 1) return false;  // at least one separator
    ElementTextIsEmpty probe;
    list.visit(0, probe);
    return probe.empty;
}

bool listTextIsEmpty(const nlohmann::json& array) {
    if (array.empty()) return true;
    if (array.size() > 1) return false;
    ElementTextIsEmpty probe;
    ValueTraits<nlohmann::json>::visit(array[0], probe);
    return probe.empty;
}

class FlatValue final : public ValueVisitor {
public:
    explicit FlatValue(std::string& out) : out_(out) {}
    void null() override { out_ += "void"; }
    void boolean(bool v) override { out_ += v ? "true" : "void"; }
    void integer(std::int64_t v) override { out_ += v == 0 ? "void" : std::to_string(v); }
    void number(double v) override { out_ += v == 0 ? "void" : numberText(v); }
    void text(std::string_view v) override {
        if (v.empty()) out_ += "void";
        else out_ += v;
    }
    void record(const Record& v) override { out_ += flatten(v); }
    void list(const ListView& v) override { out_ += listTextIsEmpty(v) ? "void" : "{}"; }
    void any(const nlohmann::json& v) override { out_ += v.is_array() && listTextIsEmpty(v) ? "void" : "{}"; }
    void opaque() override { out_ += "{}"; }

private:
    std::string& out_;
};

}  // namespace

std::string flatten(const Record* record) {
    if (!record) return {};
    std::string out = "{";
    bool first = true;
    FlatValue value(out);
    for (const Field& field : record->recordInfo().fields()) {
        if (!field.isDataField()) continue;
        if (!first) out += ',';
        first = false;
        out += field.name();
        out += '=';
        field.visit(*record, value);
    }
    out += '}';
    return out;
}

}  // namespace vindel::platform::json
