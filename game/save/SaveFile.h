#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "game/progress/Flag.h"
#include "game/save/PlayerData.h"

// The save file's text: the player data record as one JSON object on one line, then a line break; UTF-8, no
// byte order mark. Keys in this order: "storeSaveDatas", "coinDatas", "flags", "savedTime",
// "dailyRewardTime", "reviewRequestTime", "priceAdRemainingTime". Big integers are decimal strings, coin
// types their numbers, and the price boost the shortest decimal that reads back to the same float ("-1",
// "12.5").
//
// Reading is all or nothing: a text that is not a JSON object, a present key of the wrong JSON type, a level
// or coin type that is not a 32-bit integer, a coin amount that is not a decimal integer of 0 or more, a flag
// score ("scoreToString") that is not a decimal integer, or a score of a store's level flag beyond 32 bits
// makes the whole file unreadable, and the record stays as it was. Numbers are read from their text exactly.
// When a key that is read is given twice in one object, or a coin type or store id has two records, the first
// is kept and the repeat is noted in Warnings(); flags may repeat (the first one is the one found).
class SaveFile {
public:
    // The ids of the stores, whose flags hold their levels.
    using LevelFlagIds = std::unordered_set<std::string>;

    static std::string ToText(const PlayerData& data);

    // The fields the text carries; nullopt, with the reason in `error`, when it is unreadable. The scores of
    // the flags named in `levelFlags` that a store reads as its level (the value and the Earth and Sun
    // snapshots) must fit in 32 bits.
    static std::optional<SaveFile> Parse(std::string_view text, std::string& error,
                                         const LevelFlagIds& levelFlags = {});
    // Parse, then ApplyTo. Returns the reason when the text is unreadable.
    static std::optional<std::string> Apply(std::string_view text, PlayerData& data);

    // Every key the file carried replaces its field (a list as a whole, with new flags); absent keys leave
    // their fields as they were.
    void ApplyTo(PlayerData& data) &&;

    // A record with an empty or absent "savedTime", or without any of the three lists: a new game starts
    // from it. A "savedTime" that does not read as a date-time keeps the game (no absence can be counted).
    bool StartsNewGame() const;
    // None of "storeSaveDatas", "coinDatas" and "flags": nothing of a game, so it is a first start.
    bool HoldsNoLists() const;
    // What was repeated and dropped or could not be taken while reading, one line each: "\"coinDatas[3]\"
    // repeats coin type 2; the first is kept".
    const std::vector<std::string>& Warnings() const { return warnings; }

private:
    class Reader;  // fills the fields from the text, in SaveFileParse.cpp

    std::optional<std::vector<StoreSaveData>> storeSaveDatas;
    std::optional<std::vector<CoinSaveData>> coinDatas;
    std::optional<std::vector<std::shared_ptr<Flag>>> flags;
    std::optional<std::string> savedTime;
    std::optional<std::string> dailyRewardTime;
    std::optional<std::string> reviewRequestTime;
    std::optional<float> priceAdRemainingTime;
    std::vector<std::string> warnings;
};
