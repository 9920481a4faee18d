/*
 * Turns the player data record into save text and moves a parsed text's fields back into a record.
 * The helpers stream into one buffer, each adding a key and its value to the object that ToText
 * opens, so the order of calls is the order in the file. Apply joins Parse and ApplyTo so that an
 * unreadable text never reaches the record.
 */
#include "game/save/SaveFile.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "game/save/SaveNumbers.h"

using rapidjson::SizeType;

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// The length goes along with the pointer, since a string_view need not end in a zero character.
void WriteKey(Writer& writer, std::string_view key) {
    writer.Key(key.data(), static_cast<SizeType>(key.size()));
}

void WriteText(Writer& writer, std::string_view key, std::string_view text) {
    WriteKey(writer, key);
    writer.String(text.data(), static_cast<SizeType>(text.size()));
}

void WriteFloat(Writer& writer, std::string_view key, float number) {
    // JSON has no infinities or NaN; such a boost is as good as none.
    if (!std::isfinite(number)) number = -1;
    // RawValue puts the text in unquoted, as it stands; Writer::Double would widen the float first
    // and spell 0.1f as 0.10000000149011612.
    const std::string text = save_numbers::FloatToText(number);
    WriteKey(writer, key);
    writer.RawValue(text.data(), text.size(), rapidjson::kNumberType);
}

void WriteStores(Writer& writer, const std::vector<StoreSaveData>& stores) {
    WriteKey(writer, "storeSaveDatas");
    writer.StartArray();
    for (const StoreSaveData& store : stores) {
        writer.StartObject();
        WriteText(writer, "id", store.id);
        WriteKey(writer, "level");
        writer.Int(store.level);
        WriteKey(writer, "unlock");
        writer.Bool(store.unlock);
        writer.EndObject();
    }
    writer.EndArray();
}

void WriteCoins(Writer& writer, const std::vector<CoinSaveData>& coins) {
    WriteKey(writer, "coinDatas");
    writer.StartArray();
    for (const CoinSaveData& coin : coins) {
        writer.StartObject();
        WriteKey(writer, "type");
        // Saved as the enum's number, so renumbering CoinType would change the coins of existing
        // saves.
        writer.Int(static_cast<std::int32_t>(coin.type));
        WriteText(writer, "amount", coin.amount);
        WriteKey(writer, "unlock");
        writer.Bool(coin.unlock);
        writer.EndObject();
    }
    writer.EndArray();
}

// Flags go out in list order, which matters when two share an id: lookups find the first.
void WriteFlags(Writer& writer, const FlagList& flags) {
    WriteKey(writer, "flags");
    writer.StartArray();
    const std::size_t count = flags.size();
    for (std::size_t i = 0; i < count; ++i) {
        flags.at(i).ReadSaved([&writer](const Flag::SavedTexts& flag) {
            writer.StartObject();
            WriteText(writer, "id", flag.id);
            WriteText(writer, "scoreToString", flag.scoreToString);
            WriteText(writer, "earthScore", flag.earthScore);
            WriteText(writer, "achievedScore", flag.achievedScore);
            WriteText(writer, "sunScore", flag.sunScore);
            writer.EndObject();
        });
    }
    writer.EndArray();
}

// Enough for a typical record, so the buffer seldom grows while writing.
std::size_t EstimatedSize(const PlayerData& data) {
    // 10 flags, 5 stores and 3 coins give 256 + 1280 + 320 + 192 = 2048 bytes; a longer text makes
    // the buffer grow.
    return 256 + 128 * data.flags.size() + 64 * data.storeSaveDatas.size() + 64 * data.coinDatas.size();
}

}  // namespace

std::string SaveFile::ToText(const PlayerData& data) {
    rapidjson::StringBuffer buffer(nullptr, EstimatedSize(data));
    Writer writer(buffer);
    writer.StartObject();
    WriteStores(writer, data.storeSaveDatas);
    WriteCoins(writer, data.coinDatas);
    WriteFlags(writer, data.flags);
    WriteText(writer, "savedTime", data.savedTime);
    WriteText(writer, "dailyRewardTime", data.dailyRewardTime);
    WriteText(writer, "reviewRequestTime", data.reviewRequestTime);
    WriteFloat(writer, "priceAdRemainingTime", data.priceAdRemainingTime);
    writer.EndObject();
    // The line break bypasses the writer, as it lies outside the JSON value; GetSize below counts
    // it.
    buffer.Put('\n');
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::optional<std::string> SaveFile::Apply(std::string_view text, PlayerData& data) {
    std::string error;
    std::optional<SaveFile> file = Parse(text, error);
    if (!file) return error;
    std::move(*file).ApplyTo(data);
    return std::nullopt;
}

// An empty optional means an absent key, unlike an empty value: "coinDatas": [] clears the list,
// while no "coinDatas" leaves it. The fields are moved out, so a SaveFile can be applied just
// once.
void SaveFile::ApplyTo(PlayerData& data) && {
    if (storeSaveDatas) data.storeSaveDatas = std::move(*storeSaveDatas);
    if (coinDatas) data.coinDatas = std::move(*coinDatas);
    if (flags) data.flags.Replace(std::move(*flags));
    if (savedTime) data.savedTime = std::move(*savedTime);
    if (dailyRewardTime) data.dailyRewardTime = std::move(*dailyRewardTime);
    if (reviewRequestTime) data.reviewRequestTime = std::move(*reviewRequestTime);
    if (priceAdRemainingTime) data.priceAdRemainingTime = *priceAdRemainingTime;
}
