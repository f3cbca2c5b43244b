// The menu tree: one answer text decoded once and mapped onto every envelope of the tree operations
// (disciplines, levels, skills, modules, index children, module contents), each also read straight
// from the text, which must give the same record or the same failure; then each content's options
// text read as the menu reads it when the content is opened.

#include "AppSupport.h"
#include "FuzzSupport.h"
#include "app/business/service/vo/navigation/ContentConfigurationVO.h"
#include "app/business/service/vo/navigation/NavigationResponseVO.h"
#include "platform/json/Mapper.h"
#include "platform/json/Writer.h"

using namespace vindel;
namespace nav = business::service::vo::navigation;
namespace json = platform::json;

namespace {

template <class Envelope>
void mapEnvelope(std::string_view text, const json::Result<nlohmann::json>& decoded) {
    auto direct = json::parse<Envelope>(text);
    if (!decoded) {
        VINDEL_FUZZ_CHECK(!direct && direct.error().message() == decoded.error().message());
        return;
    }
    auto mapped = json::map<Envelope>(*decoded);
    VINDEL_FUZZ_CHECK(direct.ok() == mapped.ok());
    if (!mapped) {
        VINDEL_FUZZ_CHECK(direct.error().message() == mapped.error().message());
        return;
    }
    VINDEL_FUZZ_CHECK(mapped->NavigationsGetter() != nullptr || !mapped->Navigations());
    VINDEL_FUZZ_CHECK(json::toText(*direct) == json::toText(*mapped));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::textOf(data, size);
    const auto decoded = json::decode(text);
    mapEnvelope<nav::NavigationResponseDisciplineVO>(text, decoded);
    mapEnvelope<nav::NavigationResponseLevelVO>(text, decoded);
    mapEnvelope<nav::NavigationResponseSkillVO>(text, decoded);
    mapEnvelope<nav::NavigationResponseModuleVO>(text, decoded);
    mapEnvelope<nav::NavigationResponseChildrenVO>(text, decoded);
    if (!decoded) return 0;

    auto contents = json::map<nav::NavigationResponseContentVO>(*decoded);
    if (!contents) return 0;
    (void)json::toText(*contents);
    if (const auto& items = contents->Navigations())
        for (const auto& content : *items)
            if (content && content->Configuration && !content->Configuration->empty())
                (void)json::parse<nav::ContentConfigurationVO>(*content->Configuration);
    return 0;
}
