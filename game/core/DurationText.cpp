#include "game/core/DurationText.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

std::string DurationText(double seconds) {
    const auto whole = seconds > 0 ? static_cast<std::int64_t>(std::floor(seconds)) : std::int64_t{0};
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string LongDurationText(double seconds) {
    constexpr double day = 24 * 3600;
    if (seconds < 2 * day) return DurationText(seconds);
    const double days = std::floor(seconds / day);
    return fmt::format("{} days {}", static_cast<std::int64_t>(days), DurationText(seconds - days * day));
}
