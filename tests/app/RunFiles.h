#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace app::testing {

// Reading what a run of the program leaves: its save file, its report, its dumps.

// Each currency's amount as decimal text, by the currency's name.
using Coins = std::map<std::string, std::string>;

std::string Contents(const std::filesystem::path& file);
// The file's JSON; a discarded value when it is missing or not JSON.
nlohmann::json ReadJson(const std::filesystem::path& file);
// The amounts of a save file, which names each currency by its number.
Coins SavedCoins(const nlohmann::json& save);
// The amounts of a report, which names each currency.
Coins ReportedCoins(const nlohmann::json& report);
// The shown object at this path in an interface dump, searched from every root; none when it is not shown.
std::optional<nlohmann::json> DumpedObject(const nlohmann::json& dump, const std::string& path);
// The text of the shown object at this path: "<no text>" when it has none, "<not shown>" when it is not
// shown.
std::string DumpedText(const nlohmann::json& dump, const std::string& path);
// The dump that --dump-ui-at wrote at `seconds`, beside the final one `dump`.
nlohmann::json DumpAt(const std::filesystem::path& dump, const std::string& seconds);

}  // namespace app::testing
