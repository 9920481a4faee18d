#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The device's local clock. The game reads "now" only through here so that tests can set the time.
// Safe to read from any thread.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // The replacement's time when one is set, else the system clock.
    static TimePoint Now();
    // Replace the time source (tests, simulated absences); an empty source means the system clock.
    static void Set(std::function<TimePoint()> source);
    // Back to the system clock.
    static void Reset();

    // Local date and time to the second, as save files keep it: "2026/12/23 14:05:09". Empty when the time
    // lies beyond what the calendar can show.
    static std::string ToLocalText(TimePoint time);
    // Reads exactly the form ToLocalText writes; anything else gives nullopt.
    static std::optional<TimePoint> ParseLocalText(std::string_view text);
};

// Test helper: a clock whose time only moves when told. It replaces Clock while it lives and hands back the
// system clock when it goes.
class ManualClock {
public:
    explicit ManualClock(Clock::TimePoint start);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void Advance(std::chrono::seconds by);
    void SetNow(Clock::TimePoint time);
    Clock::TimePoint Now() const;

private:
    mutable std::mutex mutex;
    Clock::TimePoint now;
};

}  // namespace engine
