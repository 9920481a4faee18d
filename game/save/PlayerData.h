#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/BigInteger.h"
#include "engine/services/Clock.h"
#include "game/economy/CoinType.h"
#include "game/progress/AscensionType.h"
#include "game/save/FlagList.h"

struct StoreSaveData {
    std::string id;
    std::int32_t level = 0;
    bool unlock = false;
};

struct CoinSaveData {
    CoinType type = CoinType::Green;
    std::string amount;  // decimal text
    bool unlock = false;
};

// Everything that survives a restart, as one record; the save file is this record in JSON. Lives for the
// whole run of the program. Also the flag registry through which the game finds flags by id.
class PlayerData {
public:
    using TimePoint = engine::Clock::TimePoint;

    std::vector<StoreSaveData> storeSaveDatas;  // rebuilt at every save
    std::vector<CoinSaveData> coinDatas;        // rebuilt at every save
    FlagList flags;
    std::string savedTime;            // date-time text of the last save; empty: none
    std::string dailyRewardTime;      // when the daily reward was last taken
    std::string reviewRequestTime;    // when a store review was last asked for
    float priceAdRemainingTime = -1;  // seconds of ad price boost left; below 0: no boost

    // The moments as times: an empty or unreadable text gives nothing; setting nothing stores the empty text.
    std::optional<TimePoint> SavedTime() const;
    void SetSavedTime(std::optional<TimePoint> time);
    std::optional<TimePoint> DailyRewardTime() const;
    void SetDailyRewardTime(std::optional<TimePoint> time);
    std::optional<TimePoint> ReviewRequestTime() const;
    void SetReviewRequestTime(std::optional<TimePoint> time);

    // A new record: empty lists, no saved time and no daily reward time; the review moment and the price
    // boost stay as they are.
    void Initialize();
    // Before a save: records of every coin and store of the game manager, and the saved time set to now.
    void OnSaving();
    // After a read: every coin and store takes its saved state (a record whose saved time is empty starts
    // anew).
    void OnLoaded();

    // The record the flag registry acts on (the save manager's). With none set, the mistake is logged once
    // ("There is no current player data") and a spare record of the game context stands in.
    static PlayerData& Current();
    static void SetCurrent(PlayerData* playerData);
    // The flag registry, acting on the current player data. An empty id yields no flag (and 0); any other id
    // finds the first flag with it, creating one at the end of the list when there is none.
    static Flag* GetFlag(std::string_view id);
    static Flag* SetFlag(std::string_view id, const engine::BigInteger& value);
    static Flag* AddFlagScore(std::string_view id, const engine::BigInteger& add);
    // For a layer other than Default, first puts the flag's snapshot of that layer back as its value.
    static engine::BigInteger GetFlagScore(std::string_view id, AscensionType type);
};

// The player data the flag registry acts on: set by the save manager on the main loop, read by workers too.
// While there is none the flags go to the spare record, so the game survives the mistake.
struct CurrentPlayerData {
    std::atomic<PlayerData*> playerData{nullptr};
    PlayerData sparePlayerData;
    std::atomic<bool> reportedNoPlayerData{false};  // the mistake is logged once
};
