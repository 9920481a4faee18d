#include "engine/services/Clock.h"

#include <fmt/format.h>

#include <ctime>
#include <shared_mutex>

namespace engine {
namespace {

struct Source {
    std::shared_mutex mutex;
    std::function<Clock::TimePoint()> replacement;
};

Source& TheSource() {
    static Source source;
    return source;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year)) return 29;
    return days[month - 1];
}

// Reads `count` digits at `at`; nullopt when any of them is not a digit.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The fields of "YYYY/MM/DD HH:MM:SS", each checked against the calendar, so mktime never gets to
// roll an impossible date like February 30th over into March.
std::optional<std::tm> ParseFields(std::string_view text) {
    constexpr std::string_view shape = "0000/00/00 00:00:00";
    if (text.size() != shape.size()) return std::nullopt;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] != '0' && text[i] != shape[i]) return std::nullopt;
    }
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    if (*month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
    if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;

    std::tm fields{};
    fields.tm_year = *year - 1900;
    fields.tm_mon = *month - 1;
    fields.tm_mday = *day;
    fields.tm_hour = *hour;
    fields.tm_min = *minute;
    fields.tm_sec = *second;
    fields.tm_isdst = -1;
    return fields;
}

// The time point may count in units as fine as nanoseconds, and then it reaches only a few centuries from
// 1970.
bool FitsTimePoint(std::time_t sinceEpoch) {
    using std::chrono::seconds;
    const auto earliest = std::chrono::ceil<seconds>(Clock::TimePoint::min().time_since_epoch()).count();
    const auto latest = std::chrono::floor<seconds>(Clock::TimePoint::max().time_since_epoch()).count();
    return sinceEpoch >= earliest && sinceEpoch <= latest;
}

}  // namespace

Clock::TimePoint Clock::Now() {
    auto& source = TheSource();
    // Calling the replacement under the lock keeps it alive until it has answered.
    std::shared_lock lock(source.mutex);
    if (source.replacement) return source.replacement();
    return std::chrono::system_clock::now();
}

void Clock::Set(std::function<TimePoint()> source) {
    auto& current = TheSource();
    std::unique_lock lock(current.mutex);
    current.replacement = std::move(source);
}

void Clock::Reset() {
    Set(nullptr);
}

std::string Clock::ToLocalText(TimePoint time) {
    // floor, not to_time_t, so a moment just before 1970 still falls in the second it belongs to.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    const auto sinceEpoch = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&sinceEpoch, &local)) return {};
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1,
                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

std::optional<Clock::TimePoint> Clock::ParseLocalText(std::string_view text) {
    auto fields = ParseFields(text);
    if (!fields) return std::nullopt;
    // -1 is also a valid answer (one second before 1970 UTC); mktime fills in the weekday only on success.
    fields->tm_wday = -1;
    const std::time_t sinceEpoch = std::mktime(&*fields);
    if (sinceEpoch == -1 && fields->tm_wday == -1) return std::nullopt;
    if (!FitsTimePoint(sinceEpoch)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(sinceEpoch);
}

ManualClock::ManualClock(Clock::TimePoint start) : now(start) {
    Clock::Set([this] { return Now(); });
}

ManualClock::~ManualClock() {
    Clock::Reset();
}

void ManualClock::Advance(std::chrono::seconds by) {
    std::lock_guard lock(mutex);
    now += by;
}

void ManualClock::SetNow(Clock::TimePoint time) {
    std::lock_guard lock(mutex);
    now = time;
}

Clock::TimePoint ManualClock::Now() const {
    std::lock_guard lock(mutex);
    return now;
}

}  // namespace engine
