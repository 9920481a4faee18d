#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/services/Log.h"
#include "game/economy/Notation.h"
#include "game/scene/PlayStyle.h"
#include "game/settings/SettingsRun.h"

// What the player or designer asked for on the command line.
struct CommandLine {
    enum class Command { Play, Format, Cost, Validate };
    Command command = Command::Play;
    engine::Log::Level logLevel = engine::Log::Level::Info;  // for stderr and the log file

    // Playing.
    bool headless = false;
    int seconds = 60;                   // of game time, headless; in the window only when given
    bool secondsGiven = false;          // the window runs until it is closed unless --seconds says otherwise
    std::optional<std::uint32_t> seed;  // of the random source; none: a fresh one each run
    std::optional<std::filesystem::path> dataDirectory;
    std::optional<std::filesystem::path> report;  // headless: also write the summary here as JSON
    bool developerMode = false;                   // the developer keys act
    std::optional<PlayStyle> autoplay;            // a simulated player plays in this style
    // Headless: the game is left for `seconds` at game second `at` (none: at the end of the run).
    struct Absence {
        int seconds = 0;
        std::optional<double> at;
    };
    std::vector<Absence> absences;
    // Headless: the game second before whose frame the program ends at once, as a kill would end it.
    std::optional<double> killAt;
    std::vector<SettingsRun::Override> settings;  // for this run only, over settings.json
    std::optional<std::filesystem::path> script;  // headless: timed steps of input to play
    std::optional<std::filesystem::path> dumpUi;  // headless: write what the interface shows here at the end
    std::vector<std::string> dumpUiAt;            // headless: and at these game seconds, as written
    int screenWidth = 1080;                       // headless: the screen in pixels
    int screenHeight = 1920;
    std::optional<engine::ScreenRect> safeArea;  // headless: the part no notch hides; none: the whole screen
    std::optional<std::filesystem::path> catalogue;  // another catalogue than the shipped one
    int windowWidth =
        540;  // the window's size when it opens, which is the game's screen; also a screenshot's
    int windowHeight = 960;
    std::optional<std::filesystem::path> dumpDraw;    // write the draw list of the last frame here as JSON
    std::vector<std::string> dumpDrawAt;              // and at these game seconds, as written
    std::optional<std::filesystem::path> screenshot;  // headless: draw the last frame into this PNG
    std::vector<std::string> screenshotAt;            // and at these game seconds, as written
    // The simulated ad network and the local review service.
    std::optional<std::filesystem::path> ads;  // another ad settings file than the shipped one
    std::optional<double> adFailureRate;       // every unit fails this share of its loads
    bool networkReachable = true;              // the network at the start (script steps may switch it)
    bool reviewFails = false;                  // every review request ends with an error
    bool reviewPrompt = false;                 // a launched review opens the local prompt headless too

    // format [--notation NAME] VALUE...
    std::vector<std::string> values;
    Notation notation = Notation::Myriad;

    // cost: a store's base cost and growth, and the levels to price.
    std::optional<std::int64_t> base;
    std::optional<std::string> baseText;
    std::optional<float> growth;
    std::optional<double> growthDouble;
    std::vector<std::int32_t> levels;

    // validate [FILE | --interface FILE | --ads FILE]
    std::optional<std::filesystem::path> validateFile;  // a catalogue
    std::optional<std::filesystem::path>
        validateInterface;                             // an interface layout, with the shipped catalogue
    std::optional<std::filesystem::path> validateAds;  // an ad settings file
};

// The outcome of parsing: either a command line, or the exit code to leave with (after help or an error was
// printed: help on stdout, an error as one line on stderr).
struct ParsedCommandLine {
    std::optional<CommandLine> commandLine;
    int exitCode = 0;
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);
