/*
 * Reads a skeleton from JSON text into a SkeletonData. Small helpers check each value's type and
 * throw a ReadError naming the JSON path of the fault, which read() turns into the error text of
 * its result. readSkeleton() takes bones, slots, skins and animations in that order, because later
 * sections refer to earlier ones by name and are stored with indices. The scale applies to lengths
 * (positions, sizes, translations), not to angles or scale factors.
 */
#include "platform/skeleton/SkeletonJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vindel::platform::skeleton {

namespace {

using nlohmann::json;

constexpr double kShortestDuration = 0.001;  // seconds, for an animation that lasts at all

// Carries a fault from any depth of the reader up to read(), the one place that catches it.
struct ReadError {
    std::string message;
};

// Builds messages such as: $.bones[2].parent: unknown or later bone "hip".
[[noreturn]] void fail(const std::string& path, const std::string& what) { throw ReadError{path + ": " + what}; }

// The reference leads into obj, so the parsed document must outlive it. A key holding null counts
// as present here and is left to the caller's type check.
const json& member(const json& obj, const char* key, const std::string& path) {
    auto it = obj.find(key);
    if (it == obj.end()) fail(path, std::string("missing \"") + key + "\"");
    return *it;
}

// Absent and null both give the fallback, unscaled; a value of another type is an error, not a
// fallback.
float number(const json& obj, const char* key, float fallback, const std::string& path) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return fallback;
    if (!it->is_number()) fail(path + "." + key, "not a number");
    const double v = it->get<double>();
    // Checked before the cast because a double beyond the float range has no defined conversion:
    // 1e39 fails here, as float ends near 3.4e38. Written as a negated <= so that NaN would fail
    // too.
    if (!(std::abs(v) <= std::numeric_limits<float>::max())) fail(path + "." + key, "out of range");
    return static_cast<float>(v);
}

std::string text(const json& v, const std::string& path) {
    if (!v.is_string()) fail(path, "not a string");
    return v.get<std::string>();
}

// Null counts as absent, while a number or an object in this place is an error.
std::string optionalText(const json& obj, const char* key, const std::string& fallback, const std::string& path) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return fallback;
    return text(*it, path + "." + key);
}

const json& objectAt(const json& v, const std::string& path) {
    if (!v.is_object()) fail(path, "not an object");
    return v;
}

const json& arrayAt(const json& v, const std::string& path) {
    if (!v.is_array()) fail(path, "not an array");
    return v;
}

Color parseColor(const std::string& hex, const std::string& path) {
    // Checking length and digits first means strtoul below cannot meet a sign or a space, or stop
    // early.
    if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        fail(path, "colour must be rrggbbaa hex");
    // Channel i is the pair of digits at 2*i: "ff800040" gives 255, 128, 0 and 64, so about 1,
    // 0.502, 0 and 0.251.
    auto channel = [&](int i) { return static_cast<float>(std::strtoul(hex.substr(i * 2, 2).c_str(), nullptr, 16)) / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

// Without a colour the result is opaque white, which changes nothing when multiplied in.
Color optionalColor(const json& obj, const char* key, const std::string& path) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return {};
    return parseColor(text(*it, path + "." + key), path + "." + key);
}

// Callers pass 0 as previous for the first key. Equal times are allowed. A missing time reads as
// 0, so a key without one fails once an earlier key lies after 0.
double keyTime(const json& k, double previous, const std::string& path) {
    const double t = number(k, "time", 0, path);
    if (t < 0) fail(path, "negative time");
    if (t < previous) fail(path, "keys out of time order");
    return t;
}

bool stepped(const json& k, const std::string& path) {
    const auto curve = optionalText(k, "curve", "linear", path);
    if (curve == "stepped") return true;
    if (curve != "linear") fail(path + ".curve", "unknown curve \"" + curve + "\"");
    return false;
}

// Reads one numeric timeline: fields named in `fields`, with defaults, scaled by `scale`.
std::vector<Key> readKeys(const json& arr, std::initializer_list<std::pair<const char*, float>> fields, float scale,
                          double& duration, const std::string& path) {
    // Raises duration to the latest key time but never lowers it, so one variable can be passed
    // through all timelines of an animation.
    arrayAt(arr, path);
    std::vector<Key> keys;
    double previous = 0;
    for (std::size_t i = 0; i < arr.size(); ++i) {
        const std::string kp = path + "[" + std::to_string(i) + "]";
        const json& k = objectAt(arr[i], kp);
        Key key;
        key.time = previous = keyTime(k, previous, kp);
        key.stepped = stepped(k, kp);
        int n = 0;
        // Values land in key.v in the order of fields, and fallbacks are scaled as well. At scale
        // 0.5 a translate key with x 40 and no y becomes 20, 0. Timelines whose fallback is 1 must
        // therefore be read with scale 1.
        for (const auto& [name, fallback] : fields) key.v[n++] = number(k, name, fallback, kp) * scale;
        duration = std::max(duration, key.time);
        keys.push_back(key);
    }
    return keys;
}

// Unlike the numeric fields, the colour has no default: a key without one is an error.
std::vector<Key> readColorKeys(const json& arr, double& duration, const std::string& path) {
    arrayAt(arr, path);
    std::vector<Key> keys;
    double previous = 0;
    for (std::size_t i = 0; i < arr.size(); ++i) {
        const std::string kp = path + "[" + std::to_string(i) + "]";
        const json& k = objectAt(arr[i], kp);
        Key key;
        key.time = previous = keyTime(k, previous, kp);
        key.stepped = stepped(k, kp);
        const Color c = parseColor(text(member(k, "color", kp), kp + ".color"), kp + ".color");
        key.v = {c.r, c.g, c.b, c.a};
        duration = std::max(duration, key.time);
        keys.push_back(key);
    }
    return keys;
}

// A key without a name stores an empty one, which for a slot means no attachment. A curve on these
// keys is not read.
std::vector<AttachmentKey> readAttachmentKeys(const json& arr, double& duration, const std::string& path) {
    arrayAt(arr, path);
    std::vector<AttachmentKey> keys;
    double previous = 0;
    for (std::size_t i = 0; i < arr.size(); ++i) {
        const std::string kp = path + "[" + std::to_string(i) + "]";
        const json& k = objectAt(arr[i], kp);
        AttachmentKey key;
        key.time = previous = keyTime(k, previous, kp);
        key.name = optionalText(k, "name", "", kp);
        duration = std::max(duration, key.time);
        keys.push_back(std::move(key));
    }
    return keys;
}

// Returns a complete skeleton or throws; a partly built one is freed on the way out. An empty
// resolver is allowed and leaves the regions at their defaults.
std::shared_ptr<SkeletonData> readSkeleton(const json& root, float scale, const RegionResolver& resolver) {
    auto data = std::make_shared<SkeletonData>();
    objectAt(root, "$");

    // The one required section, though the array may be empty. The others may be left out, but if
    // present must have the right type, so null is an error there.
    const json& bones = arrayAt(member(root, "bones", "$"), "$.bones");
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const std::string p = "$.bones[" + std::to_string(i) + "]";
        const json& b = objectAt(bones[i], p);
        BoneData bd;
        bd.name = text(member(b, "name", p), p + ".name");
        // Names must be unique because every later reference finds its bone by name.
        if (data->findBone(bd.name) >= 0) fail(p, "duplicate bone \"" + bd.name + "\"");
        if (auto parent = optionalText(b, "parent", "", p); !parent.empty()) {
            // Searches only the bones read so far, so a bone naming itself or a later one is
            // refused. That keeps parents before children, which Skeleton::updateWorldTransform()
            // relies on, and rules out cycles.
            bd.parent = data->findBone(parent);
            if (bd.parent < 0) fail(p + ".parent", "unknown or later bone \"" + parent + "\"");
        }
        bd.x = number(b, "x", 0, p) * scale;
        bd.y = number(b, "y", 0, p) * scale;
        bd.rotation = number(b, "rotation", 0, p);
        bd.scaleX = number(b, "scaleX", 1, p);
        bd.scaleY = number(b, "scaleY", 1, p);
        data->bones.push_back(std::move(bd));
    }

    // The array order is kept, as it is also the draw order from back to front.
    if (auto it = root.find("slots"); it != root.end()) {
        const json& slots = arrayAt(*it, "$.slots");
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const std::string p = "$.slots[" + std::to_string(i) + "]";
            const json& s = objectAt(slots[i], p);
            SlotData sd;
            sd.name = text(member(s, "name", p), p + ".name");
            if (data->findSlot(sd.name) >= 0) fail(p, "duplicate slot \"" + sd.name + "\"");
            const auto bone = text(member(s, "bone", p), p + ".bone");
            // Every slot must have a bone: the skeleton indexes its bones with this value
            // unchecked.
            sd.bone = data->findBone(bone);
            if (sd.bone < 0) fail(p + ".bone", "unknown bone \"" + bone + "\"");
            sd.color = optionalColor(s, "color", p);
            sd.attachment = optionalText(s, "attachment", "", p);
            data->slots.push_back(std::move(sd));
        }
    }

    if (auto it = root.find("skins"); it != root.end()) {
        // The parsed object holds each key once and in sorted order, so skins need no duplicate
        // check and are stored by name, not in file order. The same goes for the animations below.
        for (const auto& [skinName, skinSlots] : objectAt(*it, "$.skins").items()) {
            const std::string sp = "$.skins." + skinName;
            Skin skin(skinName);
            for (const auto& [slotName, atts] : objectAt(skinSlots, sp).items()) {
                const std::string slp = sp + "." + slotName;
                const int slot = data->findSlot(slotName);
                if (slot < 0) fail(slp, "unknown slot");
                for (const auto& [attName, a] : objectAt(atts, slp).items()) {
                    const std::string ap = slp + "." + attName;
                    objectAt(a, ap);
                    RegionAttachment ra;
                    ra.name = attName;
                    // Attachments can share one atlas region under different names by giving it
                    // here; otherwise the attachment's own name is used.
                    ra.regionName = optionalText(a, "region", attName, ap);
                    // Without a resolver the region has no texture and a size of 0, so width and
                    // height below must come from the file for the quad to have any area.
                    if (resolver) {
                        auto region = resolver(ra.regionName);
                        if (!region) fail(ap, "no atlas region \"" + ra.regionName + "\"");
                        ra.region = std::move(*region);
                    }
                    ra.x = number(a, "x", 0, ap) * scale;
                    ra.y = number(a, "y", 0, ap) * scale;
                    ra.rotation = number(a, "rotation", 0, ap);
                    ra.scaleX = number(a, "scaleX", 1, ap);
                    ra.scaleY = number(a, "scaleY", 1, ap);
                    // The region's pixel size is the default, and the scale applies to it as to a
                    // size from the file: a region 64 wide at scale 0.5 gives 32.
                    ra.width = number(a, "width", ra.region.width, ap) * scale;
                    ra.height = number(a, "height", ra.region.height, ap) * scale;
                    ra.color = optionalColor(a, "color", ap);
                    skin.add(slot, std::move(ra));
                }
            }
            data->skins.push_back(std::move(skin));
        }
    }

    if (auto it = root.find("animations"); it != root.end()) {
        for (const auto& [animName, a] : objectAt(*it, "$.animations").items()) {
            const std::string p = "$.animations." + animName;
            objectAt(a, p);
            Animation anim;
            anim.name = animName;
            // Shared by all timelines of this animation, so it ends up as the time of the last key
            // among them.
            double duration = 0;
            if (auto bt = a.find("bones"); bt != a.end()) {
                for (const auto& [boneName, tls] : objectAt(*bt, p + ".bones").items()) {
                    const std::string bp = p + ".bones." + boneName;
                    BoneTimeline tl;
                    tl.bone = data->findBone(boneName);
                    if (tl.bone < 0) fail(bp, "unknown bone");
                    objectAt(tls, bp);
                    for (const auto& [kind, keys] : tls.items()) {
                        const std::string kp = bp + "." + kind;
                        // Only translations are lengths and take the scale; rotate and scale pass
                        // 1.
                        if (kind == "translate") tl.translate = readKeys(keys, {{"x", 0}, {"y", 0}}, scale, duration, kp);
                        else if (kind == "rotate") tl.rotate = readKeys(keys, {{"angle", 0}}, 1, duration, kp);
                        else if (kind == "scale") tl.scale = readKeys(keys, {{"x", 1}, {"y", 1}}, 1, duration, kp);
                        else fail(kp, "unknown bone timeline");
                    }
                    anim.bones.push_back(std::move(tl));
                }
            }
            if (auto st = a.find("slots"); st != a.end()) {
                for (const auto& [slotName, tls] : objectAt(*st, p + ".slots").items()) {
                    const std::string sp = p + ".slots." + slotName;
                    SlotTimeline tl;
                    // Resolved to an index once here, so posing needs no lookup by name.
                    tl.slot = data->findSlot(slotName);
                    if (tl.slot < 0) fail(sp, "unknown slot");
                    objectAt(tls, sp);
                    for (const auto& [kind, keys] : tls.items()) {
                        const std::string kp = sp + "." + kind;
                        if (kind == "attachment") tl.attachment = readAttachmentKeys(keys, duration, kp);
                        else if (kind == "color") tl.color = readColorKeys(keys, duration, kp);
                        else fail(kp, "unknown slot timeline");
                    }
                    anim.slots.push_back(std::move(tl));
                }
            }
            const double declared = number(a, "duration", 0, p);
            if (declared < 0) fail(p + ".duration", "negative");
            // A declared duration can lengthen the animation but not cut keys off: with a last key
            // at 1.2, declaring 1 gives 1.2 and declaring 2 gives 2. Zero is accepted, for
            // instance when every key is at time 0.
            anim.duration = std::max(duration, declared);
            // Looping a shorter pass would report thousands of passes every frame.
            if (anim.duration > 0 && anim.duration < kShortestDuration) fail(p, "lasts less than a millisecond");
            data->animations.push_back(std::move(anim));
        }
    }
    return data;
}

}  // namespace

// Malformed JSON and a wrong structure both come back as result.error, without throwing.
SkeletonReadResult SkeletonJson::read(std::string_view text, float scale, const RegionResolver& resolver) {
    SkeletonReadResult result;
    // The last argument turns parser exceptions off; bad input gives a discarded value instead,
    // tested next.
    json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        result.error = "not valid JSON";
        return result;
    }
    try {
        // Assigned only once the whole skeleton has been read, so a ReadError leaves result.data
        // untouched.
        result.data = readSkeleton(root, scale, resolver);
    } catch (const ReadError& e) {
        result.error = e.message;
    }
    return result;
}

}  // namespace vindel::platform::skeleton
