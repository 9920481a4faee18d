#include "game/economy/Store.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <string>

#include "engine/services/Log.h"
#include "engine/services/LogExcerpt.h"
#include "engine/tasks/Waits.h"
#include "game/core/GameContext.h"
#include "game/core/InvariantCounts.h"
#include "game/core/Registries.h"
#include "game/economy/Coin.h"
#include "game/economy/PurchaseGate.h"
#include "game/progress/Flag.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveRun.h"

using engine::BigInteger;

namespace {

constexpr std::int32_t freeFromLevel = 10000;  // from here on a level costs 1
constexpr std::int32_t maxLevelsPerCall = 1000;

std::int32_t ToLevel(const BigInteger& score, const std::string& id) {
    if (score < std::numeric_limits<std::int32_t>::min() ||
        score > std::numeric_limits<std::int32_t>::max()) {
        engine::Log::Error("The level flag of " + id +
                           " is out of range: " + engine::LogExcerpt(score.ToString()));
        return 0;
    }
    return static_cast<std::int32_t>(score.ToLongLong());
}

}  // namespace

BigInteger CostRule::CostAt(std::int32_t level) const {
    if (level >= freeFromLevel) return 1;
    std::int32_t exponent = level < 0 ? 0 : level;
    BigInteger base = baseCost == useBigIntegerBase
                          ? BigInteger::Parse(bigIntegerBaseCost).value_or(BigInteger(baseCost))
                          : BigInteger(baseCost);
    double growth =
        costMultiplier == useDoubleMultiplier ? costMultiplierDouble : static_cast<double>(costMultiplier);
    double factor = growth < 100000 ? growth + 1 : growth;
    if (factor >= 2) return base * BigInteger::Pow(BigInteger::FromDouble(std::trunc(factor)), exponent);
    if (exponent > 1000) return base * BigInteger::Pow(2, exponent);
    // Below a factor of 2 the growth is kept to two decimals of a double power.
    BigInteger percent = BigInteger::FromDouble(std::pow(factor, exponent) * 100);
    return base * percent / 100;
}

std::int32_t Store::Level() const {
    std::lock_guard lock(mutex);
    return level < 0 ? 0 : level;
}

// Rows read the cost on every balance change, so it is computed once per level change.
BigInteger Store::Cost() {
    std::lock_guard lock(mutex);
    if (cost) return *cost;
    if (level >= freeFromLevel) return 1;
    cost = def.costRule.CostAt(level);
    return *cost;
}

void Store::RaiseLevel(std::int32_t newLevel) {
    std::lock_guard lock(mutex);
    level = newLevel;
    cost.reset();
    runningPrices.clear();
}

std::int32_t Store::LevelsWithin(std::int32_t wanted) const {
    const std::int32_t left = def.maxLevel - Level();
    return std::max(0, std::min({wanted, left, maxLevelsPerCall}));
}

// Rows price their purchase on every balance change, so the sums are kept until the level changes.
void Store::ExtendRunningPrices(std::size_t count) {
    std::lock_guard lock(mutex);
    const std::int32_t from = level < 0 ? 0 : level;
    while (runningPrices.size() < count) {
        const auto next = from + static_cast<std::int32_t>(runningPrices.size());
        BigInteger price = def.costRule.CostAt(next);
        if (!runningPrices.empty()) price += runningPrices.back();
        runningPrices.push_back(std::move(price));
    }
}

BigInteger Store::PriceOf(std::int32_t levels) {
    levels = std::clamp(levels, 0, maxLevelsPerCall);
    if (levels == 0) return 0;
    ExtendRunningPrices(static_cast<std::size_t>(levels));
    std::lock_guard lock(mutex);
    return runningPrices[static_cast<std::size_t>(levels) - 1];
}

// The sums grow only as far as the amount reaches, so a poor balance prices few levels.
std::int32_t Store::AffordableLevels(const BigInteger& amount) {
    const std::int32_t most = LevelsWithin(maxLevelsPerCall);
    std::int32_t levels = 0;
    while (levels < most && PriceOf(levels + 1) <= amount) ++levels;
    return levels;
}

void Store::WriteLevelFlag() {
    PlayerData::SetFlag(def.id, Level());
}

// Takes the store for a purchase of many levels, and counts it among those under way (an ascension waits for
// them), for as long as it runs, however it ends. Main loop only.
class Store::LevelPurchase {
public:
    explicit LevelPurchase(Store& store) : store(store), underWay(PurchaseGate::Current().purchasesUnderWay) {
        store.beingBought = true;
        ++underWay;
    }
    ~LevelPurchase() {
        --underWay;
        store.beingBought = false;
    }
    LevelPurchase(const LevelPurchase&) = delete;
    LevelPurchase& operator=(const LevelPurchase&) = delete;

private:
    Store& store;
    std::atomic<int>& underWay;
};

// A store that a purchase of many levels holds is not for sale elsewhere until it ends: the two would both
// pass the checks before either raised the level.
bool Store::IsAbleToLevelUp(bool levelUp) {
    if (beingBought) return false;
    Coin* coin = Registries::Current().FindCoin(def.coinType);
    if (!coin || !CanBuyNextLevel(*coin)) return false;
    if (levelUp) LevelUp();
    return true;
}

bool Store::CanBuyNextLevel(const Coin& coin) {
    if (coin.Amount() < Cost()) return false;
    if (Level() >= def.maxLevel) return false;
    return IsUnlocked();
}

void Store::LevelUp() {
    Coin* coin = Registries::Current().FindCoin(def.coinType);
    if (!coin || !ChargeNextLevel(*coin)) return;
    OnLevelUpdate.Invoke(Level());
    WriteLevelFlag();
    SaveRun::SaveSoon();
}

// The charge at once, with the coin's guarded addition: the level rises only when it was applied.
bool Store::ChargeNextLevel(Coin& coin) {
    const BigInteger cost = Cost();
    if (!coin.AddAmountNow(-cost)) return false;
    GameContext::Current().Get<InvariantCounts>().Priced(def.coinType, cost);
    RaiseLevel(Level() + 1);
    return true;
}

bool Store::LevelUpBy(std::int32_t levels) {
    if (beingBought || levels < 1 || levels > LevelsWithin(levels)) return false;
    Coin* coin = Registries::Current().FindCoin(def.coinType);
    if (!coin || !CanBuyNextLevel(*coin) || !ChargeLevels(*coin, levels)) return false;
    OnLevelUpdate.Invoke(Level());
    WriteLevelFlag();
    SaveRun::SaveSoon();
    return true;
}

// One charge of the summed price, checked against the balance by the coin's guarded addition; the level rises
// only when it was applied.
bool Store::ChargeLevels(Coin& coin, std::int32_t levels) {
    const BigInteger price = PriceOf(levels);
    if (coin.Amount() < price || !coin.AddAmountNow(-price)) return false;
    GameContext::Current().Get<InvariantCounts>().Priced(def.coinType, price);
    RaiseLevel(Level() + levels);
    return true;
}

// Only the first check runs on a worker, where it computes the first cost; it must not write flags there, so
// its unlock test does not mark the store new. The coin is looked up before, on the main loop, whose scene
// set-up rebuilds the registry. Each level is then bought on the main loop, one a frame. While an ascension
// ends the run none starts: its levels would outlive the reset.
engine::Task<bool> Store::LevelUpToMax() {
    if (PurchaseGate::Current().ascending || beingBought) co_return false;
    const LevelPurchase purchase(*this);
    Coin* coin = Registries::Current().FindCoin(def.coinType);
    if (!coin) co_return false;
    co_await engine::SwitchToWorker();
    const bool worthTrying = CanLevelUpWithoutMarking(*coin);
    co_await engine::SwitchToMainLoop();
    int bought = 0;
    // The check and the charge of each level are one step on the main loop, so nothing that spends the same
    // coin or buys the same store can come between them.
    while (worthTrying && bought < maxLevelsPerCall && CanBuyNextLevel(*coin) && ChargeNextLevel(*coin)) {
        ++bought;
        co_await engine::SwitchToMainLoop();
    }
    if (bought == 0) co_return false;
    WriteLevelFlag();
    OnLevelUpdate.Invoke(Level());
    SaveRun::SaveSoon();
    co_return true;
}

bool Store::CanLevelUpWithoutMarking(const Coin& coin) {
    return coin.Amount() >= Cost() && Level() < def.maxLevel && IsUnlockedWithoutMarking();
}

bool Store::IsUnlockedWithoutMarking() const {
    if (def.unlockFlagID.empty()) return true;
    const std::shared_ptr<Flag> flag = unlockFlag.Get();
    return flag && flag->Score() >= def.unlockFlagScore;
}

bool Store::IsUnlocked() {
    if (IsUnlockedWithoutMarking()) return true;
    SetIsNew(true);
    return false;
}

bool Store::IsNew() {
    Coin* coin = Registries::Current().FindCoin(def.coinType);
    return IsUnlocked() && PlayerData::GetFlagScore(def.id, def.ascensionType) == -1 && coin && coin->unlock;
}

void Store::SetIsNew(bool isNew) {
    if (isNew) {
        PlayerData::SetFlag(def.id, -1);
        return;
    }
    PlayerData::SetFlag(def.id, 0);
    RaiseLevel(0);
}

void Store::Load(std::int32_t, bool) {
    RaiseLevel(ToLevel(PlayerData::GetFlagScore(def.id, def.ascensionType), def.id));
    unlockFlag = FlagHandle(def.unlockFlagID);
    if (auto flag = unlockFlag.Get()) flag->AddCallBack({this, &Store::OnUnlockFlagUpdate});
}

void Store::OnUnlockFlagUpdate(const BigInteger& score) {
    if (score < def.unlockFlagScore) {
        SetIsNew(true);
        return;
    }
    OnUnlockUpdate2.Invoke(true);
    if (auto flag = unlockFlag.Get()) flag->RemoveCallBack({this, &Store::OnUnlockFlagUpdate});
}

void Store::OnLoaded() {
    OnLevelUpdate.Invoke(Level());
    OnUnlockUpdate2.Invoke(IsUnlocked());
}

void Store::SetLevel(std::int32_t newLevel) {
    RaiseLevel(newLevel);
    OnLevelUpdate.Invoke(Level());
    WriteLevelFlag();
}

// Raises nothing and keeps the cost cache: the load that always follows a reset empties it.
void Store::OnInitialize() {
    {
        std::lock_guard lock(mutex);
        level = 0;
    }
    unlock = false;
    PlayerData::SetFlag(def.id, 0);
}

void Store::Ascension(AscensionType ascension) {
    bool clears = def.ascensionType == AscensionType::Default ||
                  (def.ascensionType == AscensionType::Sun && ascension == AscensionType::Earth);
    if (clears) OnInitialize();
}

void Store::LevelRestore() {
    Flag* flag = PlayerData::GetFlag(def.id);
    if (!flag) return;
    flag->SetFlag(flag->EarthScore());
    std::lock_guard lock(mutex);
    level = ToLevel(flag->Score(), def.id);
}
