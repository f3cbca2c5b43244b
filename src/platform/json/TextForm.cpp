#include "platform/json/TextForm.h"

#include "platform/json/NumberText.h"
#include "platform/json/ValueTraits.h"
#include "platform/json/Writer.h"

namespace vindel::platform::json::detail {

void appendPercentEncoded(std::string_view text, std::string& out) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        const bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                                b == '-' || b == '.' || b == '_' || b == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        }
    }
}

void TextForm::null() {
    if (!inList_) out_ += "null";
}
void TextForm::boolean(bool value) { out_ += value ? "true" : "false"; }
void TextForm::integer(std::int64_t value) { out_ += std::to_string(value); }
void TextForm::number(double value) { out_ += numberText(value); }
void TextForm::text(std::string_view value) {
    if (percentEncode_) appendPercentEncoded(value, out_);
    else out_ += value;
}
void TextForm::record(const Record& value) { recordText_(value, out_); }
void TextForm::opaque() { out_ += "{}"; }

void TextForm::list(const ListView& value) {
    TextForm element(out_, recordText_, percentEncode_, true);
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (i > 0) out_ += ',';
        value.visit(i, element);
    }
}

void TextForm::any(const nlohmann::json& value) {
    if (!value.is_array()) {
        text(toText(value));
        return;
    }
    TextForm element(out_, recordText_, percentEncode_, true);
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (i > 0) out_ += ',';
        ValueTraits<nlohmann::json>::visit(value[i], element);
    }
}

}  // namespace vindel::platform::json::detail
