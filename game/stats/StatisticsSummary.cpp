#include "game/stats/StatisticsSummary.h"

#include <string>

#include "game/core/RunRecords.h"
#include "game/progress/Flag.h"
#include "game/progress/RiseRate.h"
#include "game/save/PlayerData.h"
#include "game/stats/StatisticsRun.h"

using Json = nlohmann::ordered_json;

namespace {

const Flag* FindFlag(const std::string& id) {
    return PlayerData::Current().flags.Find(id);
}

engine::BigInteger RunScore(const Flag* flag) {
    return flag ? flag->Score() : engine::BigInteger();
}

engine::BigInteger AllScore(const Flag* flag) {
    return flag ? flag->AchievedScore() : engine::BigInteger();
}

StatisticsSummary::CoinLine CoinLineOf(const Coin& coin) {
    const Flag* total = FindFlag(coin.TotalAmountFlagID());
    return {coin.Type(), RiseRate::Current().PerSecond(coin.Type()), {RunScore(total), AllScore(total)}};
}

Json TextOrNull(const std::optional<engine::BigInteger>& value) {
    return value ? Json(value->ToString()) : Json();
}

Json TotalsJson(const StatisticsSummary::Totals& totals) {
    return {{"run", totals.run.ToString()}, {"all", totals.all.ToString()}};
}

}  // namespace

StatisticsSummary StatisticsSummary::Now() {
    StatisticsSummary summary;
    const RunRecords& records = RunRecords::Current();
    for (const auto& coin : records.coins) {
        if (coin->Unlock()) summary.coins.push_back(CoinLineOf(*coin));
    }
    engine::BigInteger run;
    engine::BigInteger all;
    for (const auto& crop : records.dropDatas) {
        const Flag* sold = FindFlag(crop->def.id);
        run = run + RunScore(sold);
        all = all + AllScore(sold);
    }
    summary.plantsSold = {run, all};
    summary.record = StatisticsRun::Now();
    return summary;
}

Json StatisticsSummary::ToJson() const {
    Json coinsJson = Json::object();
    for (const CoinLine& line : coins) {
        Json coin = {{"perSecond", TextOrNull(line.perSecond)}};
        const Json totals = TotalsJson(line.total);
        for (const auto& [key, value] : totals.items()) coin[key] = value;
        coinsJson[std::string(CoinTypeName(line.type))] = coin;
    }
    Json json = {{"coins", coinsJson}, {"plantsSold", TotalsJson(plantsSold)}};
    const Json recordJson = record.ToJson();
    for (const auto& [key, value] : recordJson.items()) json[key] = value;
    return json;
}
