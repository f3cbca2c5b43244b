#include "app/error/ErrorTexts.h"

#include "app/brevio/utils/LocaleManager.h"

namespace vindel::control::error {

std::string errorPrefix(std::string_view id) { return std::string(id.substr(0, id.find('.'))); }

std::string errorTextKey(std::string_view id, bool offline) {
    std::string key = errorPrefix(id);
    if (offline && key == "100") key += "OFF";
    return key;
}

ErrorTexts errorTexts(const brevio::utils::LocaleManager& locale, std::string_view id, bool offline) {
    ErrorTexts texts;
    texts.key = errorTextKey(id, offline);
    texts.title = locale.getString(ERRORS_BUNDLE, texts.key + "_title");
    texts.message = locale.getString(ERRORS_BUNDLE, texts.key + "_msg");
    const std::string fallback(UNEXPECTED_ERROR_KEY);
    if (texts.title.empty()) texts.title = locale.getString(ERRORS_BUNDLE, fallback + "_title");
    if (texts.message.empty()) texts.message = locale.getString(ERRORS_BUNDLE, fallback + "_msg", {std::string(id)});
    return texts;
}

}  // namespace vindel::control::error
