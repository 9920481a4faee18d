#include "app/CommandLine.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <map>

#include "app/ExitCodes.h"
#include "app/HeadlessAbsences.h"
#include "app/HeadlessRun.h"
#include "engine/services/Clock.h"

namespace {

// CLI11's own number checks print their whole numeric range, and its conversions clamp or wrap what does not
// fit; the checks here say plainly what is wanted and refuse a value that would not be taken whole.

bool IsDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// An integer of any size, for the big-integer texts.
const CLI::Validator integerText(
    [](const std::string& text) -> std::string {
        // One leading minus is dropped before the digits are tested, so "-12" passes while "-" and
        // "--5" do not. No value is computed, so the length is not limited.
        bool valid = IsDigits(text.starts_with('-') ? text.substr(1) : text);
        return valid ? "" : "must be an integer, not '" + text + "'";
    },
    "INTEGER");

// An empty name would be taken as the working folder, or as a file that cannot be opened.
CLI::Validator NamesA(std::string what) {
    return CLI::Validator(
        [what](const std::string& text) -> std::string {
            return text.empty() ? fmt::format("must name a {}, not ''", what) : "";
        },
        what == "folder" ? "DIR" : "FILE");
}

const CLI::Validator fileName = NamesA("file");

// Digits (after a minus sign when `negative` allows one) that fit in `Integer`. `beyond` follows the message
// for a value out of range.
template <typename Integer>
CLI::Validator IntegerIn(bool negative, std::string beyond = "") {
    const Integer lowest = negative ? std::numeric_limits<Integer>::min() : 0;
    return CLI::Validator(
        [negative, lowest, beyond](const std::string& text) -> std::string {
            // Where no sign is allowed, the minus stays in the text and fails the digit test: "-3"
            // is told that a whole number is wanted, not which range.
            const bool signedText = negative && text.starts_with('-');
            if (!IsDigits(signedText ? text.substr(1) : text)) {
                const char* wanted = negative ? "an integer" : "a whole number, 0 or more";
                return fmt::format("must be {}, not '{}'", wanted, text);
            }
            Integer value{};
            // The digit test has covered the whole text, so the error code alone decides and the
            // end pointer needs no look. For a 32-bit unsigned seed, 4294967295 passes and
            // 4294967296 is out of range.
            if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc()) return "";
            return fmt::format("must be from {} to {}, not '{}'{}", lowest,
                               std::numeric_limits<Integer>::max(), text, beyond);
        },
        negative ? "INTEGER" : "WHOLE NUMBER");
}

// A number that `Real` holds as it was written, give or take rounding: nan, infinities and values beyond its
// range or too close to 0 for it are refused rather than becoming 0 or infinite on the way in.
template <typename Real>
CLI::Validator FiniteNumber(std::string_view precision) {
    return CLI::Validator(
        [precision](const std::string& text) -> std::string {
            char* end = nullptr;
            // strtod sets errno on a range error but does not clear it on success, so a value left
            // by an earlier call would be taken for this one's in the ERANGE test below.
            errno = 0;
            const double value = std::strtod(text.c_str(), &end);
            if (text.empty() || end != text.c_str() + text.size())
                return fmt::format("must be a number, not '{}'", text);
            // Compared as a double, before any narrowing: 1e39 is finite but above the largest
            // float, about 3.4e38, so it is refused for single precision and accepted for double.
            const bool inRange = std::isfinite(value) && std::abs(value) <= std::numeric_limits<Real>::max();
            if (!inRange)
                return fmt::format("must be a finite number within {} precision, not '{}'", precision, text);
            // Overflow was refused above, so ERANGE here means a result too small for a normal
            // double. The second half catches what only the narrower type loses: 1e-50 is a fine
            // double but becomes 0 as a float. A written 0 passes.
            const bool vanishes = errno == ERANGE || (value != 0 && static_cast<Real>(value) == 0);
            if (vanishes) return fmt::format("is too close to 0 for {} precision: '{}'", precision, text);
            return "";
        },
        "NUMBER");
}

const std::map<std::string, PlayStyle, std::less<>> playStyles = {
    {"", PlayStyle::Active},   {"active", PlayStyle::Active},   {"casual", PlayStyle::Casual},
    {"idle", PlayStyle::Idle}, {"harvest", PlayStyle::Harvest}, {"storm", PlayStyle::Storm},
};

const CLI::Validator autoplayMode(
    [](const std::string& text) -> std::string {
        return playStyles.contains(text)
                   ? ""
                   : "takes nothing, 'active', 'casual', 'idle', 'harvest' or 'storm', not '" + text + "'";
    },
    "[STYLE]");

// "SECONDS" or "SECONDS@AT": a whole number of seconds away, and the game second it starts at.
std::optional<CommandLine::Absence> ReadAbsence(const std::string& text) {
    const std::size_t split = text.find('@');
    const std::string seconds = text.substr(0, split);
    CommandLine::Absence absence;
    const auto [rest, error] =
        std::from_chars(seconds.data(), seconds.data() + seconds.size(), absence.seconds);
    // The digit test refuses the minus sign that from_chars would take; the error code refuses a
    // count too large for int. So "-5@30" and "99999999999" both give nothing.
    if (!IsDigits(seconds) || error != std::errc() || rest != seconds.data() + seconds.size())
        return std::nullopt;
    if (split == std::string::npos) return absence;
    const std::string at = text.substr(split + 1);
    char* end = nullptr;
    const double value = std::strtod(at.c_str(), &end);
    // "90@" arrives here with an empty start and is refused, as are nan and infinity. Whether the
    // start lies within the run is left to CheckTogether, which can see --seconds.
    if (at.empty() || end != at.c_str() + at.size() || !std::isfinite(value) || value < 0)
        return std::nullopt;
    absence.at = value;
    return absence;
}

// "KEY=VALUE": one of the settings and a value it takes.
std::optional<SettingsRun::Override> ReadSetting(const std::string& text, std::string& problem) {
    const std::size_t split = text.find('=');
    if (split == std::string::npos) {
        problem = "must be KEY=VALUE, not '" + text + "'";
        return std::nullopt;
    }
    SettingsRun::Override setting{text.substr(0, split), text.substr(split + 1)};
    Settings checked;
    if (const auto error = checked.SetText(setting.first, setting.second)) {
        problem = fmt::format("'{}': {} {}", text, setting.first, *error);
        return std::nullopt;
    }
    return setting;
}

const CLI::Validator settingText(
    [](const std::string& text) -> std::string {
        std::string problem;
        ReadSetting(text, problem);
        return problem;
    },
    "KEY=VALUE");

const CLI::Validator absenceText(
    [](const std::string& text) -> std::string {
        return ReadAbsence(text) ? ""
                                 : "must be SECONDS or SECONDS@AT (whole seconds away, the game second "
                                   "0 or more it starts at), not '" +
                                       text + "'";
    },
    "SECONDS[@AT]");

// The whole numbers of a text such as "1080x1920" or "0,80,1080,1760".
std::vector<int> SplitNumbers(const std::string& text, char separator) {
    std::vector<int> numbers;
    std::size_t start = 0;
    // The bound is `<=` so that a trailing separator gets one more round: in "10x" the last part
    // starts at the text's end, is empty and fails the text, which would otherwise pass as one
    // number.
    while (start <= text.size()) {
        // For the last part find gives npos, which min turns into the text's length. "1080x1920"
        // is read as 0 to 4 and 5 to 9; start then becomes 10 and the loop ends.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        int value = 0;
        const auto [rest, error] = std::from_chars(text.data() + start, text.data() + end, value);
        // One bad part discards the numbers already read, so a caller gets either all of them or
        // an empty vector, which fails the count in NumbersSeparatedBy.
        if (error != std::errc() || rest != text.data() + end || end == start || value < 0) return {};
        numbers.push_back(value);
        start = end + 1;
    }
    return numbers;
}

// Fills the given variables in order, as the comma fold runs left to right: "1080x1920" sets the
// first to 1080 and the second to 1920. The text must have passed NumbersSeparatedBy with the same
// separator and as many numbers as there are variables, or at() throws.
template <typename... Numbers>
void ReadNumbers(const std::string& text, char separator, Numbers&... numbers) {
    const std::vector<int> read = SplitNumbers(text, separator);
    std::size_t i = 0;
    ((numbers = read.at(i++)), ...);
}

// `count` whole numbers, 0 or more, between separators; a size (two of them) must be above 0.
CLI::Validator NumbersSeparatedBy(char separator, std::size_t count, std::string wanted) {
    return CLI::Validator(
        [separator, count, wanted](const std::string& text) -> std::string {
            const std::vector<int> numbers = SplitNumbers(text, separator);
            bool valid = numbers.size() == count;
            if (valid && count == 2) valid = numbers[0] > 0 && numbers[1] > 0;
            // Four numbers are x, y, width and height. The corner may lie at 0 but the size may
            // not be 0: "0,80,1080,1760" passes, "0,80,0,1760" does not.
            if (valid && count == 4) valid = numbers[2] > 0 && numbers[3] > 0;
            return valid ? "" : fmt::format("must be {}, not '{}'", wanted, text);
        },
        wanted);
}

const std::map<std::string, engine::Log::Level, std::less<>> logLevels = {
    {"debug", engine::Log::Level::Debug},
    {"info", engine::Log::Level::Info},
    {"warning", engine::Log::Level::Warning},
    {"error", engine::Log::Level::Error},
};

const CLI::Validator logLevelName(
    [](const std::string& text) -> std::string {
        return logLevels.contains(text) ? "" : "must be debug, info, warning or error, not '" + text + "'";
    },
    "LEVEL");

const CLI::Validator notationName(
    [](const std::string& text) -> std::string {
        if (ParseNotation(text)) return "";
        return "must be myriad, short, scientific or engineering, not '" + text + "'";
    },
    "NAME");

void AddLogOption(CLI::App& app, CommandLine& line) {
    // CLI11 runs an option's checks before its callback, so at() finds the name: logLevelName
    // looked it up in the same table.
    app.add_option_function<std::string>(
           "--log-level", [&line](const std::string& name) { line.logLevel = logLevels.at(name); },
           "Lowest level of the lines logged to stderr and the log file (default info)")
        ->check(logLevelName);
}

void AddPlayOptions(CLI::App& app, CommandLine& line) {
    app.add_flag("--headless", line.headless, "Run without a window, as fast as the machine allows");
    app.add_option("--seconds", line.seconds, "Seconds of game time to run headless (60 frames each)")
        ->check(IntegerIn<int>(false));
    app.add_option("--seed", line.seed, "Seed of the random source, for a repeatable run")
        ->check(IntegerIn<std::uint32_t>(false));
    app.add_option("--data-dir", line.dataDirectory, "Folder for the save file and the log")
        ->check(NamesA("folder"));
    app.add_option("--report", line.report, "Headless: also write the summary to this file as JSON")
        ->check(fileName);
    app.add_flag("--dev", line.developerMode, "Developer mode: the developer keys act");
    app.add_option_function<std::string>(
           "--autoplay", [&line](const std::string& style) { line.autoplay = playStyles.at(style); },
           "A simulated player plays: 'active' (the default), 'casual' (a minute in every five, headless), "
           "'idle' (no touches), 'harvest' (only harvests) or 'storm' (taps in a hurry and checks the game's "
           "invariants, headless)")
        ->expected(0, 1)
        ->check(autoplayMode);
    app.add_option_function<std::vector<std::string>>(
           "--away",
           [&line](const std::vector<std::string>& texts) {
               for (const std::string& text : texts) line.absences.push_back(*ReadAbsence(text));
           },
           "Headless: leave the game for SECONDS at game second AT (default the end of --seconds); "
           "repeatable")
        ->check(absenceText);
    app.add_option_function<std::vector<std::string>>(
           "--settings",
           [&line](const std::vector<std::string>& texts) {
               std::string unused;
               for (const std::string& text : texts) line.settings.push_back(*ReadSetting(text, unused));
           },
           "Play with this setting (notation, sound, music, effects, confirmDiamonds) without writing "
           "settings.json; repeatable")
        ->check(settingText);
    app.add_option("--kill-at", line.killAt,
                   "Headless: before the frame that starts at or after this game second, end at once as a "
                   "killed process would: no save, summary, report or final dump (exit code 4)")
        ->check(FiniteNumber<double>("double"));
    app.add_option("--script", line.script, "Headless: play the timed steps of this JSON file")
        ->check(fileName);
    app.add_option("--dump-ui", line.dumpUi, "Headless: write what the interface shows to this JSON file")
        ->check(fileName);
    app.add_option("--dump-ui-at", line.dumpUiAt, "Headless: also dump it at these game seconds (repeatable)")
        ->check(FiniteNumber<double>("double"));
    app.add_option_function<std::string>(
           "--screen",
           [&line](const std::string& text) { ReadNumbers(text, 'x', line.screenWidth, line.screenHeight); },
           "Headless: the screen's size in pixels, WxH (default 1080x1920)")
        ->check(NumbersSeparatedBy('x', 2, "WxH, two whole numbers above 0"));
    app.add_option_function<std::string>(
           "--safe-area",
           [&line](const std::string& text) {
               int x = 0, y = 0, width = 0, height = 0;
               ReadNumbers(text, ',', x, y, width, height);
               line.safeArea = engine::ScreenRect{static_cast<float>(x), static_cast<float>(y),
                                                  static_cast<float>(width), static_cast<float>(height)};
           },
           "Headless: the part of the screen no notch hides, X,Y,W,H in pixels (default the whole screen)")
        ->check(NumbersSeparatedBy(',', 4, "X,Y,W,H, four whole numbers"));
    app.add_option("--catalogue", line.catalogue, "Play with this catalogue instead of the shipped one")
        ->check(fileName);
    app.add_option_function<std::string>(
           "--window",
           [&line](const std::string& text) { ReadNumbers(text, 'x', line.windowWidth, line.windowHeight); },
           "The window's size in pixels, WxH (default 540x960), which is the game's screen; also a "
           "screenshot's")
        ->check(NumbersSeparatedBy('x', 2, "WxH, two whole numbers above 0"));
    app.add_option("--dump-draw", line.dumpDraw, "Write the draw list of the last frame to this JSON file")
        ->check(fileName);
    app.add_option("--dump-draw-at", line.dumpDrawAt,
                   "Also write the draw list at these game seconds (repeatable)")
        ->check(FiniteNumber<double>("double"));
    app.add_option("--screenshot", line.screenshot,
                   "Run headless and draw the last frame into this PNG file, at the --window size")
        ->check(fileName);
    app.add_option("--screenshot-at", line.screenshotAt, "Also draw one at these game seconds (repeatable)")
        ->check(FiniteNumber<double>("double"));
}

const CLI::Validator shareOfOne(
    [](const std::string& text) -> std::string {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // Both ends are allowed. nan needs no test of its own, as it compares false with either
        // bound.
        const bool valid = !text.empty() && end == text.c_str() + text.size() && value >= 0 && value <= 1;
        return valid ? "" : "must be a number from 0 to 1, not '" + text + "'";
    },
    "RATE");

const CLI::Validator onOrOff(
    [](const std::string& text) -> std::string {
        return text == "on" || text == "off" ? "" : "must be on or off, not '" + text + "'";
    },
    "on|off");

void AddServiceOptions(CLI::App& app, CommandLine& line) {
    app.add_option("--ads", line.ads, "Play with this ad settings file instead of the shipped data/ads.json")
        ->check(fileName);
    app.add_option("--ad-failure-rate", line.adFailureRate,
                   "Every ad unit fails this share of its loads, from 0 to 1")
        ->check(shareOfOne);
    app.add_option_function<std::string>(
           "--network", [&line](const std::string& state) { line.networkReachable = state == "on"; },
           "Whether the network is reachable at the start (default on)")
        ->check(onOrOff);
    app.add_flag("--review-fails", line.reviewFails, "Every review request ends with an error");
    app.add_flag("--review-prompt", line.reviewPrompt,
                 "A launched review opens the local review prompt, as in the window");
}

void AddFormatCommand(CLI::App& app, CommandLine& line) {
    auto* format =
        app.add_subcommand("format", "Print the display form of each integer VALUE (f2 set, then cleared)");
    format->add_option("values", line.values, "Integers to format")->required()->check(integerText);
    format
        ->add_option_function<std::string>(
            "--notation", [&line](const std::string& name) { line.notation = *ParseNotation(name); },
            "Notation of the amounts: myriad (default), short, scientific or engineering")
        ->check(notationName);
    format->callback([&line] { line.command = CommandLine::Command::Format; });
}

void AddCostCommand(CLI::App& app, CommandLine& line) {
    auto* cost = app.add_subcommand("cost", "Print the cost of the next level at each --level for a store");
    auto* base = cost->add_option("--base", line.base, "Base cost (64-bit integer)")
                     ->check(IntegerIn<std::int64_t>(true, "; a larger base cost goes in --base-text"));
    auto* baseText =
        cost->add_option("--base-text", line.baseText, "Base cost as decimal text, beyond 64 bits")
            ->check(integerText);
    auto* growth = cost->add_option("--growth", line.growth, "Growth rate (single precision)")
                       ->check(FiniteNumber<float>("single"));
    auto* growthDouble =
        cost->add_option("--growth-double", line.growthDouble, "Growth rate (double precision)")
            ->check(FiniteNumber<double>("double"));
    cost->add_option("--level", line.levels, "Level to price, 0 or more (repeatable)")
        ->required()
        ->check(IntegerIn<std::int32_t>(false));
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
    // The three ways to name a file exclude one another in pairs, so at most one of these fields
    // is set when RunValidate goes through them.
    auto* validate = app.add_subcommand("validate",
                                        "Check a catalogue, an interface layout or ad settings (default: the "
                                        "shipped catalogue, layout and ads)");
    auto* file = validate->add_option("file", line.validateFile, "Catalogue file");
    auto* interface = validate
                          ->add_option("--interface", line.validateInterface,
                                       "Interface layout file, checked with the shipped catalogue")
                          ->excludes(file);
    validate->add_option("--ads", line.validateAds, "Ad settings file")->excludes(file)->excludes(interface);
    validate->callback([&line] { line.command = CommandLine::Command::Validate; });
}

// Both ends belong to the run: with 60 s, "0" and "60" pass and "60.5" does not. The conversion is
// not checked because FiniteNumber has accepted the texts before. The first time outside the run
// ends the check.
void CheckTimes(const std::vector<std::string>& times, const char* option, int seconds) {
    for (const std::string& at : times) {
        const double value = std::strtod(at.c_str(), nullptr);
        if (value < 0 || value > seconds)
            throw CLI::ValidationError(option, fmt::format("{} is not within the run's {} s", at, seconds));
    }
}

// The clock moves by every absence, and a save must still be able to write the time it reaches.
void CheckTotalAbsence(const CommandLine& line) {
    std::int64_t total = 0;
    for (const CommandLine::Absence& absence : line.absences) total += absence.seconds;
    const std::int64_t longest =
        HeadlessAbsences::LongestAbsence(line.seconds, headlessFrameTime, engine::Clock::Now());
    if (total <= longest) return;
    throw CLI::ValidationError(
        "--away", fmt::format("the absences add up to {} s, but a run of {} s can be away {} s at most: the "
                              "clock would pass {}, the latest time a save holds",
                              total, line.seconds, longest,
                              engine::Clock::ToLocalText(HeadlessAbsences::LatestTime())));
}

// Options that are each fine alone but not together.
void CheckTogether(const CommandLine& line) {
    if (!line.dumpUiAt.empty() && !line.dumpUi)
        throw CLI::ValidationError("--dump-ui-at", "needs --dump-ui FILE, whose name the dumps take");
    CheckTimes(line.dumpUiAt, "--dump-ui-at", line.seconds);
    if (!line.dumpDrawAt.empty() && !line.dumpDraw)
        throw CLI::ValidationError("--dump-draw-at", "needs --dump-draw FILE, whose name the lists take");
    CheckTimes(line.dumpDrawAt, "--dump-draw-at", line.seconds);
    if (!line.screenshotAt.empty() && !line.screenshot)
        throw CLI::ValidationError("--screenshot-at",
                                   "needs --screenshot FILE, whose name the pictures take");
    CheckTimes(line.screenshotAt, "--screenshot-at", line.seconds);
    if (line.autoplay && *line.autoplay != PlayStyle::Harvest && line.script)
        throw CLI::ValidationError(
            "--autoplay", "buys by itself, which a --script would not expect; use --autoplay harvest");
    if (line.autoplay == PlayStyle::Casual && !line.headless)
        throw CLI::ValidationError("--autoplay", "casual leaves the game, which only a --headless run does");
    if (line.autoplay == PlayStyle::Storm && (!line.headless || line.screenshot))
        throw CLI::ValidationError("--autoplay",
                                   "storm drives the headless platform, so it needs --headless");
    if (!line.absences.empty() && (!line.headless || line.screenshot))
        throw CLI::ValidationError("--away", "needs --headless");
    if (line.killAt && (!line.headless || line.screenshot))
        throw CLI::ValidationError("--kill-at", "needs --headless");
    if (line.killAt && (*line.killAt < 0 || *line.killAt > line.seconds))
        throw CLI::ValidationError(
            "--kill-at", fmt::format("{} is not within the run's {} s", *line.killAt, line.seconds));
    for (const CommandLine::Absence& absence : line.absences) {
        if (absence.at && *absence.at > line.seconds)
            throw CLI::ValidationError(
                "--away", fmt::format("{} s is not within the run's {} s", *absence.at, line.seconds));
    }
    CheckTotalAbsence(line);
    if (!line.safeArea) return;
    const engine::ScreenRect& area = *line.safeArea;
    const bool onScreen = line.headless && !line.screenshot;
    const int width = onScreen ? line.screenWidth : line.windowWidth;
    const int height = onScreen ? line.screenHeight : line.windowHeight;
    if (area.x + area.width > static_cast<float>(width) || area.y + area.height > static_cast<float>(height))
        throw CLI::ValidationError(
            "--safe-area", onScreen ? "must lie within the --screen" : "must lie within the --window");
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    CLI::App app{"Idle Farm: crops drop, you harvest, coins pile up."};
    app.name("idlefarm");
    app.require_subcommand(0, 1);
    // The options and callbacks refer to this object, so it has to stay in place until the parse
    // is over; the result takes a copy.
    CommandLine line;
    AddLogOption(app, line);
    AddPlayOptions(app, line);
    AddServiceOptions(app, line);
    AddFormatCommand(app, line);
    AddCostCommand(app, line);
    AddValidateCommand(app, line);
    try {
        app.parse(argc, argv);
        // Counted, not compared with the default, so that an explicit `--seconds 60` counts as
        // given too.
        line.secondsGiven = app.count("--seconds") > 0;
        // A screenshot is drawn from a headless run, so that it is the same on every run.
        if (line.screenshot) line.headless = true;
        if (line.screenshot && app.count("--screen") > 0)
            throw CLI::ValidationError("--screen",
                                       "does not go with --screenshot, which draws at the --window size");
        // Inside the try, so that its ValidationErrors, which are ParseErrors, leave the same way
        // as those of the parse. It has to follow the `headless` assignment above, which several
        // of its tests read.
        CheckTogether(line);
    } catch (const CLI::CallForHelp& help) {
        // CallForHelp is itself a ParseError, so its handler has to stand before the general one,
        // which would report the help request as an error.
        return {std::nullopt, app.exit(help)};
    } catch (const CLI::ParseError& error) {
        std::cerr << "idlefarm: " << error.what() << " (see --help)\n";
        return {std::nullopt, exit_code::usageOrDataError};
    }
    return {line, exit_code::ok};
}
