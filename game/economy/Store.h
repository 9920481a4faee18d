#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/math/BigInteger.h"
#include "engine/tasks/Task.h"
#include "game/economy/StoreDef.h"
#include "game/progress/AscensionType.h"
#include "game/progress/FlagHandle.h"

class Coin;

// Anything bought in levels with one currency: crop stores, shops, modifier stores, automation switches. The
// level lives in the flag that bears the store's id (-1 there marks a store as new), which is how levels are
// saved and carried through prestige resets. Made once per run from its catalogue definition, which it keeps;
// it lives for the whole run, so it keeps its state across reloads of the game scene.
//
// The level and the price caches are guarded by a per-store lock: LevelUpToMax makes its first check on a
// worker.
class Store {
public:
    const StoreDef& def;                               // the designer fields; outlives the store
    engine::CallbackList<std::int64_t> OnLevelUpdate;  // raised with the level after it changes
    engine::CallbackList<bool> OnUnlockUpdate2;        // true when the unlock is reached; the state at start
    FlagHandle unlockFlag;                             // resolved at load
    // Kept and saved, starting as the definition's; the unlock state itself always comes from IsUnlocked.
    bool unlock = false;

    explicit Store(const StoreDef& def) : def(def), unlock(def.unlock), level(def.level) {}
    virtual ~Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // The level; a negative stored value reads as 0.
    std::int32_t Level() const;
    // The price of the next level, computed once per level change.
    engine::BigInteger Cost();
    bool IsAbleToLevelUp(bool levelUp);
    // Buys the next level: charges the cost at once, then raises the level, notifies and writes the level
    // flag.
    virtual void LevelUp();
    // Buys as many levels as the balance allows, one per frame, at most 1000; true when it bought any. The
    // store is taken for as long as it runs: a second run, or a row's purchase, is refused meanwhile.
    engine::Task<bool> LevelUpToMax();
    // The levels a purchase of `wanted` levels gets: no more than the maximum leaves, none below 0.
    std::int32_t LevelsWithin(std::int32_t wanted) const;
    // The sum of each of the next `levels` levels' own cost, 0 for none. At most 1000 levels.
    engine::BigInteger PriceOf(std::int32_t levels);
    // The levels `amount` pays for one after the other, up to the first it cannot, at most 1000 and no more
    // than the maximum leaves.
    std::int32_t AffordableLevels(const engine::BigInteger& amount);
    // Buys `levels` levels (at most 1000) in one transaction: the checks of a single level, then one charge
    // of their summed price, then the level raised by all of them and announced once. False, buying nothing,
    // when any check fails or the charge is refused.
    bool LevelUpBy(std::int32_t levels);
    // Whether a LevelUpToMax is buying this store now. Main loop only.
    bool IsBeingBought() const { return beingBought; }
    // True without an unlock flag or once its score reaches unlockFlagScore; else marks the store new.
    bool IsUnlocked();
    // The same test without the mark: it writes nothing, so a worker may make it.
    bool IsUnlockedWithoutMarking() const;
    bool IsNew();
    void SetIsNew(bool isNew);

    // Takes the level from the level flag (the saved values passed in are not used).
    void Load(std::int32_t savedLevel, bool savedUnlock);
    virtual void OnLoaded();
    void SetLevel(std::int32_t newLevel);
    void OnInitialize();
    void Ascension(AscensionType type);
    // The level flag's Earth snapshot back as its value and as the level.
    void LevelRestore();
    void OnUnlockUpdate(bool value) { unlock = value; }

private:
    class LevelPurchase;

    bool CanLevelUpWithoutMarking(const Coin& coin);
    bool CanBuyNextLevel(const Coin& coin);
    bool ChargeNextLevel(Coin& coin);
    void OnUnlockFlagUpdate(const engine::BigInteger& score);
    void WriteLevelFlag();
    void RaiseLevel(std::int32_t newLevel);
    bool ChargeLevels(Coin& coin, std::int32_t levels);
    void ExtendRunningPrices(std::size_t count);

    bool beingBought = false;  // a LevelUpToMax runs on it; main loop only
    mutable std::mutex mutex;  // guards level and cost
    std::int32_t level;
    std::optional<engine::BigInteger> cost;
    // Entry i: the price of the next i + 1 levels, grown on demand; emptied with the cost cache.
    std::vector<engine::BigInteger> runningPrices;
};
