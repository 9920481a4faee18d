#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the player or designer asked for on the command line.
struct CommandLine {
    bool headless = false;
    int seconds = 60;                   // of game time, headless
    std::optional<std::uint32_t> seed;  // of the random source; none: a fresh one each run
    std::optional<std::filesystem::path> dataDirectory;
    bool developerMode = false;  // the developer keys act
};

// The outcome of parsing: either a command line, or the exit code to leave with (after help or an error was
// printed: help on stdout, an error as one line on stderr).
struct ParsedCommandLine {
    std::optional<CommandLine> commandLine;
    int exitCode = 0;
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);
