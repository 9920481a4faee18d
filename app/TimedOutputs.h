#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Files a headless run writes of what it shows (interface dumps, draw lists, screenshots): one at each asked
// time, after the frame that starts at or after it has ended, as "<FILE without its extension>.<SECONDS as
// written><extension>", and the final one at the quit, after the last frame and before the scene is cleared.
class TimedOutputs {
public:
    // Writes one file; false when it could not (and has logged why).
    using Writer = std::function<bool(const std::filesystem::path&)>;

    TimedOutputs(std::optional<std::filesystem::path> file, const std::vector<std::string>& times,
                 float frameTime, Writer write);

    // After frame `frame` has ended: the files asked for then.
    void AfterFrame(std::int64_t frame);
    // At the quit.
    void Final();
    // False once a file could not be written.
    bool AllWritten() const { return allWritten; }

private:
    struct Asked {
        std::int64_t frame;
        std::filesystem::path file;
        bool written = false;
    };
    void Write(const std::filesystem::path& target);

    std::optional<std::filesystem::path> file;
    std::vector<Asked> asked;
    Writer write;
    bool allWritten = true;
};
