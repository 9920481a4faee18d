#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace {

bool IsDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// CLI11's own number checks print their whole numeric range; these say plainly what is wanted.
const CLI::Validator wholeNumber(
    [](const std::string& text) -> std::string {
        return IsDigits(text) ? "" : "must be a whole number, 0 or more, not '" + text + "'";
    },
    "WHOLE NUMBER");

const CLI::Validator integer(
    [](const std::string& text) -> std::string {
        bool valid = IsDigits(text.starts_with('-') ? text.substr(1) : text);
        return valid ? "" : "must be an integer, not '" + text + "'";
    },
    "INTEGER");

const CLI::Validator number(
    [](const std::string& text) -> std::string {
        std::size_t used = 0;
        try {
            std::stod(text, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        return !text.empty() && used == text.size() ? "" : "must be a number, not '" + text + "'";
    },
    "NUMBER");

void AddPlayOptions(CLI::App& app, CommandLine& line) {
    app.add_flag("--headless", line.headless, "Run without a window, as fast as the machine allows");
    app.add_option("--seconds", line.seconds, "Seconds of game time to run headless (60 frames each)")
        ->check(wholeNumber);
    app.add_option("--seed", line.seed, "Seed of the random source, for a repeatable run")
        ->check(wholeNumber);
    app.add_option("--data-dir", line.dataDirectory, "Folder for the save file and the log");
    app.add_option("--report", line.report, "Headless: also write the summary to this file as JSON");
    app.add_flag("--dev", line.developerMode, "Developer mode: the developer keys act");
    app.add_flag("--autoplay", line.autoplay,
                 "Headless: a simulated finger harvests and the cheapest store is bought");
    app.add_option("--catalogue", line.catalogue, "Play with this catalogue instead of the shipped one");
}

void AddFormatCommand(CLI::App& app, CommandLine& line) {
    auto* format =
        app.add_subcommand("format", "Print the display form of each integer VALUE (f2 set, then cleared)");
    format->add_option("values", line.values, "Integers to format")->required()->check(integer);
    format->callback([&line] { line.command = CommandLine::Command::Format; });
}

void AddCostCommand(CLI::App& app, CommandLine& line) {
    auto* cost = app.add_subcommand("cost", "Print the cost of the next level at each --level for a store");
    auto* base = cost->add_option("--base", line.base, "Base cost (64-bit integer)")->check(integer);
    auto* baseText =
        cost->add_option("--base-text", line.baseText, "Base cost as decimal text, beyond 64 bits")
            ->check(integer);
    auto* growth = cost->add_option("--growth", line.growth, "Growth rate (single precision)")->check(number);
    auto* growthDouble =
        cost->add_option("--growth-double", line.growthDouble, "Growth rate (double precision)")
            ->check(number);
    cost->add_option("--level", line.levels, "Level to price (repeatable)")->required()->check(integer);
    base->excludes(baseText);
    growth->excludes(growthDouble);
    cost->callback([&line, base, baseText, growth, growthDouble] {
        if (base->count() + baseText->count() == 0)
            throw CLI::ValidationError("cost", "needs --base or --base-text");
        if (growth->count() + growthDouble->count() == 0) {
            throw CLI::ValidationError("cost", "needs --growth or --growth-double");
        }
        line.command = CommandLine::Command::Cost;
    });
}

void AddValidateCommand(CLI::App& app, CommandLine& line) {
    auto* validate = app.add_subcommand("validate", "Check a catalogue (default: the shipped one)");
    validate->add_option("file", line.validateFile, "Catalogue file");
    validate->callback([&line] { line.command = CommandLine::Command::Validate; });
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    CLI::App app{"Idle Farm: crops drop, you harvest, coins pile up."};
    app.name("idlefarm");
    app.require_subcommand(0, 1);
    CommandLine line;
    AddPlayOptions(app, line);
    AddFormatCommand(app, line);
    AddCostCommand(app, line);
    AddValidateCommand(app, line);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return {std::nullopt, app.exit(help)};
    } catch (const CLI::ParseError& error) {
        std::cerr << "idlefarm: " << error.what() << " (see --help)\n";
        return {std::nullopt, 2};
    }
    return {line, 0};
}
