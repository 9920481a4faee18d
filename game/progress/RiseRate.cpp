#include "game/progress/RiseRate.h"

#include <string>

#include "game/progress/Flag.h"
#include "game/save/PlayerData.h"

namespace {

// The total as the current player data holds it, without creating the flag when it has none.
std::optional<engine::BigInteger> TotalOf(CoinType type) {
    const std::string id = std::string(CoinTypeName(type)) + "TotalAmount";
    const Flag* flag = PlayerData::Current().flags.Find(id);
    if (!flag) return std::nullopt;
    return flag->Score();
}

}  // namespace

void RiseRate::Sample(std::int64_t second) {
    if (lastSecond && *lastSecond >= second) return;
    lastSecond = second;
    for (CoinType type : allCoinTypes) {
        if (Tracks(type)) Record(type, second, TotalOf(type));
    }
}

void RiseRate::Record(CoinType type, std::int64_t second, const std::optional<engine::BigInteger>& total) {
    if (!Tracks(type) || !total) return;
    auto& ring = samples[static_cast<std::size_t>(type)];
    ring.push_back({second, *total});
    while (ring.size() > kept) ring.pop_front();
}

std::optional<engine::BigInteger> RiseRate::PerSecond(CoinType type) const {
    if (!Tracks(type)) return std::nullopt;
    const auto& ring = samples[static_cast<std::size_t>(type)];
    if (ring.size() < 2) return std::nullopt;
    const std::int64_t seconds = ring.back().second - ring.front().second;
    if (seconds <= 0) return std::nullopt;
    return (ring.back().total - ring.front().total) / engine::BigInteger(seconds);
}
