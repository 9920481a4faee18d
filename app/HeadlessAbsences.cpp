/*
 * Derives the engine's time from the count of frames run plus the absences that have ended. Leave
 * must come before the frames it names; AfterFrame then moves the clock as each frame ends, and
 * QuitFrame reads the same schedule.
 */
#include "app/HeadlessAbsences.h"

#include <algorithm>
#include <cmath>

HeadlessAbsences::HeadlessAbsences(engine::HeadlessPlatform& platform, float frameTime)
    : platform(platform),
      frameTime(frameTime),
      start(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())) {
    engine::Clock::Set([this] { return Now(); });
}

HeadlessAbsences::~HeadlessAbsences() {
    engine::Clock::Reset();
}

void HeadlessAbsences::Leave(std::int64_t frame, int seconds) {
    platform.SetFocus(frame, false);
    platform.SetFocus(frame + 1, true);
    std::lock_guard lock(mutex);
    // Absences at the same frame add up: 60 and 30 seconds left at frame 10 give 90 under key 11.
    leaving[frame + 1] += seconds;
}

void HeadlessAbsences::AfterFrame(std::int64_t frame) {
    std::lock_guard lock(mutex);
    framesRun = frame;
    const auto found = leaving.find(frame);
    // The entry stays in the map for QuitFrame, so a second call for the same frame would add its
    // seconds again.
    if (found != leaving.end()) away += std::chrono::seconds(found->second);
}

std::int64_t HeadlessAbsences::QuitFrame(std::int64_t frames) const {
    std::lock_guard lock(mutex);
    if (leaving.empty()) return frames;
    // With frames of 1/60 second this is 120: a return at frame 601 moves a quit at 600 to 721.
    const auto after = static_cast<std::int64_t>(std::llround(secondsAfterReturn / frameTime));
    return std::max(frames, leaving.rbegin()->first + after);
}

engine::Clock::TimePoint HeadlessAbsences::Now() const {
    std::lock_guard lock(mutex);
    const std::chrono::duration<double> played(static_cast<double>(framesRun) * frameTime);
    return start + away + std::chrono::duration_cast<engine::Clock::TimePoint::duration>(played);
}
