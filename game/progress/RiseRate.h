#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>

#include "engine/math/BigInteger.h"
#include "game/core/GameContext.h"
#include "game/economy/CoinType.h"

// How fast each currency's lifetime total ("<Coin>TotalAmount") rises: once per whole second of game time it
// keeps the totals of that second, the last 61 of them, and a coin's rise per second is the newest total less
// the oldest, over the seconds between them (fewer than 60 at the start), truncated. Sun and Earth are not
// tracked. It only reads the flags, so that watching the rise never changes a run. The game scene's one is
// kept in the game context, so that the counters and the statistics show the same rise; each game scene
// starts it anew, since an ascension's reset would read as a fall.
class RiseRate {
public:
    static constexpr std::size_t kept = 61;  // a minute of rises

    static RiseRate& Current() { return GameContext::Current().Get<RiseRate>(); }

    // Takes the totals of this whole second of game time, once: a later call in the same second does nothing.
    void Sample(std::int64_t second);
    // Records one coin's total at a second; a coin without a total (nullopt) keeps no sample then.
    void Record(CoinType type, std::int64_t second, const std::optional<engine::BigInteger>& total);
    // None before two samples, and none for Sun and Earth.
    std::optional<engine::BigInteger> PerSecond(CoinType type) const;

    static bool Tracks(CoinType type) { return type != CoinType::Sun && type != CoinType::Earth; }

private:
    struct Point {
        std::int64_t second;
        engine::BigInteger total;
    };
    std::array<std::deque<Point>, allCoinTypes.size()> samples;
    std::optional<std::int64_t> lastSecond;
};
