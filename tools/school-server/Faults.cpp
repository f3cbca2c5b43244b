#include "Faults.h"

namespace schoolserver {

namespace {

const std::map<std::string, FaultKind> kKinds{
    {"delay", FaultKind::Delay},   {"stall", FaultKind::Stall},         {"cut", FaultKind::Cut},
    {"close", FaultKind::Close},   {"status", FaultKind::Status},       {"malformed", FaultKind::Malformed},
    {"truncated", FaultKind::Truncated}, {"coded", FaultKind::Coded},         {"redirect", FaultKind::Redirect},
    {"garbage", FaultKind::Garbage},     {"huge", FaultKind::Huge},
};

constexpr std::size_t kGarbageBytes = 64;
constexpr std::size_t kHugeBytes = 50u << 20;  // above the app's answer limit

bool bodyMatches(const nlohmann::json& match, const nlohmann::json& body) {
    if (match.empty()) return true;
    if (!body.is_object()) return false;
    for (const auto& [key, value] : match.items()) {
        auto it = body.find(key);
        if (it == body.end() || *it != value) return false;
    }
    return true;
}

}  // namespace

FaultParse parseFault(const nlohmann::json& desc) {
    FaultParse r;
    if (!desc.is_object()) return r.error = "a fault is a JSON object", r;
    Fault f;
    auto text = [&](const char* key, std::string& out) {
        if (!desc.contains(key)) return true;
        if (!desc[key].is_string()) return r.error = std::string("\"") + key + "\" must be a string", false;
        out = desc[key].get<std::string>();
        return true;
    };
    auto number = [&](const char* key, auto& out) {
        if (!desc.contains(key)) return true;
        if (!desc[key].is_number_integer() || desc[key].get<long long>() < -1)
            return r.error = std::string("\"") + key + "\" must be an integer", false;
        out = static_cast<std::remove_reference_t<decltype(out)>>(desc[key].get<long long>());
        return true;
    };
    std::string kind;
    if (!text("route", f.route) || !text("method", f.method) || !text("kind", kind) || !text("body", f.body) ||
        !text("contentType", f.contentType) || !number("times", f.times) || !number("delayMs", f.delayMs) ||
        !number("afterBytes", f.afterBytes) || !number("status", f.status) || !number("bytes", f.bytes) ||
        !text("location", f.location))
        return r;
    if (desc.contains("chunked")) {
        if (!desc["chunked"].is_boolean()) return r.error = "\"chunked\" must be true or false", r;
        f.chunked = desc["chunked"].get<bool>();
    }
    if (f.route.empty()) return r.error = "\"route\" is required (a path such as /api/User/v1/app/list, or \"*\")", r;
    auto k = kKinds.find(kind);
    if (k == kKinds.end()) return r.error = "unknown \"kind\" \"" + kind + "\"", r;
    f.kind = k->second;
    if (desc.contains("headers")) {
        if (!desc["headers"].is_object()) return r.error = "\"headers\" must be an object of texts", r;
        for (auto& [name, value] : desc["headers"].items()) {
            if (!value.is_string()) return r.error = "\"headers\" must be an object of texts", r;
            f.headers[name] = value.get<std::string>();
        }
    }
    if (desc.contains("match")) {
        if (!desc["match"].is_object()) return r.error = "\"match\" must be an object of body fields", r;
        f.match = desc["match"];
    }
    if (f.kind == FaultKind::Status && !desc.contains("status")) return r.error = "kind \"status\" needs \"status\"", r;
    if ((f.kind == FaultKind::Stall || f.kind == FaultKind::Cut) && !desc.contains("afterBytes"))
        return r.error = "kinds \"stall\" and \"cut\" need \"afterBytes\"", r;
    if (f.kind == FaultKind::Malformed && f.body.empty()) f.body = "<<this is not JSON>>";
    if (f.kind == FaultKind::Redirect) {
        if (f.location.empty()) return r.error = "kind \"redirect\" needs \"location\"", r;
        if (!desc.contains("status")) f.status = 307;
        if (f.status != 301 && f.status != 302 && f.status != 303 && f.status != 307 && f.status != 308)
            return r.error = "kind \"redirect\" takes a \"status\" of 301, 302, 303, 307 or 308", r;
    }
    if ((f.kind == FaultKind::Garbage || f.kind == FaultKind::Huge) && !desc.contains("bytes"))
        f.bytes = f.kind == FaultKind::Garbage ? kGarbageBytes : kHugeBytes;
    if ((f.kind == FaultKind::Garbage || f.kind == FaultKind::Huge) && (f.bytes == 0 || f.bytes > (std::size_t(1) << 32)))
        return r.error = "\"bytes\" must be from 1 to 4294967296", r;
    if (f.kind == FaultKind::Coded) {
        std::string code = "004.1", message = "Sessão expirada";
        if (!text("code", code) || !text("message", message)) return r;
        f.body = code + "#" + message;
    }
    if (f.times == 0) return r.error = "\"times\" must be above 0 (or -1 for every request)", r;
    r.fault = std::move(f);
    return r;
}

void FaultTable::add(Fault fault) {
    std::lock_guard lock(mutex_);
    faults_.push_back(std::move(fault));
}

void FaultTable::clear() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::optional<Fault> FaultTable::take(const std::string& method, const std::string& path, const nlohmann::json& body) {
    std::lock_guard lock(mutex_);
    for (auto it = faults_.rbegin(); it != faults_.rend(); ++it) {
        if (it->route != "*" && it->route != path) continue;
        if (!it->method.empty() && it->method != method) continue;
        if (!bodyMatches(it->match, body)) continue;
        Fault taken = *it;
        if (it->times > 0 && --it->times == 0) faults_.erase(std::next(it).base());
        return taken;
    }
    return std::nullopt;
}

}  // namespace schoolserver
