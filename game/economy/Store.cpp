#include "game/economy/Store.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <string>

#include "engine/services/Log.h"
#include "engine/tasks/Waits.h"
#include "game/core/GameContext.h"
#include "game/core/GameManager.h"
#include "game/progress/Flag.h"
#include "game/save/PlayerData.h"

using engine::BigInteger;

namespace {

constexpr std::int32_t freeFromLevel = 10000;  // from here on a level costs 1
constexpr std::int32_t maxLevelsPerCall = 1000;

std::int32_t ToLevel(const BigInteger& score, const std::string& id) {
    if (score < std::numeric_limits<std::int32_t>::min() ||
        score > std::numeric_limits<std::int32_t>::max()) {
        engine::Log::Error("The level flag of " + id + " is out of range: " + score.ToString());
        return 0;
    }
    return static_cast<std::int32_t>(score.ToLongLong());
}

// Counts a purchase of many levels for as long as it runs, however it ends.
class PurchaseUnderWay {
public:
    PurchaseUnderWay() : count(GameContext::Current().purchasesUnderWay) { ++count; }
    ~PurchaseUnderWay() { --count; }
    PurchaseUnderWay(const PurchaseUnderWay&) = delete;
    PurchaseUnderWay& operator=(const PurchaseUnderWay&) = delete;

private:
    std::atomic<int>& count;
};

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

void Store::SetDesignerLevel(std::int32_t value) {
    std::lock_guard lock(mutex);
    level = value;
}

// Rows read the cost on every balance change, so it is computed once per level change.
BigInteger Store::Cost() {
    std::lock_guard lock(mutex);
    if (cost) return *cost;
    if (level >= freeFromLevel) return 1;
    cost = costRule.CostAt(level);
    return *cost;
}

void Store::RaiseLevel(std::int32_t newLevel) {
    std::lock_guard lock(mutex);
    level = newLevel;
    cost.reset();
}

void Store::WriteLevelFlag() {
    PlayerData::SetFlag(id, Level());
}

bool Store::IsAbleToLevelUp(bool levelUp) {
    Coin* coin = GameManager::FindCoin(coinType);
    if (!coin || coin->Amount() < Cost()) return false;
    if (Level() >= maxLevel) return false;
    if (!IsUnlocked()) return false;
    if (levelUp) LevelUp();
    return true;
}

void Store::LevelUp() {
    Coin* coin = GameManager::FindCoin(coinType);
    if (!coin || !coin->AddAmountNow(-Cost())) return;
    GameContext::Current().invariantCounts.Priced(coinType, Cost());
    RaiseLevel(Level() + 1);
    OnLevelUpdate.Invoke(Level());
    WriteLevelFlag();
}

// The first check runs on a worker and must not write flags there: the unlock test does not mark the store
// new. The coin is looked up before, on the main loop, whose scene set-up rebuilds the registry. While an
// ascension ends the run none starts: its levels would outlive the reset.
engine::Task<bool> Store::LevelUpToMax() {
    if (GameContext::Current().ascending) co_return false;
    const PurchaseUnderWay counted;
    Coin* coin = GameManager::FindCoin(coinType);
    co_await engine::SwitchToWorker();
    int bought = 0;
    bool firstCheck = true;
    while (coin && (firstCheck ? CanLevelUpWithoutMarking(*coin) : IsAbleToLevelUp(false))) {
        firstCheck = false;
        bool charged = co_await coin->AddAmountTask(-Cost());
        if (!charged) break;
        GameContext::Current().invariantCounts.Priced(coinType, Cost());
        RaiseLevel(Level() + 1);
        if (++bought >= maxLevelsPerCall) break;
    }
    // Load-bearing: a refused charge ends on its worker (and the first check may fail there too), while the
    // level flag and the level list belong to the main loop.
    co_await engine::SwitchToMainLoop();
    if (bought == 0) co_return false;
    WriteLevelFlag();
    OnLevelUpdate.Invoke(Level());
    co_return true;
}

bool Store::CanLevelUpWithoutMarking(const Coin& coin) {
    return coin.Amount() >= Cost() && Level() < maxLevel && IsUnlockedWithoutMarking();
}

bool Store::IsUnlockedWithoutMarking() const {
    if (unlockFlagID.empty()) return true;
    const std::shared_ptr<Flag> flag = unlockFlag.Get();
    return flag && flag->Score() >= unlockFlagScore;
}

bool Store::IsUnlocked() {
    if (IsUnlockedWithoutMarking()) return true;
    SetIsNew(true);
    return false;
}

bool Store::IsNew() {
    Coin* coin = GameManager::FindCoin(coinType);
    return IsUnlocked() && PlayerData::GetFlagScore(id, ascensionType) == -1 && coin && coin->unlock;
}

void Store::SetIsNew(bool isNew) {
    if (isNew) {
        PlayerData::SetFlag(id, -1);
        return;
    }
    PlayerData::SetFlag(id, 0);
    RaiseLevel(0);
}

void Store::Load(std::int32_t, bool) {
    RaiseLevel(ToLevel(PlayerData::GetFlagScore(id, ascensionType), id));
    unlockFlag = FlagHandle(unlockFlagID);
    if (auto flag = unlockFlag.Get()) flag->AddCallBack({this, &Store::OnUnlockFlagUpdate});
}

void Store::OnUnlockFlagUpdate(const BigInteger& score) {
    if (score < unlockFlagScore) {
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
    PlayerData::SetFlag(id, 0);
}

void Store::Ascension(AscensionType ascension) {
    bool clears = ascensionType == AscensionType::Default ||
                  (ascensionType == AscensionType::Sun && ascension == AscensionType::Earth);
    if (clears) OnInitialize();
}

void Store::LevelRestore() {
    Flag* flag = PlayerData::GetFlag(id);
    if (!flag) return;
    flag->SetFlag(flag->EarthScore());
    std::lock_guard lock(mutex);
    level = ToLevel(flag->Score(), id);
}
