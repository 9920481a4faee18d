#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/CallbackList.h"
#include "engine/math/BigInteger.h"
#include "engine/tasks/Task.h"
#include "game/economy/CoinDef.h"
#include "game/economy/CoinLedger.h"
#include "game/economy/CoinType.h"
#include "game/progress/AscensionType.h"
#include "game/progress/FlagHandle.h"

// One currency: the player's balance, whether the currency is available, and the callback lists that
// displays, buttons and store rows follow. Every change of a balance goes through AddAmount or AddAmountTask,
// which never take it below zero and count every income in the flag "<type name>TotalAmount". Each applied
// addition, load and reset is also entered in the coin's ledger; ChangeAmount alone sets the balance behind
// it (tests and tools set balances that way, the game never). Made once per run from its catalogue
// definition, which it keeps; it lives for the whole run and outlives the game scene.
//
// The balance is guarded by a per-coin lock: additions run on worker threads, several at once.
class Coin {
public:
    const CoinDef& def;   // the designer fields; outlives the coin
    bool unlock = false;  // saved; starts as the definition's until the save is read

    FlagHandle unlockFlag;               // resolved at load; none for an empty id
    engine::BigInteger temporaryAmount;  // scratch balance for offline earnings, main loop only
    engine::CallbackList<const engine::BigInteger&> OnUpdateAmount;  // raised with the current balance
    engine::CallbackList<bool> OnUpdateUnlock;                       // raised with the unlock state

    explicit Coin(const CoinDef& def) : def(def), unlock(def.unlock) {}
    Coin(const Coin&) = delete;
    Coin& operator=(const Coin&) = delete;

    CoinType Type() const { return def.type; }
    bool Unlock() const { return unlock; }
    engine::BigInteger Amount() const;
    // The balance and the ledger read together, so that no addition falls between them.
    struct Books {
        engine::BigInteger amount;
        CoinLedger ledger;
    };
    Books ReadBooks() const;

    // Starts AddAmountTask and does not wait for it.
    void AddAmount(const engine::BigInteger& amount);
    // On a worker: refuses (false, nothing raised, ending on that worker) when the balance would go below
    // zero, else adds. Then on the main loop: a positive amount goes to the total flag, and OnUpdateAmount is
    // raised. True when applied.
    engine::Task<bool> AddAmountTask(engine::BigInteger amount);
    // The guarded addition at once on the calling thread; the flag and the notification follow at the main
    // loop's next update step as with AddAmountTask. Returns false, changing nothing, when refused.
    bool AddAmountNow(const engine::BigInteger& amount);

    // Takes the saved state: the balance as decimal text and the unlock state.
    void Load(std::string_view amount, bool active);
    void OnInitialize();
    void Ascension(AscensionType type);
    void OnUpdate();
    void ChangeAmount(const engine::BigInteger& amount);
    void ChangeUnlock(bool newUnlock);
    void OnLoaded() {}
    // Unlocks at a score of 1 or more (or with no unlock flag); never locks.
    void OnUpdateFlag(const engine::BigInteger& score);
    // Removes its handlers from the game manager's lists and from its unlock flag.
    void Detach();

    // The flag that totals this currency's income: "RedTotalAmount" and so on.
    std::string TotalAmountFlagID() const;

private:
    bool TryAdd(const engine::BigInteger& amount);
    engine::Task<> NotifyAdded(engine::BigInteger amount);
    void Notify(const engine::BigInteger& amount);
    void SetAmount(engine::BigInteger value);
    void EnterAmount(engine::BigInteger value);

    mutable std::mutex amountMutex;  // guards the amount and the ledger
    engine::BigInteger amount;
    CoinLedger ledger;
};
