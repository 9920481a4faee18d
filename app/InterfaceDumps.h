#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The dumps of what the interface shows that a headless run writes (--dump-ui FILE, --dump-ui-at SECONDS):
// one at each asked time, after the frame that starts at or after it has ended, as "<FILE without .json>.
// <SECONDS as written>.json", and the final one at the quit, after the last frame and before the scene is
// cleared. Each is a JSON object: "time" (game seconds) and "objects", the active objects of every canvas,
// each with its name, path, rect, scale and what it has of text, image, colour, sprite and button.
class InterfaceDumps {
public:
    InterfaceDumps(std::optional<std::filesystem::path> file, const std::vector<std::string>& times,
                   float frameTime);

    // After frame `frame` has ended: the dumps asked for then.
    void AfterFrame(std::int64_t frame);
    // At the quit.
    void Final();
    // False once a dump could not be written (the log says why).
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
    bool allWritten = true;
};
