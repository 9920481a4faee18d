/*
 * Writes one output at several asked times and once more at the end. The constructor turns times
 * into frames and file names, AfterFrame writes those whose frame has come, and Final writes the
 * rest.
 */
#include "app/TimedOutputs.h"

#include <cstdlib>

#include "app/Script.h"

namespace {

// "ui.json" and "2.5" give "ui.2.5.json".
std::filesystem::path AtTime(const std::filesystem::path& file, const std::string& seconds) {
    std::filesystem::path named = file;
    const std::filesystem::path extension = file.extension();
    // Only the last extension moves: "a.b.json" and "2" give "a.b.2.json".
    named.replace_extension();
    named += "." + seconds + extension.string();
    return named;
}

}  // namespace

TimedOutputs::TimedOutputs(std::optional<std::filesystem::path> file, const std::vector<std::string>& times,
                           float frameTime, Writer write)
    : file(std::move(file)), write(std::move(write)) {
    // The parameter of the same name has been moved from, so the member is meant. Without a file
    // nothing is ever written.
    if (!this->file) return;
    for (const std::string& seconds : times) {
        asked.push_back(
            {FrameAt(std::strtod(seconds.c_str(), nullptr), frameTime), AtTime(*this->file, seconds)});
    }
}

void TimedOutputs::AfterFrame(std::int64_t frame) {
    for (Asked& output : asked) {
        // The frame must match exactly; an output whose frame was passed over waits for Final.
        if (output.written || output.frame != frame) continue;
        Write(output.file);
        output.written = true;
    }
}

// A time at the run's very end names a frame that the quit may not reach: its file is the quit's.
void TimedOutputs::Final() {
    for (Asked& output : asked) {
        if (output.written) continue;
        Write(output.file);
        output.written = true;
    }
    if (file) Write(*file);
}

void TimedOutputs::Write(const std::filesystem::path& target) {
    // One failure is kept for good; later outputs are still tried.
    if (!write(target)) allWritten = false;
}
