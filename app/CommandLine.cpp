#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace {

// CLI11's own number checks print their whole numeric range; this says plainly what is wanted.
const CLI::Validator wholeNumber(
    [](const std::string& text) -> std::string {
        bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
        return digitsOnly ? "" : "must be a whole number, 0 or more, not '" + text + "'";
    },
    "WHOLE NUMBER");

void AddOptions(CLI::App& app, CommandLine& line) {
    app.add_flag("--headless", line.headless, "Run without a window, as fast as the machine allows");
    app.add_option("--seconds", line.seconds, "Seconds of game time to run headless (60 frames each)")
        ->check(wholeNumber);
    app.add_option("--seed", line.seed, "Seed of the random source, for a repeatable run")
        ->check(wholeNumber);
    app.add_option("--data-dir", line.dataDirectory, "Folder for the save file and the log");
    app.add_flag("--dev", line.developerMode, "Developer mode: the developer keys act");
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    CLI::App app{"Idle Farm: crops drop, you harvest, coins pile up."};
    app.name("idlefarm");
    CommandLine line;
    AddOptions(app, line);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& error) {
        std::cerr << "idlefarm: " << error.what() << " (see --help)\n";
        return {std::nullopt, 2};
    }
    return {line, 0};
}
