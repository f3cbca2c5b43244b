#include "app/apps/common/AppHelpers.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "app/brevio/utils/Information.h"
#include "app/error/VDLError.h"
#include "platform/controls/TextInput.h"
#include "platform/runtime/NativeProcess.h"

namespace vindel::apps::common {

namespace {
std::tm localParts(double ms) {
    std::time_t secs = static_cast<std::time_t>(std::floor(ms / 1000.0));
    std::tm parts{};
    localtime_r(&secs, &parts);
    return parts;
}
double fromParts(std::tm parts, double fractionMs) {
    parts.tm_isdst = -1;
    return static_cast<double>(std::mktime(&parts)) * 1000.0 + fractionMs;
}
}  // namespace

double localTimeMs(int year, int month, int day, int hour, int minute, int second) {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    return fromParts(parts, 0);
}

double addLocalDays(double ms, int days) {
    const double fraction = ms - std::floor(ms / 1000.0) * 1000.0;
    std::tm parts = localParts(ms);
    parts.tm_mday += days;
    return fromParts(parts, fraction);
}

std::string formatLocalDate(double ms, bool withYear) {
    std::tm p = localParts(ms);
    char buf[16];
    if (withYear) std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", p.tm_mday, p.tm_mon + 1, p.tm_year + 1900);
    else std::snprintf(buf, sizeof buf, "%02d/%02d", p.tm_mday, p.tm_mon + 1);
    return buf;
}

void drawDottedLine(platform::display::QuadBatch& batch, double length, double step, std::uint32_t color) {
    batch.reset();
    if (step <= 0) step = 1;
    for (double y = 0; y <= length; y += step) batch.addQuad(nullptr, {0, y, 1, 4}, color);
}

void startVirtualKeyboard(platform::controls::TextInput& field) {
    if (brevio::utils::Information::isWindows()) {
        auto started = platform::runtime::NativeProcess::start("C:/Windows/System32/cmd.exe",
                                                               {"/K", "C:/Windows/System32/osk.exe"});
        if (!started) throw control::error::VDLError("[startVirtualKeyboard] " + started.error());
    }
    field.setFocus();
}

}  // namespace vindel::apps::common
