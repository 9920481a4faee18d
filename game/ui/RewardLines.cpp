#include "game/ui/RewardLines.h"

#include <array>

#include "game/core/Registries.h"
#include "game/economy/Coin.h"
#include "game/economy/NumberFormat.h"

namespace {

constexpr std::array<CoinType, 10> lineOrder = {
    CoinType::Red,     CoinType::Green, CoinType::Yellow, CoinType::Purple, CoinType::White,
    CoinType::Rainbow, CoinType::Black, CoinType::Sun,    CoinType::Earth,  CoinType::Diamond,
};

std::string RewardLine(CoinType type, const engine::BigInteger& amount) {
    return "<sprite=" + std::to_string(static_cast<int>(type)) + ">" +
           Extensions::IdleExtension::Display(amount, true);
}

}  // namespace

CoinAmounts TemporaryAmounts() {
    CoinAmounts amounts;
    for (const auto& [type, coin] : Registries::Current().coins) amounts[type] = coin->temporaryAmount;
    return amounts;
}

std::string RewardLines(const CoinAmounts& amounts, bool redAlways) {
    std::string text;
    for (CoinType type : lineOrder) {
        const auto found = amounts.find(type);
        const engine::BigInteger amount = found == amounts.end() ? engine::BigInteger() : found->second;
        if (amount <= 0 && !(redAlways && type == CoinType::Red)) continue;
        if (!text.empty()) text += '\n';
        text += RewardLine(type, amount);
    }
    return text;
}
