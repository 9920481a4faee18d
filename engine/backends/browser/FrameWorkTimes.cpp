#include "engine/backends/browser/FrameWorkTimes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// The nearest-rank percentile of sorted times: the smallest that at least `fraction` of them do not exceed.
double Percentile(const std::vector<double>& sorted, double fraction) {
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

void FrameWorkTimes::Add(double milliseconds, std::size_t drawCalls) {
    frames[next] = {milliseconds, drawCalls};
    next = (next + 1) % kept;
    count = std::min(count + 1, kept);
}

FrameWorkSummary FrameWorkTimes::Summary() const {
    FrameWorkSummary summary;
    if (count == 0) return summary;
    std::vector<double> times;
    times.reserve(count);
    double drawCalls = 0;
    for (std::size_t i = 0; i < count; ++i) {
        times.push_back(frames[i].milliseconds);
        drawCalls += static_cast<double>(frames[i].drawCalls);
        summary.drawCallsMax = std::max(summary.drawCallsMax, frames[i].drawCalls);
    }
    std::sort(times.begin(), times.end());
    double total = 0;
    for (double time : times) total += time;
    summary.frames = count;
    summary.mean = total / static_cast<double>(count);
    summary.p50 = Percentile(times, 0.5);
    summary.p95 = Percentile(times, 0.95);
    summary.max = times.back();
    summary.drawCallsMean = drawCalls / static_cast<double>(count);
    return summary;
}

}  // namespace engine
