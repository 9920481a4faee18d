#include "game/save/SaveFile.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

// Reading a save file's text: every value is checked for its JSON type before anything is taken.

using rapidjson::SizeType;
using rapidjson::Value;

namespace {

// Full precision, so the price boost reads back as the exact float that was written.
constexpr unsigned kParseFlags = rapidjson::kParseFullPrecisionFlag;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Where a value sits in the document, spelled out only for the error message.
struct Place {
    std::string_view list;  // empty for a top-level key
    SizeType index = 0;
    std::string_view key;

    std::string Text() const {
        if (list.empty()) return std::string(key);
        return fmt::format("{}[{}].{}", list, index, key);
    }
};

std::string_view TextOf(const Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

bool Fail(const Place& place, std::string_view problem, std::string& error) {
    error = fmt::format("\"{}\" {}", place.Text(), problem);
    return false;
}

bool ReadText(const Value& value, const Place& place, std::string& into, std::string& error) {
    if (!value.IsString()) return Fail(place, "is not a string", error);
    into.assign(value.GetString(), value.GetStringLength());
    return true;
}

bool ReadBool(const Value& value, const Place& place, bool& into, std::string& error) {
    if (!value.IsBool()) return Fail(place, "is not true or false", error);
    into = value.GetBool();
    return true;
}

bool ReadInt(const Value& value, const Place& place, std::int32_t& into, std::string& error) {
    if (!value.IsInt()) return Fail(place, "is not a 32-bit integer", error);
    into = value.GetInt();
    return true;
}

bool ReadFloat(const Value& value, const Place& place, float& into, std::string& error) {
    if (!value.IsNumber()) return Fail(place, "is not a number", error);
    // Beyond the float range the boost is as long as a float can say (the shortest text of the largest float
    // itself reads as a double just above it).
    constexpr double largest = std::numeric_limits<float>::max();
    into = static_cast<float>(std::clamp(value.GetDouble(), -largest, largest));
    return true;
}

bool ReadAmount(const Value& value, const Place& place, std::string& into, std::string& error) {
    if (!ReadText(value, place, into, error)) return false;
    if (!engine::BigInteger::Parse(into)) return Fail(place, "is not a decimal integer", error);
    return true;
}

// A list of records, each an object whose known keys `readField` takes; unknown keys are skipped.
template <typename Record, typename Fresh, typename ReadField>
bool ReadList(const Value& value, std::string_view list, std::vector<Record>& into, Fresh fresh,
              ReadField readField, std::string& error) {
    if (!value.IsArray()) return Fail(Place{"", 0, list}, "is not an array", error);
    into.reserve(value.Size());
    for (SizeType i = 0; i < value.Size(); ++i) {
        const Value& item = value[i];
        if (!item.IsObject()) return Fail(Place{list, i, ""}, "is not an object", error);
        Record& record = into.emplace_back(fresh());
        for (const auto& member : item.GetObject()) {
            const Place place{list, i, TextOf(member.name)};
            if (!readField(member.value, place, record)) return false;
        }
    }
    return true;
}

bool ReadStores(const Value& value, std::vector<StoreSaveData>& into, std::string& error) {
    const auto field = [&error](const Value& v, const Place& place, StoreSaveData& store) {
        if (place.key == "id") return ReadText(v, place, store.id, error);
        if (place.key == "level") return ReadInt(v, place, store.level, error);
        if (place.key == "unlock") return ReadBool(v, place, store.unlock, error);
        return true;
    };
    const auto fresh = [] { return StoreSaveData{}; };
    return ReadList(value, "storeSaveDatas", into, fresh, field, error);
}

bool ReadCoins(const Value& value, std::vector<CoinSaveData>& into, std::string& error) {
    const auto field = [&error](const Value& v, const Place& place, CoinSaveData& coin) {
        if (place.key == "type") {
            std::int32_t type = 0;
            if (!ReadInt(v, place, type, error)) return false;
            // Unknown numbers are kept; no coin matches them at load.
            coin.type = static_cast<CoinType>(type);
            return true;
        }
        if (place.key == "amount") return ReadAmount(v, place, coin.amount, error);
        if (place.key == "unlock") return ReadBool(v, place, coin.unlock, error);
        return true;
    };
    // A record without an amount holds none of the currency.
    const auto fresh = [] {
        CoinSaveData coin;
        coin.amount = "0";
        return coin;
    };
    return ReadList(value, "coinDatas", into, fresh, field, error);
}

bool ReadFlags(const Value& value, std::vector<std::shared_ptr<Flag>>& into, std::string& error) {
    const auto field = [&error](const Value& v, const Place& place, std::shared_ptr<Flag>& flag) {
        if (place.key == "id") return ReadText(v, place, flag->id, error);
        if (place.key == "scoreToString") return ReadText(v, place, flag->scoreToString, error);
        if (place.key == "earthScore") return ReadText(v, place, flag->earthScore, error);
        if (place.key == "achievedScore") return ReadText(v, place, flag->achievedScore, error);
        if (place.key == "sunScore") return ReadText(v, place, flag->sunScore, error);
        return true;
    };
    const auto fresh = [] { return std::make_shared<Flag>(); };
    return ReadList(value, "flags", into, fresh, field, error);
}

}  // namespace

std::optional<SaveFile> SaveFile::Parse(std::string_view text, std::string& error) {
    // Our own files carry no byte order mark, but an editor may have added one.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    rapidjson::Document document;
    document.Parse<kParseFlags>(text.data(), text.size());
    if (document.HasParseError()) {
        error = fmt::format("not JSON: {} (at byte {})",
                            rapidjson::GetParseError_En(document.GetParseError()), document.GetErrorOffset());
        return std::nullopt;
    }
    if (!document.IsObject()) {
        error = "the top level is not an object";
        return std::nullopt;
    }
    SaveFile file;
    for (const auto& member : std::as_const(document).GetObject()) {
        if (!file.ReadKey(TextOf(member.name), member.value, error)) return std::nullopt;
    }
    return file;
}

bool SaveFile::ReadKey(std::string_view key, const Value& value, std::string& error) {
    const Place place{"", 0, key};
    if (key == "storeSaveDatas") return ReadStores(value, storeSaveDatas.emplace(), error);
    if (key == "coinDatas") return ReadCoins(value, coinDatas.emplace(), error);
    if (key == "flags") return ReadFlags(value, flags.emplace(), error);
    if (key == "savedTime") return ReadText(value, place, savedTime.emplace(), error);
    if (key == "dailyRewardTime") return ReadText(value, place, dailyRewardTime.emplace(), error);
    if (key == "reviewRequestTime") return ReadText(value, place, reviewRequestTime.emplace(), error);
    if (key == "priceAdRemainingTime") return ReadFloat(value, place, priceAdRemainingTime.emplace(), error);
    return true;
}
