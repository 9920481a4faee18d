#include "game/save/PlayerData.h"

#include "engine/services/Log.h"
#include "game/core/GameContext.h"
#include "game/core/Registries.h"
#include "game/economy/Coin.h"
#include "game/economy/Store.h"
#include "game/progress/Absence.h"

using engine::BigInteger;

namespace {

std::optional<PlayerData::TimePoint> ParseMoment(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return engine::Clock::ParseLocalText(text);
}

// No moment becomes an empty text, which ParseMoment turns back into no moment.
std::string MomentText(std::optional<PlayerData::TimePoint> time) {
    return time ? engine::Clock::ToLocalText(*time) : std::string();
}

// The first record of the type wins; the pointer holds only until the vector changes.
const CoinSaveData* FindCoinData(const std::vector<CoinSaveData>& records, CoinType type) {
    for (const auto& record : records) {
        if (record.type == type) return &record;
    }
    return nullptr;
}

const StoreSaveData* FindStoreData(const std::vector<StoreSaveData>& records, const std::string& id) {
    for (const auto& record : records) {
        if (record.id == id) return &record;
    }
    return nullptr;
}

}  // namespace

std::optional<PlayerData::TimePoint> PlayerData::SavedTime() const {
    return ParseMoment(savedTime);
}
void PlayerData::SetSavedTime(std::optional<TimePoint> time) {
    savedTime = MomentText(time);
}
std::optional<PlayerData::TimePoint> PlayerData::DailyRewardTime() const {
    return ParseMoment(dailyRewardTime);
}
void PlayerData::SetDailyRewardTime(std::optional<TimePoint> time) {
    dailyRewardTime = MomentText(time);
}
std::optional<PlayerData::TimePoint> PlayerData::ReviewRequestTime() const {
    return ParseMoment(reviewRequestTime);
}
void PlayerData::SetReviewRequestTime(std::optional<TimePoint> time) {
    reviewRequestTime = MomentText(time);
}

void PlayerData::Initialize() {
    // Starts a new generation of the list, so a flag handle looks its flag up again on its next
    // Get.
    flags.Clear();
    coinDatas.clear();
    storeSaveDatas.clear();
    savedTime.clear();
    dailyRewardTime.clear();
}

// An absence counts from the moment focus went, so a save while away (a reload's, a purchase's) keeps that
// moment. A record without any moment would read back as a new game, so one is always written.
void PlayerData::OnSaving() {
    if (!Absence::Current().unfocused || savedTime.empty()) SetSavedTime(engine::Clock::Now());
    // Without a game scene (tools, tests) the records read last are kept as they are.
    const Registries& game = Registries::Current();
    if (!game.sceneRunning) return;
    coinDatas.clear();
    for (const Coin* coin : game.sceneCoins) {
        if (!coin) continue;
        coinDatas.push_back({coin->Type(), coin->Amount().ToString(), coin->unlock});
    }
    storeSaveDatas.clear();
    for (const Store* store : game.stores) {
        if (!store) continue;
        storeSaveDatas.push_back({store->def.id, store->Level(), store->unlock});
    }
}

// A saved time that cannot be read still marks a saved game: only its absence is lost, not the game.
void PlayerData::OnLoaded() {
    if (savedTime.empty()) Initialize();
    const Registries& game = Registries::Current();
    if (!game.sceneRunning) return;
    for (Coin* coin : game.sceneCoins) {
        if (!coin) continue;
        const CoinSaveData* saved = FindCoinData(coinDatas, coin->Type());
        if (saved) {
            coin->Load(saved->amount, saved->unlock);
        } else {
            coin->Load("0", false);
        }
    }
    for (Store* store : game.stores) {
        if (!store) continue;
        const StoreSaveData* saved = FindStoreData(storeSaveDatas, store->def.id);
        if (saved) {
            store->Load(saved->level, saved->unlock);
        } else {
            store->Load(0, false);
        }
    }
}

// Set on the main loop by the save manager; workers read it when they look flags up.
PlayerData& PlayerData::Current() {
    CurrentPlayerData& current = GameContext::Current().Get<CurrentPlayerData>();
    if (PlayerData* data = current.playerData.load(std::memory_order_acquire)) return *data;
    if (!current.reportedNoPlayerData.exchange(true)) engine::Log::Error("There is no current player data");
    return current.sparePlayerData;
}

void PlayerData::SetCurrent(PlayerData* playerData) {
    GameContext::Current().Get<CurrentPlayerData>().playerData.store(playerData, std::memory_order_release);
}

Flag* PlayerData::GetFlag(std::string_view id) {
    if (id.empty()) return nullptr;
    return &Current().flags.FindOrCreate(id);
}

Flag* PlayerData::SetFlag(std::string_view id, const BigInteger& value) {
    Flag* flag = GetFlag(id);
    if (flag) flag->SetFlag(value);
    return flag;
}

Flag* PlayerData::AddFlagScore(std::string_view id, const BigInteger& add) {
    Flag* flag = GetFlag(id);
    if (flag) flag->AddFlag(add);
    return flag;
}

BigInteger PlayerData::GetFlagScore(std::string_view id, AscensionType type) {
    Flag* flag = GetFlag(id);
    if (!flag) return BigInteger();
    // For the other types RestoreAscension runs before the score is read, so this call may change
    // the flag and not just look at it.
    if (type != AscensionType::Default) flag->RestoreAscension(type);
    return flag->Score();
}
