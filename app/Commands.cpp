#include "app/Commands.h"

#include <fmt/core.h>

#include "app/DataFolder.h"
#include "engine/math/BigInteger.h"
#include "game/core/CatalogueLoader.h"
#include "game/economy/IdleExtension.h"
#include "game/economy/Store.h"

using Extensions::IdleExtension;

int RunFormat(const CommandLine& commandLine) {
    for (const std::string& text : commandLine.values) {
        engine::BigInteger value = engine::BigInteger::Parse(text).value_or(engine::BigInteger());
        fmt::print("{}\t{}\n", IdleExtension::HumanReadableString(value, true),
                   IdleExtension::HumanReadableString(value, false));
    }
    return 0;
}

// The command line stands for a store's designer fields, the -999 markers included.
int RunCost(const CommandLine& commandLine) {
    CostRule rule;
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

int RunValidate(const CommandLine& commandLine) {
    auto found = commandLine.validateFile ? commandLine.validateFile : FindShippedCatalogue();
    if (!found) {
        fmt::print(stderr, "idlefarm: cannot find the shipped data folder; name the catalogue file\n");
        return 2;
    }
    const std::filesystem::path& file = *found;
    CatalogueLoad load = LoadCatalogue(file);
    if (load.fileMissing) {
        fmt::print(stderr, "idlefarm: cannot open {}: {}\n", file.string(), load.openProblem);
        return 2;
    }
    for (const CatalogueProblem& problem : load.problems) fmt::print("{}\n", FormatProblem(file, problem));
    if (!load.problems.empty()) return 1;
    fmt::print("{}: no problems\n", file.string());
    return 0;
}
