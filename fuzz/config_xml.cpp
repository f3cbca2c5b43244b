// config.xml of the application directory: the base settings read at start-up and single elements
// read again by the endpoint search, the store keys and the analytics.

#include "AppSupport.h"
#include "FuzzSupport.h"
#include "app/model/ConfigFile.h"
#include "app/model/Constants.h"

using namespace vindel;
using model::ConfigFile;
using model::Constants;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::textOf(data, size);
    const bool read = ConfigFile::applyBaseSettings(text);
    // Whatever the file holds, every base setting has a usable value.
    VINDEL_FUZZ_CHECK(!Constants::ENDPOINT.empty() && !Constants::RENDER_MODE.empty() && !Constants::PROFILE.empty());
    for (const char* name : {"com_endpoint", "offline_endpoint", "store_key", "analytics_url"}) {
        auto element = ConfigFile::elementText(text, name);
        VINDEL_FUZZ_CHECK(read || !element);
    }
    (void)ConfigFile::parseLeadingInt(text);
    (void)ConfigFile::parseWholeTextInt(text);
    return 0;
}
