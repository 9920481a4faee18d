#pragma once

#include <array>
#include <cstddef>

namespace engine {

// The work times of a run of frames, in milliseconds, and their draw calls a frame.
struct FrameWorkSummary {
    std::size_t frames = 0;
    double mean = 0;
    double p50 = 0;  // the median, one of the kept times
    double p95 = 0;
    double max = 0;
    double drawCallsMean = 0;
    std::size_t drawCallsMax = 0;
};

// The last frames' work times and draw calls, the oldest replaced once it holds `kept`: what the page tells
// a benchmark of the frames it ran. Only the page reads it; the game never sees it.
class FrameWorkTimes {
public:
    static constexpr std::size_t kept = 600;

    void Add(double milliseconds, std::size_t drawCalls);
    // Zeros while no frame was added. The percentiles are nearest-rank, so p50 <= p95 <= max.
    FrameWorkSummary Summary() const;

private:
    struct Frame {
        double milliseconds = 0;
        std::size_t drawCalls = 0;
    };

    std::array<Frame, kept> frames{};
    std::size_t count = 0;  // frames held, up to `kept`
    std::size_t next = 0;   // where the next one goes
};

}  // namespace engine
