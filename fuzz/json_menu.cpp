// The menu tree: one answer text decoded once and mapped onto every envelope of the tree operations
// (disciplines, levels, skills, modules, index children, module contents), then each content's
// options text read as the menu reads it when the content is opened.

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
void mapEnvelope(const nlohmann::json& value) {
    auto mapped = json::map<Envelope>(value);
    if (!mapped) return;
    VINDEL_FUZZ_CHECK(mapped->NavigationsGetter() != nullptr || !mapped->Navigations());
    (void)json::toText(*mapped);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto decoded = json::decode(fuzz::textOf(data, size));
    if (!decoded) return 0;
    const nlohmann::json& value = *decoded;
    mapEnvelope<nav::NavigationResponseDisciplineVO>(value);
    mapEnvelope<nav::NavigationResponseLevelVO>(value);
    mapEnvelope<nav::NavigationResponseSkillVO>(value);
    mapEnvelope<nav::NavigationResponseModuleVO>(value);
    mapEnvelope<nav::NavigationResponseChildrenVO>(value);

    auto contents = json::map<nav::NavigationResponseContentVO>(value);
    if (!contents) return 0;
    (void)json::toText(*contents);
    if (const auto& items = contents->Navigations())
        for (const auto& content : *items)
            if (content && content->Configuration && !content->Configuration->empty())
                (void)json::parse<nav::ContentConfigurationVO>(*content->Configuration);
    return 0;
}
