#pragma once
// The plain text form of a member's value, shared by the query writer and stringify: a text itself,
// numbers as numberText, "true"/"false", a list its elements' forms joined by "," (an absent element
// gives nothing), an absent value "null". Records are written by the caller's rule. With
// `percentEncode`, texts and free objects are percent-encoded so they cannot add query parameters.

#include <functional>
#include <string>

#include "platform/json/RecordInfo.h"

namespace vindel::platform::json::detail {

using RecordText = std::function<void(const Record&, std::string&)>;

class TextForm final : public ValueVisitor {
public:
    TextForm(std::string& out, const RecordText& recordText, bool percentEncode = false, bool inList = false)
        : out_(out), recordText_(recordText), percentEncode_(percentEncode), inList_(inList) {}

    void null() override;
    void boolean(bool value) override;
    void integer(std::int64_t value) override;
    void number(double value) override;
    void text(std::string_view value) override;
    void record(const Record& value) override;
    void list(const ListView& value) override;
    void any(const nlohmann::json& value) override;
    void opaque() override;

private:
    std::string& out_;
    const RecordText& recordText_;
    bool percentEncode_;
    bool inList_;
};

// Every byte outside A-Z a-z 0-9 - . _ ~ as %XX.
void appendPercentEncoded(std::string_view text, std::string& out);

}  // namespace vindel::platform::json::detail
