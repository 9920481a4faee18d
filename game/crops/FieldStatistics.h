#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/math/BigInteger.h"
#include "game/economy/CoinType.h"

// Counts of what happened on the field during this run of the program, for the headless report and the
// checks of the simulator. Main loop only.
struct FieldStatistics {
    std::int64_t plantsCreated = 0;
    std::int64_t livePlants = 0;         // plant objects alive now
    std::int64_t mostLivePlants = 0;     // the most that were alive at once
    std::int64_t livePlantsAtQuit = -1;  // plant objects alive when the application quit; -1: it did not
    std::int64_t salesCompleted = 0;
    std::int64_t salesUnderWay = 0;
    std::int64_t salesTurnedAway = 0;  // requests for a plant whose sale was already under way
    std::map<std::string, std::int64_t> salesByCrop;
    std::map<CoinType, engine::BigInteger> saleIncome;      // what sales credited, by currency
    std::map<CoinType, engine::BigInteger> interestIncome;  // what interest paid, by currency

    // The counts of the game context.
    static FieldStatistics& Current();
};
