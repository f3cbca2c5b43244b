// The page bridge's messages: a navigation the page makes to "tuoba:[SWVData]<Base64 of JSON>" (the
// location percent-encoded as the engine gives it), taken apart as the question view does before it
// runs the named app function.

#include "AppSupport.h"
#include "FuzzSupport.h"
#include "app/brevio/controls/QuestionWebView.h"
#include "app/error/VDLError.h"

using namespace vindel;
using brevio::controls::QuestionWebView;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string location(fuzz::textOf(data, size));
    auto payload = QuestionWebView::messagePayload(location);
    if (!payload) return 0;
    try {
        const auto message = QuestionWebView::decodeMessage(*payload);
        VINDEL_FUZZ_CHECK(message.is_object());
        // What the view reads from it: the method, the arguments, the call-back and the id.
        (void)message.value("method", QuestionWebView::Value()).is_string();
        if (auto it = message.find("arguments"); it != message.end() && it->is_array())
            (void)std::vector<QuestionWebView::Value>(it->begin(), it->end());
        if (auto id = message.find("id"); id != message.end()) (void)id->dump();
        (void)message.dump();  // the unknown-function trace
    } catch (const control::error::VDLError&) {
        // Not Base64 of a JSON object: the view raises it to the loop.
    }
    return 0;
}
