/*
 * Reads the ad configuration from JSON and returns either complete settings or a list of problems.
 * ParseAdSettings binds a reader to each field; the unit ids and the units fill one AdSettings,
 * and once both are read, CheckUnitsInUse compares them. The readers append to one shared problem
 * list and go on, so a single load can report several mistakes, and settings are handed over only
 * when that list is empty.
 */
#include "game/services/AdSettings.h"

#include <exception>
#include <functional>

#include "game/core/CatalogueFields.h"
#include "game/core/CatalogueJson.h"

namespace {

using Unit = engine::SimulatedAdNetwork::Unit;

constexpr AdType rewardedKinds[] = {AdType::Daily, AdType::Diamond, AdType::IdleReward, AdType::Price};

// A number of seconds or a share, within [lowest, highest].
ValueReader Within(double& target, double lowest, double highest, std::string message, Problems& problems) {
    // The reader runs later, inside FieldReader's Read, so target and problems are held by
    // reference and must still exist then; the limits and the message are copied.
    return [&target, lowest, highest, message, &problems](const Json& value, const std::string& path) {
        auto number = ReadDouble(value, path, problems);
        if (!number) return;
        // Both limits are allowed. A failureRate of 1.5 is reported, and the unit keeps the value
        // it had before.
        if (*number < lowest || *number > highest) {
            problems.push_back({path, message});
            return;
        }
        target = *number;
    };
}

void ReadUnit(const Json& value, const std::string& path, Unit& unit, Problems& problems) {
    constexpr double forever = 1e9;
    FieldReader fields(problems);
    fields.Text("rewardType", unit.rewardType);
    fields.Number("amount", unit.amount);
    fields.Bind("loadSeconds", Within(unit.loadSeconds, 0, forever, "must be 0 or more", problems));
    fields.Bind("failureRate", Within(unit.failureRate, 0, 1, "must be from 0 to 1", problems));
    fields.Bind("watchSeconds", Within(unit.watchSeconds, 0, forever, "must be 0 or more", problems));
    fields.Require({"rewardType", "amount"});
    fields.Read(value, path);
}

void ReadUnits(const Json& value, const std::string& path, AdSettings& settings, Problems& problems) {
    if (!value.is_object()) {
        problems.push_back({path, "must be an object of units by id"});
        return;
    }
    for (const auto& [id, unitValue] : value.items()) {
        // A fresh unit for each id, so fields left out keep their defaults and not the previous
        // unit's values.
        Unit unit;
        ReadUnit(unitValue, FieldPath(path, id), unit, problems);
        settings.units.insert_or_assign(id, unit);
    }
}

void ReadUnitIds(const Json& value, const std::string& path, AdSettings& settings, Problems& problems) {
    if (!value.is_object()) {
        problems.push_back({path, "must be an object of unit ids by kind of ad"});
        return;
    }
    for (const auto& [name, idValue] : value.items()) {
        const std::string idPath = FieldPath(path, name);
        const auto kind = ParseAdType(name);
        // Default stands for no kind, so it is refused even if the parser knows the name. The loop
        // goes on, so later names are still checked.
        if (!kind || *kind == AdType::Default) {
            problems.push_back({idPath, "is not a kind of ad (Daily, Diamond, IdleReward, Price)"});
            continue;
        }
        if (auto id = ReadText(idValue, idPath, problems)) settings.unitIds[*kind] = *id;
    }
}

// Every kind has a unit, and every unit in use is configured.
void CheckUnitsInUse(const FieldReader& fields, const AdSettings& settings, Problems& problems) {
    // When unitIds is already reported as wrong, listing missing kinds would only repeat that
    // problem.
    if (!fields.Reported("unitIds")) {
        for (AdType kind : rewardedKinds) {
            const std::string path = FieldPath("unitIds", AdTypeName(kind));
            auto id = settings.unitIds.find(kind);
            if (id == settings.unitIds.end())
                problems.push_back({"unitIds", "has no unit for " + std::string(AdTypeName(kind))});
            else if (!settings.units.contains(id->second))
                problems.push_back({path, "names the unit \"" + id->second + "\", which \"units\" lacks"});
        }
    }
    // In test mode the test unit must exist as well; the ids in unitIds are checked either way.
    if (settings.onTest && !settings.units.contains(AdSettings::testUnitId))
        problems.push_back(
            {"onTest", "needs the test unit \"" + std::string(AdSettings::testUnitId) + "\" in \"units\""});
}

}  // namespace

AdSettingsLoad LoadAdSettings(const std::filesystem::path& file) {
    return LoadDataFile<AdSettingsLoad>(file, [](const std::string& text) { return ParseAdSettings(text); });
}

AdSettingsLoad ParseAdSettings(std::string_view text) {
    AdSettingsLoad load;
    Problems& problems = load.problems;
    try {
        auto document = ParseDocument(text, problems);
        if (!document) return load;
        AdSettings settings;
        FieldReader fields(problems);
        fields.Boolean("onTest", settings.onTest);
        fields.Bind("unitIds", [&](const Json& value, const std::string& path) {
            ReadUnitIds(value, path, settings, problems);
        });
        fields.Bind("units", [&](const Json& value, const std::string& path) {
            ReadUnits(value, path, settings, problems);
        });
        fields.Require({"unitIds", "units"});
        // The comparison needs the finished units, so it waits until the fields are read, and is
        // left out when units itself was reported.
        fields.Read(*document, "", [&] {
            if (!fields.Reported("units")) CheckUnitsInUse(fields, settings, problems);
        });
        if (problems.empty()) load.settings = std::move(settings);
    } catch (const std::exception& error) {
        // A standard exception becomes a problem with an empty path, so callers get a load result
        // instead of a throw.
        problems.push_back({"", std::string("cannot be read: ") + error.what()});
    }
    return load;
}
