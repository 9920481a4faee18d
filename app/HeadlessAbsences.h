#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>

#include "engine/platform/HeadlessPlatform.h"
#include "engine/services/Clock.h"

// The headless run's clock and the absences played on it. The clock starts at the whole second of the run's
// start (a save keeps its time to the second, so a fraction there would round an absence either way) and
// moves only with the frames (a frame time each) and by the absences, so that what an absence pays
// is the same on every machine. An absence loses the focus at its frame and gives it back the frame after,
// and the clock moves by its seconds once that second frame has run: the save made on leaving, which a worker
// writes as the next frame begins, still reads the time of leaving. The clock replaces the engine's while
// this lives.
class HeadlessAbsences {
public:
    // The run goes on this long after the last absence's return, so that its pay lands and shows.
    static constexpr double secondsAfterReturn = 2;

    // The latest time the run's clock may reach: a save keeps its time as date-time text, which holds neither
    // a time past the clock's own range nor a year past 9999.
    static engine::Clock::TimePoint LatestTime();
    // The most seconds that a run of `seconds` (frames of `frameTime`) starting at `now` may spend away in
    // all, so that its clock stays within LatestTime() to its last frame: the frames after the last return
    // and those of the quit count too.
    static std::int64_t LongestAbsence(int seconds, float frameTime, engine::Clock::TimePoint now);

    HeadlessAbsences(engine::HeadlessPlatform& platform, float frameTime);
    ~HeadlessAbsences();
    HeadlessAbsences(const HeadlessAbsences&) = delete;
    HeadlessAbsences& operator=(const HeadlessAbsences&) = delete;

    // An absence of `seconds` whose focus loss comes at `frame`.
    void Leave(std::int64_t frame, int seconds);
    // Frame `frame` has run.
    void AfterFrame(std::int64_t frame);
    // The frame to quit at for a run of `frames`: later when an absence needs time after its return.
    std::int64_t QuitFrame(std::int64_t frames) const;

private:
    engine::Clock::TimePoint Now() const;

    engine::HeadlessPlatform& platform;
    const float frameTime;
    const engine::Clock::TimePoint start;
    mutable std::mutex mutex;  // the clock is read from workers too
    std::int64_t framesRun = 0;
    std::chrono::seconds away{0};
    std::map<std::int64_t, std::int64_t> leaving;  // seconds away by the frame after which the clock moves
};
