#include "game/scene/PacingRecord.h"

#include <algorithm>
#include <cmath>

namespace {

double Tenths(double seconds) {
    return std::round(seconds * 10) / 10;
}

nlohmann::ordered_json TenthsOrNull(const std::optional<double>& seconds) {
    if (!seconds) return nullptr;
    return Tenths(*seconds);
}

}  // namespace

void PacingRecord::RecordFirstPurchase(const std::string& storeId, double at) {
    if (!bought.insert(storeId).second) return;
    if (!firstPurchase) firstPurchase = at;
    if (sunUnlocker) return;  // waits after the Sun unlocker are not part of the pacing
    CloseWait(at);
    if (storeId == sunUnlockerID) sunUnlocker = at;
}

void PacingRecord::RecordUnlock(CoinType type, double at) {
    auto known = std::find_if(coinUnlocked.begin(), coinUnlocked.end(),
                              [type](const auto& unlocked) { return unlocked.first == type; });
    if (known == coinUnlocked.end()) coinUnlocked.emplace_back(type, at);
}

std::pair<double, double> PacingRecord::LongestWaitUntil(double end) const {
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
    return pacing;
}

void PacingRecord::CloseWait(double at) {
    if (at - lastNew > longestWait) {
        longestWait = at - lastNew;
        longestWaitEndsAt = at;
    }
    lastNew = at;
}
