/*
 * Turns particle XML into a result holding either a config or an error text. parseParticleConfig
 * loads the document, a Settings indexes the root's child elements by lower-cased name, and read()
 * copies each setting out of that index. A bad number or a refused setting travels as a ParseError
 * and is caught at the entry point, so callers only test the result.
 */
#include "platform/particles/ParticleConfig.h"

#include <pugixml.hpp>

#include <cctype>
#include <cstdlib>
#include <map>

namespace vindel::platform::particles {

namespace {

struct ParseError {
    std::string message;
};

std::string lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the cast to unsigned char first.
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Holds node handles, not copies of the nodes, so the document must outlive it.
class Settings {
public:
    explicit Settings(const pugi::xml_node& root) {
        // emplace keeps the first entry for a name, so a repeated element is ignored, even one
        // that differs just in case.
        for (auto child : root.children())
            if (child.type() == pugi::node_element) nodes_.emplace(lower(child.name()), child);
    }

    bool has(const char* element) const { return nodes_.count(lower(element)) > 0; }

    // A missing element and a missing attribute both give the fallback; an attribute that is
    // present must parse.
    double get(const char* element, const char* attribute, double fallback) const {
        auto it = nodes_.find(lower(element));
        if (it == nodes_.end()) return fallback;
        auto attr = it->second.attribute(attribute);
        if (!attr) return fallback;
        const char* text = attr.value();
        char* end = nullptr;
        // strtod stops at the first character it can't use. Trailing blanks are skipped, so "1.2 "
        // gives 1.2, while "12px" stops at the p and throws.
        const double v = std::strtod(text, &end);
        while (end && std::isspace(static_cast<unsigned char>(*end))) ++end;
        if (end == text || *end != '\0')
            throw ParseError{std::string(element) + "." + attribute + ": not a number \"" + text + "\""};
        return v;
    }
    float value(const char* element, double fallback = 0) const {
        return static_cast<float>(get(element, "value", fallback));
    }
    ParticleColor color(const char* element) const {
        return {static_cast<float>(get(element, "red", 0)), static_cast<float>(get(element, "green", 0)),
                static_cast<float>(get(element, "blue", 0)), static_cast<float>(get(element, "alpha", 0))};
    }

private:
    std::map<std::string, pugi::xml_node> nodes_;
};

ParticleConfig read(const Settings& s) {
    ParticleConfig c;
    // A file without emitterType falls back to 0 and is accepted.
    if (const double type = s.get("emitterType", "value", 0); type != 0)
        throw ParseError{"emitterType: only the gravity emitter (0) is supported"};
    c.sourceX = static_cast<float>(s.get("sourcePosition", "x", 0));
    c.sourceY = static_cast<float>(s.get("sourcePosition", "y", 0));
    c.sourceVarianceX = static_cast<float>(s.get("sourcePositionVariance", "x", 0));
    c.sourceVarianceY = static_cast<float>(s.get("sourcePositionVariance", "y", 0));
    c.speed = s.value("speed");
    c.speedVariance = s.value("speedVariance");
    c.angle = s.value("angle");
    c.angleVariance = s.value("angleVariance");
    c.gravityX = static_cast<float>(s.get("gravity", "x", 0));
    c.gravityY = static_cast<float>(s.get("gravity", "y", 0));
    c.radialAcceleration = s.value("radialAcceleration");
    c.radialAccelerationVariance = s.value("radialAccelVariance");
    c.tangentialAcceleration = s.value("tangentialAcceleration");
    c.tangentialAccelerationVariance = s.value("tangentialAccelVariance");
    c.lifespan = s.value("particleLifeSpan");
    c.lifespanVariance = s.value("particleLifespanVariance");
    c.startSize = s.value("startParticleSize");
    c.startSizeVariance = s.value("startParticleSizeVariance");
    c.endSize = s.value("finishParticleSize");
    c.endSizeVariance = s.value("finishParticleSizeVariance");
    c.rotationStart = s.value("rotationStart");
    c.rotationStartVariance = s.value("rotationStartVariance");
    c.rotationEnd = s.value("rotationEnd");
    c.rotationEndVariance = s.value("rotationEndVariance");
    c.startColor = s.color("startColor");
    c.startColorVariance = s.color("startColorVariance");
    c.endColor = s.color("finishColor");
    c.endColorVariance = s.color("finishColorVariance");
    const double max = s.value("maxParticles");
    if (max < 0 || max > 100000) throw ParseError{"maxParticles: out of range"};
    // The cast drops the fraction, so 40.9 becomes 40. Zero is allowed and makes emissionRate() 0,
    // which keeps the emitter from starting.
    c.maxParticles = static_cast<int>(max);
    // Without a duration the effect gets -1 and emits until stopped.
    c.duration = s.get("duration", "value", -1);
    c.blendSource = static_cast<int>(s.get("blendFuncSource", "value", 770));
    c.blendDestination = static_cast<int>(s.get("blendFuncDestination", "value", 771));
    // Zero passes here because emissionRate() answers 0 for it instead of dividing.
    if (c.lifespan < 0) throw ParseError{"particleLifeSpan: negative"};
    return c;
}

}  // namespace

ParticleConfigResult parseParticleConfig(std::string_view xml) {
    ParticleConfigResult result;
    pugi::xml_document doc;
    // The size is passed along, so the view needs no terminating zero.
    auto parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        result.error = std::string("not valid XML: ") + parsed.description();
        return result;
    }
    auto root = doc.document_element();
    if (!root) {
        result.error = "no root element";
        return result;
    }
    try {
        // config is assigned only when read() returns; after a throw it stays empty and the result
        // tests false.
        result.config = read(Settings(root));
    } catch (const ParseError& e) {
        result.error = e.message;
    }
    return result;
}

}  // namespace vindel::platform::particles
