#pragma once

#include <map>
#include <string>

#include "engine/math/BigInteger.h"
#include "game/economy/CoinType.h"

// What a reward pays, coin by coin.
using CoinAmounts = std::map<CoinType, engine::BigInteger>;

// The coins' temporary amounts: what the last absence paid.
CoinAmounts TemporaryAmounts();

// One line per amount above 0, the coin's icon tag and the amount in the display form with two decimals,
// joined by line breaks: Red first, the other crop currencies from Green to Black, then the rest. With
// `redAlways` Red's line is there even at 0, since every field grows Red.
std::string RewardLines(const CoinAmounts& amounts, bool redAlways);
