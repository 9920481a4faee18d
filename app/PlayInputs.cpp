#include "app/PlayInputs.h"

#include <fmt/core.h>

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "app/DataFolder.h"
#include "app/HeadlessRun.h"
#include "game/core/CatalogueLoader.h"
#include "game/scene/InterfaceLoader.h"

namespace {

// A catalogue with problems stops the program before anything runs: each problem names its file and path.
std::unique_ptr<Catalogue> LoadCatalogueOrReport(const CommandLine& commandLine) {
    // A path from the command line wins over the shipped file; the shipped folder is searched only
    // without one.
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
    // All problems are printed, not just the first, so that one run shows everything to correct in
    // the file.
    for (const CatalogueProblem& problem : load.problems) {
        fmt::print(stderr, "idlefarm: {}\n", FormatProblem(*file, problem));
    }
    // The move is needed because a member of a local is not moved by a plain return, and a
    // unique_ptr cannot be copied. A null catalogue is what tells the caller to stop.
    return std::move(load.catalogue);
}

// The shipped layout is checked against the catalogue the game plays, and stops it the same way.
std::shared_ptr<const InterfaceLayout> LoadInterfaceOrReport(const Catalogue& catalogue) {
    // Unlike the catalogue and the ads, the layout has no command line option here, so the message
    // suggests none.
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
    // Returned as it stands after the messages: whether the settings are present, not whether
    // something was printed, decides if the program goes on.
    return load.settings;
}

// The window and a screenshot keep the screen at the --window size, and their clipboard is the system's, so
// only a headless run can change either.
std::optional<std::string> HeadlessStepRefused(const Script& script, const CommandLine& commandLine) {
    if (commandLine.headless && !commandLine.screenshot) return std::nullopt;
    for (std::size_t i = 0; i < script.steps.size(); ++i) {
        const ScriptStep::Kind kind = script.steps[i].kind;
        if (kind != ScriptStep::Kind::Screen && kind != ScriptStep::Kind::Clipboard) continue;
        return fmt::format(
            "the script {}: step {} has a \"{}\", which only a --headless run without "
            "--screenshot can change",
            commandLine.script->string(), i, kind == ScriptStep::Kind::Screen ? "screen" : "clipboard");
    }
    return std::nullopt;
}

std::optional<Script> LoadScriptOrReport(const CommandLine& commandLine) {
    if (!commandLine.script) return Script{};
    auto loaded = LoadScript(*commandLine.script, commandLine.seconds, headlessFrameTime);
    if (const auto* problem = std::get_if<std::string>(&loaded)) {
        fmt::print(stderr, "idlefarm: {}\n", *problem);
        return std::nullopt;
    }
    if (auto refused = HeadlessStepRefused(std::get<Script>(loaded), commandLine)) {
        fmt::print(stderr, "idlefarm: {}\n", *refused);
        return std::nullopt;
    }
    return std::get<Script>(std::move(loaded));
}

}  // namespace

// The first failure ends the loading: with faults in both the catalogue and the ad settings, only
// the catalogue's are printed. The catalogue has to come first because the layout is checked
// against it.
std::optional<PlayInputs> LoadPlayInputs(const CommandLine& commandLine) {
    auto catalogue = LoadCatalogueOrReport(commandLine);
    if (!catalogue) return std::nullopt;
    auto interface = LoadInterfaceOrReport(*catalogue);
    if (!interface) return std::nullopt;
    auto ads = LoadAdsOrReport(commandLine);
    if (!ads) return std::nullopt;
    // Needed even when --catalogue and --ads name other files, since the sprites come from the
    // shipped folder.
    auto shipped = FindShippedDataFolder();
    if (!shipped) {
        fmt::print(stderr, "idlefarm: cannot find the shipped data folder with the sprites\n");
        return std::nullopt;
    }
    auto script = LoadScriptOrReport(commandLine);
    if (!script) return std::nullopt;
    // Moving the pointer leaves the catalogue object at its address; the values follow the order
    // of the struct's members.
    return PlayInputs{std::move(catalogue), std::move(interface), std::move(*ads), std::move(*shipped),
                      std::move(*script)};
}
