#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/BigInteger.h"
#include "game/economy/CoinType.h"
#include "game/stats/Statistics.h"

// Everything the statistics show at one moment: what the save's flags hold (each coin's total and the
// plants sold, this run and over all runs), read without creating a flag, beside the record of stats.json.
struct StatisticsSummary {
    struct Totals {
        engine::BigInteger run;  // since the last ascension
        engine::BigInteger all;  // over all runs
    };
    struct CoinLine {
        CoinType type = CoinType::Red;
        std::optional<engine::BigInteger> perSecond;  // none for Sun and Earth, and before it is known
        Totals total;                                 // of "<Coin>TotalAmount"
    };

    std::vector<CoinLine> coins;  // the unlocked coins, in catalogue order
    Totals plantsSold;            // the crops' sold counts added up
    Statistics record;

    static StatisticsSummary Now();
    // The report's "stats": big numbers as decimal texts, null for what is unknown.
    nlohmann::ordered_json ToJson() const;
};
