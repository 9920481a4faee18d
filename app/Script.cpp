#include "app/Script.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/core/ScenePath.h"
#include "engine/services/Log.h"
#include "engine/ui/Interface.h"
#include "game/core/CatalogueLoader.h"

namespace {

using Json = nlohmann::json;

// What a step's fields must be: "at" and exactly one action.
constexpr std::string_view actions[] = {"click",   "touch",   "key",    "window",
                                        "network", "closeAd", "screen", "clipboard"};

// Built once, at the first call. Names match by case, so "q" is no key.
const std::map<std::string, engine::Key, std::less<>>& KeysByName() {
    static const std::map<std::string, engine::Key, std::less<>> keys = [] {
        std::map<std::string, engine::Key, std::less<>> named;
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            // Adds the letter's distance from A, so the enumerators A to Z must follow one another
            // in order: 'C' gives A + 2.
            named.emplace(std::string(1, letter),
                          static_cast<engine::Key>(static_cast<int>(engine::Key::A) + (letter - 'A')));
        }
        named.emplace("Escape", engine::Key::Escape);
        named.emplace("Space", engine::Key::Space);
        named.emplace("Return", engine::Key::Return);
        return named;
    }();
    return keys;
}

const std::map<std::string, ScriptStep::WindowChange, std::less<>> windowChanges = {
    {"focus-lost", ScriptStep::WindowChange::FocusLost},
    {"focus-gained", ScriptStep::WindowChange::FocusGained},
    {"minimised", ScriptStep::WindowChange::Minimised},
    {"restored", ScriptStep::WindowChange::Restored},
    {"closed", ScriptStep::WindowChange::Closed},
};

// A side of the screen: a whole number of pixels above 0 that the screen's size can hold.
bool IsScreenSide(const Json& side) {
    return side.is_number_integer() && side.get<std::int64_t>() > 0 &&
           side.get<std::int64_t>() <= std::numeric_limits<int>::max();
}

std::optional<std::string> ReadScreen(const Json& value, ScriptStep& step) {
    if (value.contains("for")) return "has \"for\", which only a touch takes";
    const Json& screen = value["screen"];
    if (!screen.is_array() || screen.size() != 2 || !IsScreenSide(screen[0]) || !IsScreenSide(screen[1]))
        return "has a \"screen\" that is not [W, H], two whole numbers of pixels above 0";
    step.kind = ScriptStep::Kind::Screen;
    step.screenWidth = screen[0].get<int>();
    step.screenHeight = screen[1].get<int>();
    return std::nullopt;
}

std::optional<std::string> ReadClipboard(const Json& value, ScriptStep& step) {
    if (value.contains("for")) return "has \"for\", which only a touch takes";
    if (!value["clipboard"].is_string()) return "has a \"clipboard\" that is not a text";
    step.kind = ScriptStep::Kind::Clipboard;
    step.text = value["clipboard"].get<std::string>();
    return std::nullopt;
}

// The step's problem, or nothing; fills `step` as it goes.
std::optional<std::string> ReadStep(const Json& value, ScriptStep& step) {
    if (!value.is_object()) return "is not an object";
    for (const auto& item : value.items()) {
        const std::string& name = item.key();
        const bool known = name == "at" || name == "for" ||
                           std::find(std::begin(actions), std::end(actions), name) != std::end(actions);
        if (!known)
            return fmt::format(
                "has an unknown field \"{}\" (steps take at, click, touch, for, key, window, network, "
                "closeAd, screen, clipboard)",
                name);
    }
    if (!value.contains("at") || !value["at"].is_number() || value["at"].get<double>() < 0)
        return "needs \"at\": game seconds from the start, 0 or more";
    step.at = value["at"].get<double>();
    int given = 0;
    for (std::string_view action : actions) given += static_cast<int>(value.contains(action));
    if (given != 1)
        return "needs exactly one of \"click\", \"touch\", \"key\", \"window\", \"network\", \"closeAd\", "
               "\"screen\" and \"clipboard\"";
    if (value.contains("network")) {
        if (value.contains("for")) return "has \"for\", which only a touch takes";
        if (!value["network"].is_boolean()) return "has a \"network\" that is not true or false";
        step.kind = ScriptStep::Kind::Network;
        step.reachable = value["network"].get<bool>();
        return std::nullopt;
    }
    if (value.contains("screen")) return ReadScreen(value, step);
    if (value.contains("clipboard")) return ReadClipboard(value, step);
    if (value.contains("closeAd")) {
        if (value.contains("for")) return "has \"for\", which only a touch takes";
        if (value["closeAd"] != true) return "has a \"closeAd\" that is not true";
        step.kind = ScriptStep::Kind::CloseAd;
        return std::nullopt;
    }
    if (value.contains("click")) {
        if (value.contains("for")) return "has \"for\", which only a touch takes";
        if (!value["click"].is_string() || value["click"].get<std::string>().empty())
            return "has a \"click\" that is not a path such as \"Canvas/TabBar/FarmTab\"";
        step.kind = ScriptStep::Kind::Click;
        step.path = value["click"].get<std::string>();
        return std::nullopt;
    }
    if (value.contains("key")) {
        const Json& key = value["key"];
        if (value.contains("for")) return "has \"for\", which only a touch takes";
        const auto found = key.is_string() ? KeysByName().find(key.get<std::string>()) : KeysByName().end();
        if (found == KeysByName().end()) return "has a \"key\" that is not A to Z, Escape, Space or Return";
        step.kind = ScriptStep::Kind::Key;
        step.key = found->second;
        return std::nullopt;
    }
    if (value.contains("window")) {
        const Json& change = value["window"];
        if (value.contains("for")) return "has \"for\", which only a touch takes";
        const auto found =
            change.is_string() ? windowChanges.find(change.get<std::string>()) : windowChanges.end();
        if (found == windowChanges.end())
            return "has a \"window\" that is not focus-lost, focus-gained, minimised, restored or closed";
        step.kind = ScriptStep::Kind::Window;
        step.windowChange = found->second;
        return std::nullopt;
    }
    const Json& touch = value["touch"];
    if (!touch.is_array() || touch.size() != 2 || !touch[0].is_number() || !touch[1].is_number())
        return "has a \"touch\" that is not [x, y] in screen pixels";
    step.kind = ScriptStep::Kind::Touch;
    step.position = {touch[0].get<float>(), touch[1].get<float>()};
    if (!value.contains("for")) return std::nullopt;
    if (!value["for"].is_number() || !(value["for"].get<double>() > 0))
        return "has a \"for\" that is not above 0";
    step.duration = value["for"].get<double>();
    return std::nullopt;
}

}  // namespace

// ScheduleScript skips these steps and ScriptServiceSteps takes only these. A service kind left
// out here would fall through ScheduleScript to its touch at the end.
bool IsServiceStep(const ScriptStep& step) {
    return step.kind == ScriptStep::Kind::Network || step.kind == ScriptStep::Kind::CloseAd;
}

// A hair of tolerance keeps 1.5 s at 60 frames a second on frame 91, not 92.
std::int64_t FrameAt(double seconds, float frameTime) {
    // Between two frame starts the later one wins: 1.51 s at 60 frames a second is 90.6 frame
    // times, rounded up to 91, so frame 92.
    return static_cast<std::int64_t>(std::ceil(seconds / frameTime - 1e-6)) + 1;
}

std::variant<Script, std::string> LoadScript(const std::filesystem::path& file, int seconds,
                                             float frameTime) {
    const std::int64_t frames = static_cast<std::int64_t>(std::llround(seconds / frameTime));
    std::string openProblem;
    const std::optional<std::string> text = ReadDataFile(file, openProblem);
    if (!text) return fmt::format("cannot open the script {}: {}", file.string(), openProblem);
    const Json document = Json::parse(*text, nullptr, false);
    if (document.is_discarded()) return fmt::format("the script {} is not JSON", file.string());
    if (!document.is_array()) return fmt::format("the script {} is not a list of steps", file.string());
    Script script;
    for (std::size_t i = 0; i < document.size(); ++i) {
        ScriptStep step;
        if (auto problem = ReadStep(document[i], step))
            return fmt::format("the script {}: step {} {}", file.string(), i, *problem);
        if (!script.steps.empty() && step.at < script.steps.back().at)
            return fmt::format("the script {}: step {} comes before the step before it", file.string(), i);
        // Compared in seconds first: the frame of a time far past the run does not fit in an integer.
        if (step.at > seconds || FrameAt(step.at, frameTime) > frames)
            return fmt::format("the script {}: step {} at {} s comes after the run's last frame ({} s)",
                               file.string(), i, step.at, seconds);
        if (step.duration > seconds)
            return fmt::format("the script {}: step {} has a \"for\" of {} s, longer than the run's {} s",
                               file.string(), i, step.duration, seconds);
        script.steps.push_back(step);
    }
    return script;
}

// Headless, a change of the window is what the application hears of it.
void ScheduleWindowChange(ScriptStep::WindowChange change, std::int64_t frame,
                          engine::HeadlessPlatform& platform) {
    switch (change) {
        case ScriptStep::WindowChange::FocusLost:
        case ScriptStep::WindowChange::FocusGained:
            platform.SetFocus(frame, change == ScriptStep::WindowChange::FocusGained);
            break;
        case ScriptStep::WindowChange::Minimised:
        case ScriptStep::WindowChange::Restored:
            platform.SetPause(frame, change == ScriptStep::WindowChange::Minimised);
            break;
        case ScriptStep::WindowChange::Closed:
            platform.RequestQuit(frame);
            break;
    }
}

void ScheduleScript(const Script& script, engine::HeadlessPlatform& platform, float frameTime) {
    for (const ScriptStep& step : script.steps) {
        if (step.kind == ScriptStep::Kind::Click || IsServiceStep(step)) continue;
        const std::int64_t frame = FrameAt(step.at, frameTime);
        if (step.kind == ScriptStep::Kind::Window) {
            ScheduleWindowChange(step.windowChange, frame, platform);
            continue;
        }
        if (step.kind == ScriptStep::Kind::Key) {
            platform.PressKey(frame, step.key);
            continue;
        }
        if (step.kind == ScriptStep::Kind::Screen) {
            platform.ResizeScreen(frame, step.screenWidth, step.screenHeight);
            continue;
        }
        if (step.kind == ScriptStep::Kind::Clipboard) {
            platform.CopyToClipboard(frame, step.text);
            continue;
        }
        const std::int64_t frames =
            step.duration > 0 ? std::max<std::int64_t>(1, FrameAt(step.duration, frameTime) - 1) : 1;
        platform.HoldTouch(step.position, frame, frame + frames - 1);
    }
}

// Keeps each click's place in the whole script, not among the clicks, so that messages name the
// step as the file counts it. The path is copied, so the script need not outlive this object.
ScriptClicks::ScriptClicks(const Script& script, float frameTime) {
    for (std::size_t i = 0; i < script.steps.size(); ++i) {
        const ScriptStep& step = script.steps[i];
        if (step.kind == ScriptStep::Kind::Click)
            clicks.push_back({FrameAt(step.at, frameTime), i, step.path});
    }
}

// Runs all clicks due by `frame` and moves the cursor past them, so frames must be asked for in
// rising order. A path that names nothing returns at once with the cursor still on that click; the
// ones after it do not run.
std::optional<std::string> ScriptClicks::RunBefore(std::int64_t frame, const engine::Scene& scene) {
    for (; next < clicks.size() && clicks[next].frame <= frame; ++next) {
        const Click& click = clicks[next];
        engine::GameObject* target = engine::FindActiveByPath(scene, click.path);
        if (!target) {
            return fmt::format("the script's step {} clicks {}, which names no active object", click.step,
                               click.path);
        }
        const engine::ClickResult result = engine::Interface::Click(*target);
        if (result.clicked()) continue;
        engine::Log::Info(fmt::format("script step {}: {}: {}", click.step, click.path, result.Describe()));
    }
    return std::nullopt;
}
