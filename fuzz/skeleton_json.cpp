// The skeleton files (JSON): bones, slots, skins, animations. A skeleton the reader accepts is
// posed in each skin and played through each animation, looping and once, as the display does.

#include "FuzzSupport.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonJson.h"

using namespace vindel;
using namespace vindel::platform::skeleton;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Any region name resolves except those starting with "missing", which the atlas lacks.
    const RegionResolver resolver = [](const std::string& name) -> std::optional<AtlasRegion> {
        if (name.rfind("missing", 0) == 0) return std::nullopt;
        AtlasRegion region;
        region.width = 16;
        region.height = 8;
        return region;
    };
    auto read = SkeletonJson::read(fuzz::textOf(data, size), 0.5f, resolver);
    VINDEL_FUZZ_CHECK(read || !read.error.empty());
    if (!read) return 0;

    Skeleton skeleton(read.data);
    for (const auto& skin : read.data->skins) {
        VINDEL_FUZZ_CHECK(skeleton.setSkin(skin.name()));
        skeleton.updateWorldTransform();
        (void)skeleton.bounds();
    }
    for (const auto& animation : read.data->animations) {
        AnimationState state(read.data);
        state.setAnimation(0, animation.name, Loop::Forever);
        state.addAnimation(0, animation.name, Loop::Once, 0.05);
        for (double step : {0.0, 0.016, 0.25, 1.0}) {
            state.update(step);
            state.apply(skeleton);
            skeleton.updateWorldTransform();
            (void)skeleton.bounds();
        }
    }
    return 0;
}
