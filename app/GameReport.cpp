#include "app/GameReport.h"

#include "game/save/PlayerData.h"

nlohmann::ordered_json CoinsReport(const RunRecords& records) {
    nlohmann::ordered_json coins = nlohmann::ordered_json::object();
    for (const auto& coin : records.coins) {
        coins[std::string(CoinTypeName(coin->Type()))] = {{"amount", coin->Amount().ToString()},
                                                          {"unlock", coin->unlock}};
    }
    return coins;
}

nlohmann::ordered_json TotalAmountsReport(const RunRecords& records) {
    nlohmann::ordered_json totals = nlohmann::ordered_json::object();
    for (const auto& coin : records.coins) {
        totals[std::string(CoinTypeName(coin->Type()))] =
            PlayerData::GetFlagScore(coin->TotalAmountFlagID(), AscensionType::Default).ToString();
    }
    return totals;
}

nlohmann::ordered_json LevelsReport(const RunRecords& records) {
    nlohmann::ordered_json levels = nlohmann::ordered_json::object();
    for (const Store* store : records.EveryStore()) {
        if (store && store->Level() > 0) levels[store->def.id] = store->Level();
    }
    return levels;
}
