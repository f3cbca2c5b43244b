// The login answer: unwrapped from its text forms, then the login records picked from it; and the
// same text mapped straight onto the login record, as a cached login is read back.

#include "AppSupport.h"
#include "FuzzSupport.h"
#include "app/business/service/HTTPService.h"
#include "app/business/service/ServiceResponder.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "platform/json/Mapper.h"
#include "platform/json/Writer.h"

using namespace vindel;
using business::service::HTTPService;
using business::service::vo::user::LoginResponseVO;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body = fuzz::textOf(data, size);

    auto unwrapped = HTTPService::unstringfy(body);
    VINDEL_FUZZ_CHECK(!(unwrapped.object && unwrapped.failure));
    if (unwrapped.object) {
        auto built = HTTPService::authenticationExtract(*unwrapped.object);
        if (!built.error) {
            auto login = business::service::answerRecord<LoginResponseVO>(built.value);
            VINDEL_FUZZ_CHECK(login && login->jds && login->jds->User);
            (void)login->IdNivel();
            (void)platform::json::toText(*login);
        }
    }

    auto mapped = platform::json::parse<LoginResponseVO>(body);
    if (mapped) (void)platform::json::toText(*mapped);
    return 0;
}
