#include "platform/json/QueryWriter.h"

#include "platform/json/TextForm.h"
#include "platform/json/Writer.h"

namespace vindel::platform::json {

std::string toStrParams(const Record* record) {
    if (!record) return {};
    // A nested record has no plain form; its JSON text keeps the value readable.
    static const detail::RecordText recordText = [](const Record& nested, std::string& out) {
        detail::appendPercentEncoded(toText(nested), out);
    };
    std::string out = "?";
    bool first = true;
    for (const Field& field : record->recordInfo().fields()) {
        if (!field.isDataField()) continue;
        if (!first) out += '&';
        first = false;
        out += field.name();
        out += '=';
        detail::TextForm form(out, recordText, true);
        field.visit(*record, form);
    }
    return out;
}

}  // namespace vindel::platform::json
