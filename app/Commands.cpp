#include "app/Commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/DataFolder.h"
#include "engine/math/BigInteger.h"
#include "game/core/CatalogueLoader.h"
#include "game/economy/NumberFormat.h"
#include "game/economy/Store.h"
#include "game/scene/InterfaceLoader.h"
#include "game/scene/InterfaceSizeChecks.h"
#include "game/services/AdSettings.h"

using Extensions::IdleExtension;

int RunFormat(const CommandLine& commandLine) {
    for (const std::string& text : commandLine.values) {
        engine::BigInteger value = engine::BigInteger::Parse(text).value_or(engine::BigInteger());
        fmt::print("{}\t{}\n", IdleExtension::Display(value, true, commandLine.notation),
                   IdleExtension::Display(value, false, commandLine.notation));
    }
    return 0;
}

// The command line stands for a store's designer fields, the -999 markers included.
int RunCost(const CommandLine& commandLine) {
    CostRule rule;
    // The text form wins when it is set, and `baseCost` then holds the marker, not a cost. Both
    // fields have to be set together. The growth rate below follows the same pattern with its
    // double form.
    if (commandLine.baseText) {
        rule.baseCost = CostRule::useBigIntegerBase;
        rule.bigIntegerBaseCost = *commandLine.baseText;
    } else {
        rule.baseCost = commandLine.base.value_or(0);
    }
    if (commandLine.growthDouble) {
        rule.costMultiplier = CostRule::useDoubleMultiplier;
        rule.costMultiplierDouble = *commandLine.growthDouble;
    } else {
        rule.costMultiplier = commandLine.growth.value_or(0);
    }
    for (std::int32_t level : commandLine.levels) fmt::print("{}\n", rule.CostAt(level).ToString());
    return 0;
}

namespace {

// A check of one file: what it found, printed, and the exit code it asks for.
int Report(const std::filesystem::path& file, bool missing, const std::string& openProblem,
           const std::vector<CatalogueProblem>& problems) {
    // A file that could not be opened is reported on stderr and gives 2 before the problems are
    // looked at; problems found in a readable file go to stdout and give 1.
    if (missing) {
        fmt::print(stderr, "idlefarm: cannot open {}: {}\n", file.string(), openProblem);
        return 2;
    }
    for (const CatalogueProblem& problem : problems) fmt::print("{}\n", FormatProblem(file, problem));
    if (!problems.empty()) return 1;
    fmt::print("{}: no problems\n", file.string());
    return 0;
}

// `load` is handed back through the parameter so that ValidateInterface can go on with the
// catalogue that was just checked.
int ValidateCatalogue(const std::filesystem::path& file, CatalogueLoad& load) {
    load = LoadCatalogue(file);
    return Report(file, load.fileMissing, load.openProblem, load.problems);
}

// A layout names the catalogue's coins and ids, so it is checked against a catalogue without problems. Its
// sizes on a phone are checked once it reads cleanly: they would not stop the game, so loading leaves them.
int ValidateInterface(const std::filesystem::path& file, const std::filesystem::path& catalogueFile) {
    CatalogueLoad catalogue;
    if (int code = ValidateCatalogue(catalogueFile, catalogue); code != 0) {
        fmt::print(stderr, "idlefarm: {} is checked against a catalogue without problems\n", file.string());
        return code;
    }
    InterfaceLoad load = LoadInterface(file, *catalogue.catalogue);
    if (load.layout) CheckPhoneSizes(*load.layout, load.problems);
    return Report(file, load.fileMissing, load.openProblem, load.problems);
}

int ValidateAds(const std::filesystem::path& file) {
    const AdSettingsLoad load = LoadAdSettings(file);
    return Report(file, load.fileMissing, load.openProblem, load.problems);
}

}  // namespace

int RunValidate(const CommandLine& commandLine) {
    // A named catalogue or ad settings file is checked before the shipped folder is searched for,
    // so neither needs that folder. An interface layout does, for its catalogue.
    if (commandLine.validateFile) {
        CatalogueLoad load;
        return ValidateCatalogue(*commandLine.validateFile, load);
    }
    if (commandLine.validateAds) return ValidateAds(*commandLine.validateAds);
    auto catalogue = FindShippedCatalogue();
    if (!catalogue) {
        fmt::print(stderr, "idlefarm: cannot find the shipped data folder; name the file to check\n");
        return 2;
    }
    if (commandLine.validateInterface) return ValidateInterface(*commandLine.validateInterface, *catalogue);
    const int layoutCode = ValidateInterface(*FindShippedInterface(), *catalogue);
    // Both checks run even if the first finds problems, and the higher code wins: a layout with
    // problems (1) and an ads file that cannot be opened (2) give 2.
    return std::max(layoutCode, ValidateAds(*FindShippedAds()));
}

std::optional<int> RunDesignerCommand(const CommandLine& commandLine) {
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
    return std::nullopt;
}
