#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/math/Vector.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Input.h"

// A headless run's script: a JSON list of timed steps that drive the game as a player would, e.g.
//   [{"at": 1, "click": "Canvas/TabBar/FarmTab"}, {"at": 1.5, "touch": [540, 960], "for": 0.5},
//    {"at": 3, "key": "Q"}]
// `at` is game seconds from the start; a step runs at the first frame that starts at or after it; times never
// decrease and ties run in file order. A click is a touch down and up at the centre of the named object's
// rectangle, through the interface's hit test; a touch holds one finger at screen pixels (origin bottom left)
// for `for` seconds (one frame by default); a key is pressed for one frame; a window step
// ({"at": 2, "window": "minimised"}) loses or gains the focus, minimises, restores or closes the window. A
// network step ({"at": 4, "network": false}) makes the network unreachable or reachable again; a closeAd
// step ({"at": 5, "closeAd": true}) closes the ad on screen before its end, as its close button does. A
// screen step ({"at": 6, "screen": [1920, 1080]}) turns or resizes the headless screen to W x H pixels, all
// of it safe. A clipboard step ({"at": 7, "clipboard": "text"}) puts the text on the headless clipboard, as
// another program copying it would.
struct ScriptStep {
    enum class Kind { Click, Touch, Key, Window, Network, CloseAd, Screen, Clipboard };
    // What happens to the window: headless, the focus, pause and quit events it would cause.
    enum class WindowChange { FocusLost, FocusGained, Minimised, Restored, Closed };
    Kind kind = Kind::Touch;
    double at = 0;
    std::string path;          // Click: from a scene root down (engine/core/ScenePath.h)
    engine::Vector2 position;  // Touch
    double duration = 0;       // Touch; 0: one frame
    engine::Key key = engine::Key::A;
    WindowChange windowChange = WindowChange::FocusLost;
    bool reachable = true;  // Network
    int screenWidth = 0;    // Screen, in pixels
    int screenHeight = 0;
    std::string text;  // Clipboard
};

struct Script {
    std::vector<ScriptStep> steps;
};

// The script in `file`, or why it cannot be run (naming the file, the step and its field). A step after the
// last frame of a run of `seconds` (frames of `frameTime` seconds) is refused, since it would never run.
std::variant<Script, std::string> LoadScript(const std::filesystem::path& file, int seconds, float frameTime);

// Whether the step acts on the platform's services (the network, the ad on screen) rather than on input.
bool IsServiceStep(const ScriptStep& step);

// The first frame (from 1) that starts at or after `seconds`: frame k starts at (k - 1) frame times.
std::int64_t FrameAt(double seconds, float frameTime);

// Puts every touch and key step into the platform's own script at the frame it runs in (frames of
// `frameTime` seconds).
void ScheduleScript(const Script& script, engine::HeadlessPlatform& platform, float frameTime);

// The click steps of a script, run between frames: before frame k, those of frame k.
class ScriptClicks {
public:
    ScriptClicks(const Script& script, float frameTime);

    // Clicks what the steps of `frame` name; a click that something covers, or a button that takes none, is
    // logged and the script goes on. The problem, when a step's path names no active object.
    std::optional<std::string> RunBefore(std::int64_t frame, const engine::Scene& scene);

private:
    struct Click {
        std::int64_t frame;
        std::size_t step;
        std::string path;
    };
    std::vector<Click> clicks;
    std::size_t next = 0;
};
