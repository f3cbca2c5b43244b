/*
 * Writes a record's data fields as one line of text by walking its field table and letting a
 * TextForm visitor append each value.
 */
#include "platform/json/Stringify.h"

#include "platform/json/TextForm.h"

namespace vindel::platform::json {

std::string stringify(const Record* record) {
    if (!record) return {};
    // Nested records come back through stringify, so they get their own braces at any depth.
    static const detail::RecordText recordText = [](const Record& nested, std::string& out) { out += stringify(nested); };
    std::string out = "{";
    bool first = true;
    for (const Field& field : record->recordInfo().fields()) {
        if (!field.isDataField()) continue;
        if (!first) out += ',';
        first = false;
        out += field.name();
        out += ": ";
        detail::TextForm form(out, recordText);
        // The declared type decides the quotes, not the value held.
        if (field.type() == ValueType::Text) {
            out += '\'';
            field.visit(*record, form);  // an absent text writes null
            out += '\'';
        } else {
            field.visit(*record, form);
        }
    }
    out += '}';
    return out;
}

}  // namespace vindel::platform::json
