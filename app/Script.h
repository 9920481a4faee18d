#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Input.h"

// A headless run's script: a JSON list of timed steps that drive the game as a player would, e.g.
//   [{"at": 1.5, "touch": [540, 960], "for": 0.5}, {"at": 3, "key": "Q"}]
// `at` is game seconds from the start; a step runs at the first frame that starts at or after it; times never
// decrease and ties run in file order. A touch holds one finger at screen pixels (origin bottom left) for
// `for` seconds (one frame by default); a key is pressed for one frame.
struct ScriptStep {
    enum class Kind { Touch, Key };
    Kind kind = Kind::Touch;
    double at = 0;
    engine::Vector2 position;  // Touch
    double duration = 0;       // Touch; 0: one frame
    engine::Key key = engine::Key::A;
};

struct Script {
    std::vector<ScriptStep> steps;
};

// The script in `file`, or why it cannot be run (naming the file, the step and its field). A step after the
// last frame of a run of `seconds` (frames of `frameTime` seconds) is refused, since it would never run.
std::variant<Script, std::string> LoadScript(const std::filesystem::path& file, int seconds, float frameTime);

// Puts every step into the platform's own script at the frame it runs in (frames of `frameTime` seconds).
void ScheduleScript(const Script& script, engine::HeadlessPlatform& platform, float frameTime);
