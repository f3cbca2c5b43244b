// The app catalogue: the answer of the app list mapped onto its record, each entry read through the
// aliases the login command uses.

#include "AppSupport.h"
#include "FuzzSupport.h"
#include "app/business/service/vo/user/AppRecords.h"
#include "platform/json/Mapper.h"
#include "platform/json/Writer.h"

using namespace vindel;
namespace user = business::service::vo::user;
namespace json = platform::json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto mapped = json::parse<user::ListAppsResponseVO>(fuzz::textOf(data, size));
    if (!mapped) return 0;
    for (const auto& app : mapped->Apps) {
        if (!app) continue;
        (void)app->Nome();
        (void)app->IdTipoApp();
        (void)app->Configuracao();
    }
    (void)json::toText(*mapped);
    return 0;
}
