#include "game/scene/InvariantCheck.h"

#include <fmt/core.h>

#include <cmath>

#include "game/core/GameContext.h"
#include "game/core/InvariantCounts.h"
#include "game/crops/DropData.h"
#include "game/crops/ModStore.h"
#include "game/ui/Slot.h"

using engine::BigInteger;

namespace {

std::string CoinName(const Coin& coin) {
    return std::string(CoinTypeName(coin.Type()));
}

// A count that only grows is broken once more at every step, so each step is a subject of its own.
void CountRepeats(std::vector<std::string>& subjects, int count, int allowed, const char* what) {
    for (int seen = allowed + 1; seen <= count; ++seen) subjects.push_back(fmt::format("{} {}", what, seen));
}

}  // namespace

void InvariantCheck::AfterFrame(double second) {
    ++frames;
    std::vector<Finding> findings;
    CheckLevels(findings);
    CheckCoins(findings);
    CheckDiamondPrices(findings);
    CheckCounts(findings);
    Count(second, findings);
}

void InvariantCheck::CheckLevels(std::vector<Finding>& findings) const {
    for (const Store* store : records.EveryStore()) {
        if (!store || store->Level() <= Slot::HighestLevel(*store)) continue;
        findings.push_back({"levelAboveMax", store->def.id,
                            fmt::format("{} is at level {} of {}", store->def.id, store->Level(),
                                        Slot::HighestLevel(*store))});
    }
}

void InvariantCheck::CheckCoins(std::vector<Finding>& findings) const {
    for (const auto& coin : records.coins) {
        const Coin::Books books = coin->ReadBooks();
        const std::string name = CoinName(*coin);
        if (books.amount.Sign() < 0)
            findings.push_back(
                {"coinBelowZero", name, fmt::format("{} is at {}", name, books.amount.ToString())});
        if (books.amount == books.ledger.Balance()) continue;
        findings.push_back({"ledger", name,
                            fmt::format("{} is at {}, its ledger at {} (entered {}, credited {}, debited {})",
                                        name, books.amount.ToString(), books.ledger.Balance().ToString(),
                                        books.ledger.entered.ToString(), books.ledger.credited.ToString(),
                                        books.ledger.debited.ToString())});
    }
}

// Every price must be debited, and every debit granted, within the lag: the two happen a frame or so apart.
void InvariantCheck::CheckDiamondPrices(std::vector<Finding>& findings) {
    const Coin* diamond = nullptr;
    for (const auto& coin : records.coins) {
        if (coin->Type() == CoinType::Diamond) diamond = coin.get();
    }
    if (!diamond) return;
    diamondHistory.push_back(
        {GameContext::Current().Get<InvariantCounts>().diamondsPriced, diamond->ReadBooks().ledger.debited});
    if (diamondHistory.size() <= diamondLagFrames) return;
    const DiamondTotals then = diamondHistory.front();
    diamondHistory.pop_front();
    const DiamondTotals& now = diamondHistory.back();
    if (then.priced <= now.debited && then.debited <= now.priced) return;
    findings.push_back({"diamondPrice", "Diamond",
                        fmt::format("purchases priced {} diamonds and the Diamond coin was debited {}",
                                    now.priced.ToString(), now.debited.ToString())});
}

void InvariantCheck::CheckCounts(std::vector<Finding>& findings) {
    const InvariantCounts& counts = GameContext::Current().Get<InvariantCounts>();
    const auto add = [&findings](const char* rule, int count, int allowed, const char* what,
                                 const std::string& detail) {
        std::vector<std::string> subjects;
        CountRepeats(subjects, count, allowed, what);
        for (const std::string& subject : subjects) findings.push_back({rule, subject, detail});
    };
    const std::string scene = fmt::format(" in scene {}", counts.scenesBuilt);
    add("ascensionReward", counts.ascensionsStartedInScene, 1, "start",
        fmt::format("{} ascensions started{}", counts.ascensionsStartedInScene, scene));
    add("ascensionReward", counts.ascensionRewardsInScene, 1, "reward",
        fmt::format("{} ascension rewards paid{}", counts.ascensionRewardsInScene, scene));
    add("absencePayout", counts.absencesPaidTwice, 0, "payout",
        fmt::format("{} of {} absence payouts came with no absence since the one before",
                    counts.absencesPaidTwice, counts.absencesPaid));
    add("dailyReward", counts.dailyRepeats, 0, "payout",
        fmt::format("{} of {} daily payouts had no claim of their own or came within a day of the one before",
                    counts.dailyRepeats, counts.dailyPayouts));
}

void InvariantCheck::Count(double second, const std::vector<Finding>& findings) {
    std::set<std::string> broken;
    for (const Finding& finding : findings) {
        const std::string key = finding.rule + "/" + finding.subject;
        broken.insert(key);
        if (brokenAtLastCheck.contains(key)) continue;
        ++violationCount;
        if (++violationsByRule[finding.rule] <= listedPerRule)
            listed.push_back({second, finding.rule, finding.detail});
    }
    brokenAtLastCheck = std::move(broken);
}

nlohmann::ordered_json InvariantCheck::ToJson() const {
    nlohmann::ordered_json violations = nlohmann::ordered_json::array();
    for (const Violation& violation : listed) {
        violations.push_back({{"second", std::round(violation.second * 10) / 10},
                              {"rule", violation.rule},
                              {"detail", violation.detail}});
    }
    return {{"frames", frames},
            {"taps", taps},
            {"violationCount", violationCount},
            {"violationsByRule", violationsByRule},
            {"violations", violations}};
}
