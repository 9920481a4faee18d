/*
 * Clock is checked as a converter between time points and local text and as a replaceable source
 * of the current time. The text tests fix the TZ variable through ScopedTimeZone, because the same
 * instant reads differently in each zone. The source tests swap the time behind Clock::Now, which
 * is shared by the whole process, and put the system clock back before they end.
 */
#include "engine/services/Clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <thread>
#include <vector>

#include "ScopedEnv.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using std::chrono::seconds;
using std::chrono::system_clock;

Clock::TimePoint At(seconds sinceEpoch) {
    return Clock::TimePoint(sinceEpoch);
}

// The C library reads TZ only when told to, so the zone is applied and put back with tzset.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(std::string zone) {
        env.emplace("TZ", std::move(zone));
        tzset();
    }
    ~ScopedTimeZone() {
        // Members are destroyed after the destructor's body, so the variable is put back by hand
        // first; otherwise tzset would read the test's zone once more.
        env.reset();
        tzset();
    }

private:
    std::optional<ScopedEnv> env;
};

// POSIX zone rules, so the tests need no time zone database.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

TEST(ClockLocalText, WritesAndReadsTheLocalTimeToTheSecond) {
    // POSIX offsets count westward, so JST-9 is 9 hours ahead of UTC and 14:05 becomes 23:05.
    // Fractions round down to the earlier second, also before 1970: -500 ms reads as 23:59:59. The
    // last two times are one second apart, across the hour skipped in spring.
    const struct {
        const char* zone;
        Clock::TimePoint time;
        const char* text;
    } cases[] = {
        {"UTC0", At(1798034709s), "2026/12/23 14:05:09"},
        {"UTC0", At(1798034709s) + 999ms, "2026/12/23 14:05:09"},
        {"JST-9", At(1798034709s), "2026/12/23 23:05:09"},
        {"UTC0", At(1709251199s), "2024/02/29 23:59:59"},
        {"UTC0", At(0s), "1970/01/01 00:00:00"},
        {"UTC0", At(-1s), "1969/12/31 23:59:59"},
        {"UTC0", At(0s) - 500ms, "1969/12/31 23:59:59"},
        {kNewYork, At(1772953199s), "2026/03/08 01:59:59"},
        {kNewYork, At(1772953200s), "2026/03/08 03:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.text);
        ScopedTimeZone zone(c.zone);
        EXPECT_EQ(Clock::ToLocalText(c.time), c.text);
        EXPECT_EQ(Clock::ParseLocalText(c.text), std::chrono::floor<seconds>(c.time));
    }
}

TEST(ClockLocalText, RoundTripsThroughSummerAndWinterTime) {
    ScopedTimeZone zone(kNewYork);
    // 01:00 to 01:59 happens twice on 2026/11/01; its text cannot tell which of the two it was.
    const auto repeatedFrom = At(1793509200s), repeatedUntil = At(1793516400s);
    // A step is a day plus 1:00:07, so about 350 samples over the year fall on changing hours,
    // minutes and seconds.
    for (auto time = At(1767225600s); time < At(1798761600s); time += 86400s + 3607s) {
        const std::string text = Clock::ToLocalText(time);
        SCOPED_TRACE(text);
        const auto parsed = Clock::ParseLocalText(text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(Clock::ToLocalText(*parsed), text);
        // Within the repeated hour the parsed time may be the other pass, so there only the text
        // has to agree.
        if (time < repeatedFrom || time >= repeatedUntil) {
            EXPECT_EQ(*parsed, time);
        }
    }
}

TEST(ClockLocalText, RejectsAnyOtherShape) {
    // "2026/1/23 14:05:099" has the right length, so counting characters is not enough, and "+026"
    // would pass a number parser that takes signs. The dates are checked against the calendar:
    // April has 30 days, and 2026 and 1900 are not leap years.
    const char* bad[] = {
        "",
        "2026/12/23",
        "2026/12/23 14:05",
        "2026-12-23 14:05:09",
        "2026/12/23T14:05:09",
        "2026/12/23 14:05:09 ",
        " 2026/12/23 14:05:09",
        "2026/1/23 14:05:099",
        "+026/12/23 14:05:09",
        "2026/12/23 1a:05:09",
        "2026/00/23 14:05:09",
        "2026/13/23 14:05:09",
        "2026/12/00 14:05:09",
        "2026/12/32 14:05:09",
        "2026/04/31 14:05:09",
        "2026/02/29 14:05:09",
        "1900/02/29 14:05:09",
        "2026/12/23 24:00:00",
        "2026/12/23 14:60:09",
        "2026/12/23 14:05:60",
    };
    ScopedTimeZone zone("UTC0");
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Clock::ParseLocalText(text), std::nullopt);
    }
    // Unlike 1900, the year 2000 is divisible by 400 and so has this day.
    EXPECT_TRUE(Clock::ParseLocalText("2000/02/29 14:05:09").has_value());
}

// How far from 1970 a time point reaches differs between standard libraries; a date beyond it must not wrap.
TEST(ClockLocalText, FarDatesAreReadExactlyOrNotAtAll) {
    ScopedTimeZone zone("UTC0");
    for (const char* text :
         {"0001/01/01 00:00:00", "1600/06/15 12:00:00", "2300/06/15 12:00:00", "9999/12/31 23:59:59"}) {
        SCOPED_TRACE(text);
        // Either outcome passes, but a parsed date must write the same text again. With 64-bit
        // nanoseconds time points reach from 1677 to 2262, which leaves out all of these dates;
        // coarser ticks can hold them.
        if (const auto parsed = Clock::ParseLocalText(text)) {
            EXPECT_EQ(Clock::ToLocalText(*parsed), text);
        }
    }
}

TEST(Clock, ManualClockReplacesNowWhileItLives) {
    const auto start = At(978307200s);  // 2001/01/01
    {
        ManualClock manual(start);
        EXPECT_EQ(Clock::Now(), start);
        manual.Advance(90s);
        EXPECT_EQ(Clock::Now(), start + 90s);
        manual.SetNow(start - 1h);
        EXPECT_EQ(Clock::Now(), start - 1h);
        EXPECT_EQ(manual.Now(), start - 1h);
    }
    // Leaving the block has ended the manual clock. Twenty years after the start is late 2020,
    // which the system clock has passed.
    EXPECT_GT(Clock::Now(), start + 20 * 365 * 24h);
}

TEST(Clock, SetInstallsAnySourceAndResetRestoresTheSystemClock) {
    Clock::Set([] { return At(42s); });
    EXPECT_EQ(Clock::Now(), At(42s));
    Clock::Reset();
    EXPECT_GT(Clock::Now(), At(978307200s));
    // A null source means the system clock, just as Reset does.
    Clock::Set(nullptr);
    EXPECT_GT(Clock::Now(), At(978307200s));
}

TEST(Clock, WorkersSeeTheManualTimeOnlyMoveForward) {
    ManualClock manual(At(1000s));
    std::atomic<bool> stop = false;
    std::atomic<int> wentBack = 0;
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i) {
        readers.emplace_back([&] {
            auto last = Clock::Now();
            while (!stop) {
                const auto now = Clock::Now();
                // Each reader compares with its own last reading, and the count is atomic because
                // all of them share it.
                if (now < last) ++wentBack;
                last = now;
            }
        });
    }
    for (int i = 0; i < 2000; ++i) manual.Advance(1s);
    stop = true;
    // The readers use the local variables and the manual clock, so they must finish before the
    // count is judged and the test returns.
    for (auto& reader : readers) reader.join();
    EXPECT_EQ(wentBack, 0);
    EXPECT_EQ(Clock::Now(), At(3000s));
}

}  // namespace
}  // namespace engine
