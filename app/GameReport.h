#pragma once

#include <nlohmann/json.hpp>

#include "game/core/Catalogue.h"
#include "game/core/RunRecords.h"

// The parts of a run's report that say where the game stands, shared by the headless report and the
// browser page's status.

// "coins": each coin's amount (a decimal string) and whether it is unlocked, by coin name.
nlohmann::ordered_json CoinsReport(const RunRecords& records);
// "totalAmounts": what each coin has earned in this ascension, by coin name.
nlohmann::ordered_json TotalAmountsReport(const RunRecords& records);
// "levels": the level of every store bought at least once, by id: crop kinds' stores first, in catalogue
// order.
nlohmann::ordered_json LevelsReport(const RunRecords& records);
