#include <fmt/core.h>

#include <memory>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/DataFolder.h"
#include "app/ExitCodes.h"
#include "app/GameFont.h"
#include "app/HeadlessRun.h"
#include "app/Script.h"
#include "app/TemporaryFolder.h"
#include "app/WindowRun.h"
#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"
#include "game/core/CatalogueLoader.h"
#include "game/scene/InterfaceLoader.h"
#include "game/services/AdSettings.h"

namespace {

// The save file and the log live in the data directory; without one the game still runs, in memory.
void SetUpDataDirectory(const CommandLine& commandLine) {
    if (commandLine.dataDirectory) engine::DataDirectory::Set(*commandLine.dataDirectory);
    if (auto error = engine::DataDirectory::Ensure()) {
        engine::Log::Warning(*error);
        return;
    }
    engine::Log::OpenFile(engine::DataDirectory::Path() / "idlefarm.log");
}

// A catalogue with problems stops the program before anything runs: each problem names its file and path.
std::unique_ptr<Catalogue> LoadCatalogueOrReport(const CommandLine& commandLine) {
    auto file = commandLine.catalogue ? commandLine.catalogue : FindShippedCatalogue();
    if (!file) {
        fmt::print(stderr,
                   "idlefarm: cannot find the shipped data folder (data/catalogue.json); use --catalogue\n");
        return nullptr;
    }
    CatalogueLoad load = LoadCatalogue(*file);
    if (load.fileMissing) {
        fmt::print(stderr, "idlefarm: cannot open the catalogue {}: {}\n", file->string(), load.openProblem);
    }
    for (const CatalogueProblem& problem : load.problems) {
        fmt::print(stderr, "idlefarm: {}\n", FormatProblem(*file, problem));
    }
    return std::move(load.catalogue);
}

// The shipped layout is checked against the catalogue the game plays, and stops it the same way.
std::shared_ptr<const InterfaceLayout> LoadInterfaceOrReport(const Catalogue& catalogue) {
    auto file = FindShippedInterface();
    if (!file) {
        fmt::print(stderr, "idlefarm: cannot find the shipped data folder (data/interface.json)\n");
        return nullptr;
    }
    InterfaceLoad load = LoadInterface(*file, catalogue);
    if (load.fileMissing) {
        fmt::print(stderr, "idlefarm: cannot open the interface layout {}: {}\n", file->string(),
                   load.openProblem);
    }
    for (const CatalogueProblem& problem : load.problems) {
        fmt::print(stderr, "idlefarm: {}\n", FormatProblem(*file, problem));
    }
    return load.layout;
}

// The ad settings are checked like the catalogue, and stop the program the same way.
std::optional<AdSettings> LoadAdsOrReport(const CommandLine& commandLine) {
    auto file = commandLine.ads ? commandLine.ads : FindShippedAds();
    if (!file) {
        fmt::print(stderr, "idlefarm: cannot find the shipped data folder (data/ads.json); use --ads\n");
        return std::nullopt;
    }
    AdSettingsLoad load = LoadAdSettings(*file);
    if (load.fileMissing)
        fmt::print(stderr, "idlefarm: cannot open the ad settings {}: {}\n", file->string(),
                   load.openProblem);
    for (const CatalogueProblem& problem : load.problems)
        fmt::print(stderr, "idlefarm: {}\n", FormatProblem(*file, problem));
    return load.settings;
}

int Play(CommandLine commandLine) {
    auto catalogue = LoadCatalogueOrReport(commandLine);
    if (!catalogue) return exit_code::usageOrDataError;
    auto interface = LoadInterfaceOrReport(*catalogue);
    if (!interface) return exit_code::usageOrDataError;
    auto ads = LoadAdsOrReport(commandLine);
    if (!ads) return exit_code::usageOrDataError;
    auto shipped = FindShippedDataFolder();
    if (!shipped) {
        fmt::print(stderr, "idlefarm: cannot find the shipped data folder with the sprites\n");
        return exit_code::usageOrDataError;
    }
    Script script;
    if (commandLine.script) {
        auto loaded = LoadScript(*commandLine.script, commandLine.seconds, headlessFrameTime);
        if (const auto* problem = std::get_if<std::string>(&loaded)) {
            fmt::print(stderr, "idlefarm: {}\n", *problem);
            return exit_code::usageOrDataError;
        }
        script = std::get<Script>(std::move(loaded));
    }
    // What a person sees needs the font; a headless run that draws nothing measures without one.
    std::unique_ptr<engine::TtfFont> font;
    if (!commandLine.headless || commandLine.screenshot) {
        std::string problem;
        font = OpenGameFont(problem);
        if (!font) {
            fmt::print(stderr, "idlefarm: {}\n", problem);
            return exit_code::usageOrDataError;
        }
    }
    // A screenshot never touches the player's save.
    std::string scratchProblem;
    const bool needsScratch = commandLine.screenshot && !commandLine.dataDirectory;
    std::optional<TemporaryFolder> scratch =
        needsScratch ? TemporaryFolder::Make(scratchProblem) : std::nullopt;
    if (needsScratch && !scratch) {
        fmt::print(stderr, "idlefarm: {}\n", scratchProblem);
        return exit_code::usageOrDataError;
    }
    if (scratch) commandLine.dataDirectory = scratch->path();
    // The same picture on every run, unless another seed is asked for.
    if (commandLine.screenshot && !commandLine.seed) commandLine.seed = 0;
    SetUpDataDirectory(commandLine);
    const int exitCode =
        commandLine.headless
            ? RunHeadless(commandLine, script, *catalogue, interface, *ads, *shipped, font.get())
            : RunWindow(commandLine, script, *catalogue, interface, *ads, *shipped, *font);
    engine::Log::CloseFile();
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    ParsedCommandLine parsed = ParseCommandLine(argc, argv);
    if (!parsed.commandLine) return parsed.exitCode;
    const CommandLine& commandLine = *parsed.commandLine;
    engine::Log::SetLevel(commandLine.logLevel);
    switch (commandLine.command) {
        case CommandLine::Command::Format:
            return RunFormat(commandLine);
        case CommandLine::Command::Cost:
            return RunCost(commandLine);
        case CommandLine::Command::Validate:
            return RunValidate(commandLine);
        case CommandLine::Command::Play:
            break;
    }
    return Play(commandLine);
}
