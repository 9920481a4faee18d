#include "game/economy/Coin.h"

#include <string>

#include "engine/tasks/Waits.h"
#include "game/core/GameEvents.h"
#include "game/progress/Flag.h"
#include "game/save/PlayerData.h"

using engine::BigInteger;

namespace {
const BigInteger startingRedCoins = 1000;
}

BigInteger Coin::Amount() const {
    std::lock_guard lock(amountMutex);
    return amount;
}

Coin::Books Coin::ReadBooks() const {
    std::lock_guard lock(amountMutex);
    return {amount, ledger};
}

void Coin::SetAmount(BigInteger value) {
    std::lock_guard lock(amountMutex);
    amount = std::move(value);
}

// A load and a reset set the balance as entries of the ledger.
void Coin::EnterAmount(BigInteger value) {
    std::lock_guard lock(amountMutex);
    ledger.Set(amount, value);
    amount = std::move(value);
}

// The check and the addition are one step under the coin's lock, so concurrent additions are never lost.
bool Coin::TryAdd(const BigInteger& added) {
    std::lock_guard lock(amountMutex);
    BigInteger sum = amount + added;
    if (sum.Sign() < 0) return false;
    amount = std::move(sum);
    ledger.Applied(added);
    return true;
}

void Coin::AddAmount(const BigInteger& added) {
    AddAmountTask(added).Forget();
}

// An applied addition ends on the main loop, where its flag and notification belong, so its awaiter goes on
// there; a refused one ends on the worker at once, and so does its awaiter.
engine::Task<bool> Coin::AddAmountTask(BigInteger added) {
    co_await engine::SwitchToWorker();
    if (!TryAdd(added)) co_return false;
    co_await engine::SwitchToMainLoop();
    Notify(added);
    co_return true;
}

bool Coin::AddAmountNow(const BigInteger& added) {
    if (!TryAdd(added)) return false;
    NotifyAdded(added).Forget();
    return true;
}

// Flags and callback lists belong to the main loop.
engine::Task<> Coin::NotifyAdded(BigInteger added) {
    co_await engine::SwitchToMainLoop();
    Notify(added);
}

void Coin::Notify(const BigInteger& added) {
    if (added.Sign() > 0) PlayerData::AddFlagScore(TotalAmountFlagID(), added);
    OnUpdateAmount.Invoke(Amount());
}

std::string Coin::TotalAmountFlagID() const {
    return std::string(CoinTypeName(def.type)) + "TotalAmount";
}

void Coin::Load(std::string_view savedAmount, bool active) {
    EnterAmount(BigInteger::Parse(savedAmount).value_or(BigInteger()));
    unlock = active;
    unlockFlag = FlagHandle(def.unlockFlagID);
    if (auto flag = unlockFlag.Get()) flag->AddCallBack({this, &Coin::OnUpdateFlag});
    OnUpdateFlag(PlayerData::GetFlagScore(def.unlockFlagID, AscensionType::Default));
    OnUpdateAmount.Invoke(Amount());
    GameEvents::Current().loaded.Add({this, &Coin::OnLoaded});
    GameEvents::Current().onInitialize.Add({this, &Coin::OnInitialize});
    GameEvents::Current().uiUpdate.Add({this, &Coin::OnUpdate});
}

void Coin::OnUpdateFlag(const BigInteger& score) {
    if (unlock) return;
    if (score < 1 && !def.unlockFlagID.empty()) return;
    unlock = true;
    OnUpdateUnlock.Invoke(true);
}

void Coin::OnInitialize() {
    if (def.type == CoinType::Sun) {
        BigInteger kept = PlayerData::GetFlagScore("SunCoinTakeOver", AscensionType::Default);
        EnterAmount(Amount() * kept / 100);
    } else {
        EnterAmount(BigInteger());
    }
    if (def.type == CoinType::Red) TryAdd(startingRedCoins);
    Flag* sunUnlocker = PlayerData::GetFlag("SunCoinUnlocker");
    bool keepsUnlock = def.type == CoinType::Sun && sunUnlocker && sunUnlocker->AchievedScore() > 0;
    if (!keepsUnlock) unlock = false;
    OnUpdate();
}

// The Sun coin belongs to the Sun layer whatever its designer layer says.
void Coin::Ascension(AscensionType ascension) {
    AscensionType layer = def.type == CoinType::Sun ? AscensionType::Sun : def.ascensionType;
    bool clears =
        layer == AscensionType::Default || (layer == AscensionType::Sun && ascension == AscensionType::Earth);
    if (clears) OnInitialize();
}

void Coin::OnUpdate() {
    OnUpdateUnlock.Invoke(unlock);
    OnUpdateAmount.Invoke(Amount());
}

void Coin::ChangeAmount(const BigInteger& newAmount) {
    SetAmount(newAmount);
    OnUpdateAmount.Invoke(newAmount);
}

void Coin::ChangeUnlock(bool newUnlock) {
    if (newUnlock == unlock) return;
    unlock = newUnlock;
    OnUpdateUnlock.Invoke(newUnlock);
}

void Coin::Detach() {
    GameEvents::Current().loaded.Remove({this, &Coin::OnLoaded});
    GameEvents::Current().onInitialize.Remove({this, &Coin::OnInitialize});
    GameEvents::Current().uiUpdate.Remove({this, &Coin::OnUpdate});
    if (auto flag = unlockFlag.Get()) flag->RemoveCallBack({this, &Coin::OnUpdateFlag});
}
