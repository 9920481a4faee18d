#include "game/scene/PacingRecord.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds to one decimal: 12.34 gives round(123.4) / 10 = 12.3.
double Tenths(double seconds) {
    return std::round(seconds * 10) / 10;
}

// The boost doubles prices: an absence of t seconds, b of them boosted, pays as t + b seconds at plain
// prices.
double StretchPercent(const PacingRecord::Absence& absence) {
    if (absence.effective <= 0) return 100;
    return 100.0 * (absence.effective + absence.boosted) / absence.effective;
}

// Null tells "never happened" apart from a time of 0.
nlohmann::ordered_json TenthsOrNull(const std::optional<double>& seconds) {
    if (!seconds) return nullptr;
    return Tenths(*seconds);
}

}  // namespace

void PacingRecord::RecordFirstPurchase(const std::string& storeId, double at) {
    // A repeated purchase changes nothing, not even the running wait.
    if (!bought.insert(storeId).second) return;
    firstPurchases.emplace_back(storeId, at);
    if (!firstPurchase) firstPurchase = at;
    if (sunUnlocker) return;  // waits after the Sun unlocker are not part of the pacing
    CloseWait(at);
    // Set after the test above, so the wait that the unlocker itself ends still counts.
    if (storeId == sunUnlockerID) sunUnlocker = at;
}

void PacingRecord::RecordUnlock(CoinType type, double at) {
    auto known = std::find_if(coinUnlocked.begin(), coinUnlocked.end(),
                              [type](const auto& unlocked) { return unlocked.first == type; });
    // The first time stands; later unlocks of the same coin are ignored.
    if (known == coinUnlocked.end()) coinUnlocked.emplace_back(type, at);
}

std::pair<double, double> PacingRecord::LongestWaitUntil(double end) const {
    // With lastNew 100 and longestWait 40, an end of 130 leaves an open wait of 30 and the record
    // stands; an end of 150 gives 50, which wins and ends at 150.
    if (sunUnlocker || end - lastNew <= longestWait) return {longestWait, longestWaitEndsAt};
    return {end - lastNew, end};
}

nlohmann::ordered_json PacingRecord::ToJson(double end) const {
    nlohmann::ordered_json unlocked = nlohmann::ordered_json::object();
    for (const auto& [type, at] : coinUnlocked) unlocked[std::string(CoinTypeName(type))] = Tenths(at);
    auto [wait, endsAt] = LongestWaitUntil(end);
    nlohmann::ordered_json pacing;
    pacing["firstPurchase"] = TenthsOrNull(firstPurchase);
    pacing["coinUnlocked"] = unlocked;
    pacing["sunUnlocker"] = TenthsOrNull(sunUnlocker);
    pacing["longestWait"] = Tenths(wait);
    pacing["longestWaitEndsAt"] = Tenths(endsAt);
    nlohmann::ordered_json purchases = nlohmann::ordered_json::object();
    for (const auto& [storeId, at] : firstPurchases) purchases[storeId] = Tenths(at);
    pacing["purchases"] = purchases;
    return pacing;
}

nlohmann::ordered_json PacingRecord::AbsencesJson() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Absence& absence : absences) {
        nlohmann::ordered_json paid = nlohmann::ordered_json::object();
        for (const auto& [type, amount] : absence.paid)
            paid[std::string(CoinTypeName(type))] = amount.ToString();
        list.push_back({{"at", Tenths(absence.at)},
                        {"seconds", absence.seconds},
                        {"capped", absence.capped},
                        {"factor", Tenths(StretchPercent(absence))},
                        {"boosted", absence.boosted},
                        {"effective", absence.effective + absence.boosted},
                        {"paid", paid}});
    }
    return list;
}

nlohmann::ordered_json PacingRecord::AscensionsJson() const {
    int sun = 0;
    int earth = 0;
    nlohmann::ordered_json rewards = nlohmann::ordered_json::array();
    for (const Milestone& milestone : milestones) {
        if (milestone.event != Milestone::Event::Ascension) continue;
        // Every coin other than Earth counts as sun.
        ++(milestone.coin == CoinType::Earth ? earth : sun);
        rewards.push_back(
            {{"coin", std::string(CoinTypeName(milestone.coin))}, {"reward", milestone.reward.ToString()}});
    }
    return {{"sun", sun}, {"earth", earth}, {"rewards", rewards}};
}

nlohmann::ordered_json PacingRecord::MilestonesJson() const {
    // Indexed by the event's value, so the names must follow the enumeration's order.
    constexpr const char* events[] = {"unlock", "unlocker", "ascension"};
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Milestone& milestone : milestones) {
        nlohmann::ordered_json entry = {{"second", Tenths(milestone.second)},
                                        {"event", events[static_cast<int>(milestone.event)]},
                                        {"coin", std::string(CoinTypeName(milestone.coin))}};
        if (milestone.event == Milestone::Event::Ascension) entry["reward"] = milestone.reward.ToString();
        list.push_back(std::move(entry));
    }
    return list;
}

void PacingRecord::CloseWait(double at) {
    // Of two equal waits the earlier keeps its end time.
    if (at - lastNew > longestWait) {
        longestWait = at - lastNew;
        longestWaitEndsAt = at;
    }
    lastNew = at;
}
