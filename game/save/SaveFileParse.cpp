#include "game/save/SaveFile.h"

#include <fmt/format.h>
#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <span>
#include <unordered_set>
#include <utility>

#include "engine/services/Clock.h"
#include "engine/services/LogExcerpt.h"
#include "game/save/SaveNumbers.h"

// Reading a save file's text. RapidJSON's event reader hands over the document one token at a time; it runs
// iteratively, so no nesting can exhaust the stack, and passes numbers on as their text, which is converted
// here exactly (its own full-precision conversion misreads zeros with an exponent). The reader below takes
// what it knows, checking each value's JSON type as it comes, and skips every other value whole.

using rapidjson::SizeType;

namespace {

constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The keys that the reader takes at each level. A key's place here is its bit in the mask of keys seen, so
// that a repeat is found without keeping names; keys of no use are skipped whether repeated or not.
constexpr std::string_view kTopKeys[] = {"storeSaveDatas",      "coinDatas",       "flags",
                                         "savedTime",           "dailyRewardTime", "reviewRequestTime",
                                         "priceAdRemainingTime"};
constexpr std::string_view kStoreKeys[] = {"id", "level", "unlock"};
constexpr std::string_view kCoinKeys[] = {"type", "amount", "unlock"};
constexpr std::string_view kFlagKeys[] = {"id", "scoreToString", "earthScore", "achievedScore", "sunScore"};

// The bit of `key` among `keys`, or 0 for a key of no use.
unsigned KeyBit(std::span<const std::string_view> keys, std::string_view key) {
    const auto found = std::find(keys.begin(), keys.end(), key);
    return found == keys.end() ? 0 : 1u << (found - keys.begin());
}

// One value as the reader meets it: a scalar with its text, or the start of an object or an array.
struct Token {
    enum class Kind { Null, Bool, Number, String, Object, Array };
    Kind kind;
    std::string_view text = {};  // a string's characters, a number's digits
    bool boolean = false;
};

// Where a value sits in the document, spelled out only for messages.
struct Place {
    std::string_view list;  // empty for a top-level key
    std::size_t index = 0;
    std::string_view key;  // empty for a record itself

    std::string Text() const {
        if (list.empty()) return std::string(key);
        if (key.empty()) return fmt::format("{}[{}]", list, index);
        return fmt::format("{}[{}].{}", list, index, key);
    }
};

bool Fail(const Place& place, std::string_view problem, std::string& error) {
    error = fmt::format("\"{}\" {}", place.Text(), problem);
    return false;
}

bool ReadText(const Token& token, const Place& place, std::string& into, std::string& error) {
    if (token.kind != Token::Kind::String) return Fail(place, "is not a string", error);
    into.assign(token.text);
    return true;
}

bool ReadBool(const Token& token, const Place& place, bool& into, std::string& error) {
    if (token.kind != Token::Kind::Bool) return Fail(place, "is not true or false", error);
    into = token.boolean;
    return true;
}

bool ReadInt(const Token& token, const Place& place, std::int32_t& into, std::string& error) {
    const auto number =
        token.kind == Token::Kind::Number ? save_numbers::Int32FromText(token.text) : std::nullopt;
    if (!number) return Fail(place, "is not a 32-bit integer", error);
    into = *number;
    return true;
}

bool ReadFloat(const Token& token, const Place& place, float& into, std::string& error) {
    const auto number =
        token.kind == Token::Kind::Number ? save_numbers::FloatFromText(token.text) : std::nullopt;
    if (!number) return Fail(place, "is not a number", error);
    into = *number;
    return true;
}

// The game never writes a negative balance, and a coin holding one could never gain again.
bool ReadAmount(const Token& token, const Place& place, std::string& into, std::string& error) {
    if (!ReadText(token, place, into, error)) return false;
    const auto amount = engine::BigInteger::Parse(into);
    if (!amount) return Fail(place, "is not a decimal integer", error);
    if (amount->Sign() < 0) return Fail(place, "is negative", error);
    return true;
}

bool FailFlag(const Place& place, const Flag& flag, std::string_view problem, std::string_view text,
              std::string& error) {
    error = fmt::format("\"{}\" of the flag \"{}\" {} (\"{}\")", place.Text(), engine::LogExcerpt(flag.id),
                        problem, engine::LogExcerpt(text));
    return false;
}

// Every reader takes a flag's value as a number, and one that read as 0 emptied the store it levels (and the
// next save carried the loss into the backup). Its snapshots are repaired where they are restored.
bool CheckScore(const Place& place, const Flag& flag, std::string& error) {
    if (engine::BigInteger::Parse(flag.scoreToString)) return true;
    return FailFlag({place.list, place.index, "scoreToString"}, flag, "is not a decimal integer",
                    flag.scoreToString, error);
}

// A store reads its level from the value, and from the Earth or Sun snapshot after an ascension; play never
// puts more than a 32-bit level there.
bool CheckLevel(const Place& place, const Flag& flag, std::string& error) {
    const std::pair<std::string_view, const std::string*> levels[] = {{"scoreToString", &flag.scoreToString},
                                                                      {"earthScore", &flag.earthScore},
                                                                      {"sunScore", &flag.sunScore}};
    for (const auto& [field, text] : levels) {
        if (save_numbers::Int32FromText(*text) || !engine::BigInteger::Parse(*text)) continue;
        return FailFlag({place.list, place.index, field}, flag, "is a store's level beyond 32 bits", *text,
                        error);
    }
    return true;
}

}  // namespace

// Receives RapidJSON's events. The document is a top-level object; the values of its three list keys are
// arrays of records, whose fields are scalars. A false answer stops the reading, with the reason in `error`.
class SaveFile::Reader : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Reader> {
public:
    Reader(SaveFile& file, const LevelFlagIds& levelFlags) : file(file), levelFlags(levelFlags) {}

    std::string error;

    bool Null() { return Take({Token::Kind::Null}); }
    bool Bool(bool value) { return Take({Token::Kind::Bool, {}, value}); }
    bool RawNumber(const char* text, SizeType length, bool) {
        return Take({Token::Kind::Number, {text, length}});
    }
    bool String(const char* text, SizeType length, bool) {
        return Take({Token::Kind::String, {text, length}});
    }
    bool StartObject() { return Open(Token::Kind::Object); }
    bool StartArray() { return Open(Token::Kind::Array); }
    bool Key(const char* text, SizeType length, bool);
    bool EndObject(SizeType);
    bool EndArray(SizeType);

private:
    enum class Level { Document, Top, List, Record };  // where the next value belongs
    enum class List { Stores, Coins, Flags };

    bool Open(Token::Kind kind);
    bool Take(const Token& token);
    bool TakeTopLevel(const Token& token);
    bool TakeField(const Token& token);
    bool ReadSavedTime(const Token& token, const Place& place);
    bool EnterList();
    void StartRecord();
    bool EndRecord();
    bool CheckFlag();

    unsigned KnownKeyBit() const;
    std::string_view ListName() const;
    Place Here() const;
    void Warn(const Place& place, std::string_view what);

    SaveFile& file;
    const LevelFlagIds& levelFlags;
    Level level = Level::Document;
    List list = List::Stores;
    std::size_t index = 0;     // of the record being read
    std::string key;           // whose value comes next, at the top level or in a record
    bool keyRepeated = false;  // that value is skipped: its key came before in the same object
    int skippedDepth = 0;      // above 0 inside a value that is skipped whole
    unsigned topKeysSeen = 0;
    unsigned recordKeysSeen = 0;  // of the record being read
    std::set<CoinType> coinTypes;
    std::unordered_set<std::string> storeIds;
};

bool SaveFile::Reader::Key(const char* text, SizeType length, bool) {
    if (skippedDepth > 0) return true;
    key.assign(text, length);
    unsigned& seen = level == Level::Top ? topKeysSeen : recordKeysSeen;
    const unsigned bit = KnownKeyBit();
    keyRepeated = (seen & bit) != 0;
    seen |= bit;
    if (keyRepeated) Warn(Here(), "is given more than once");
    return true;
}

bool SaveFile::Reader::Open(Token::Kind kind) {
    if (skippedDepth > 0) {
        ++skippedDepth;
        return true;
    }
    if (level == Level::Document && kind == Token::Kind::Object) {
        level = Level::Top;
        return true;
    }
    if (level == Level::Top && kind == Token::Kind::Array && !keyRepeated && EnterList()) return true;
    if (level == Level::List && kind == Token::Kind::Object) {
        StartRecord();
        return true;
    }
    // Any other object or array is a value of the wrong type, which stops the reading, or one to skip.
    if (!Take({kind})) return false;
    skippedDepth = 1;
    return true;
}

bool SaveFile::Reader::EndObject(SizeType) {
    if (skippedDepth > 0) {
        --skippedDepth;
        return true;
    }
    if (level == Level::Record) return EndRecord();
    level = Level::Document;
    return true;
}

bool SaveFile::Reader::EndArray(SizeType) {
    if (skippedDepth > 0) {
        --skippedDepth;
        return true;
    }
    level = Level::Top;  // the only array read is a list
    return true;
}

bool SaveFile::Reader::Take(const Token& token) {
    if (skippedDepth > 0) return true;
    if (std::exchange(keyRepeated, false)) return true;
    switch (level) {
        case Level::Document:
            error = "the top level is not an object";
            return false;
        case Level::Top:
            return TakeTopLevel(token);
        case Level::List:
            return Fail(Place{ListName(), index, ""}, "is not an object", error);
        case Level::Record:
            return TakeField(token);
    }
    return true;
}

bool SaveFile::Reader::TakeTopLevel(const Token& token) {
    const Place place = Here();
    if (key == "storeSaveDatas" || key == "coinDatas" || key == "flags")
        return Fail(place, "is not an array", error);
    if (key == "savedTime") return ReadSavedTime(token, place);
    if (key == "dailyRewardTime") return ReadText(token, place, file.dailyRewardTime.emplace(), error);
    if (key == "reviewRequestTime") return ReadText(token, place, file.reviewRequestTime.emplace(), error);
    if (key == "priceAdRemainingTime")
        return ReadFloat(token, place, file.priceAdRemainingTime.emplace(), error);
    return true;
}

// A saved time that is not a date-time keeps the game: only the absence cannot be counted.
bool SaveFile::Reader::ReadSavedTime(const Token& token, const Place& place) {
    std::string& text = file.savedTime.emplace();
    if (!ReadText(token, place, text, error)) return false;
    if (text.empty() || engine::Clock::ParseLocalText(text)) return true;
    file.warnings.push_back(fmt::format(
        "\"{}\" is not a date-time (\"{}\"): the game goes on from this save, and no absence is paid",
        place.Text(), engine::LogExcerpt(text)));
    return true;
}

bool SaveFile::Reader::TakeField(const Token& token) {
    const Place place = Here();
    switch (list) {
        case List::Stores: {
            StoreSaveData& store = file.storeSaveDatas->back();
            if (key == "id") return ReadText(token, place, store.id, error);
            if (key == "level") return ReadInt(token, place, store.level, error);
            if (key == "unlock") return ReadBool(token, place, store.unlock, error);
            return true;
        }
        case List::Coins: {
            CoinSaveData& coin = file.coinDatas->back();
            if (key == "type") {
                std::int32_t type = 0;
                if (!ReadInt(token, place, type, error)) return false;
                // Unknown numbers are kept; no coin matches them at load.
                coin.type = static_cast<CoinType>(type);
                return true;
            }
            if (key == "amount") return ReadAmount(token, place, coin.amount, error);
            if (key == "unlock") return ReadBool(token, place, coin.unlock, error);
            return true;
        }
        case List::Flags: {
            Flag& flag = *file.flags->back();
            if (key == "id") return ReadText(token, place, flag.id, error);
            if (key == "scoreToString") return ReadText(token, place, flag.scoreToString, error);
            if (key == "earthScore") return ReadText(token, place, flag.earthScore, error);
            if (key == "achievedScore") return ReadText(token, place, flag.achievedScore, error);
            if (key == "sunScore") return ReadText(token, place, flag.sunScore, error);
            return true;
        }
    }
    return true;
}

// A list replaces the one before as a whole, so each starts empty.
bool SaveFile::Reader::EnterList() {
    if (key == "storeSaveDatas") {
        list = List::Stores;
        file.storeSaveDatas.emplace();
    } else if (key == "coinDatas") {
        list = List::Coins;
        file.coinDatas.emplace();
    } else if (key == "flags") {
        list = List::Flags;
        file.flags.emplace();
    } else {
        return false;
    }
    level = Level::List;
    index = 0;
    return true;
}

void SaveFile::Reader::StartRecord() {
    level = Level::Record;
    recordKeysSeen = 0;
    switch (list) {
        case List::Stores:
            file.storeSaveDatas->emplace_back();
            return;
        case List::Coins:
            // A record without an amount holds none of the currency.
            file.coinDatas->push_back({CoinType::Green, "0", false});
            return;
        case List::Flags:
            // A record without a value holds 0, as a new flag does.
            file.flags->push_back(std::make_shared<Flag>());
            file.flags->back()->scoreToString = "0";
            return;
    }
}

// A coin type or store id seen before keeps its first record. Flags keep every record: lookups find the
// first.
bool SaveFile::Reader::EndRecord() {
    if (list == List::Flags && !CheckFlag()) return false;
    const Place place{ListName(), index, ""};
    level = Level::List;
    ++index;
    if (list == List::Stores && !storeIds.insert(file.storeSaveDatas->back().id).second) {
        Warn(place, fmt::format("repeats store \"{}\"", file.storeSaveDatas->back().id));
        file.storeSaveDatas->pop_back();
    }
    if (list == List::Coins && !coinTypes.insert(file.coinDatas->back().type).second) {
        Warn(place,
             fmt::format("repeats coin type {}", static_cast<std::int32_t>(file.coinDatas->back().type)));
        file.coinDatas->pop_back();
    }
    return true;
}

// At the record's end, when its id is known whatever the order of its fields.
bool SaveFile::Reader::CheckFlag() {
    const Place place{ListName(), index, ""};
    const Flag& flag = *file.flags->back();
    if (!CheckScore(place, flag, error)) return false;
    return !levelFlags.contains(flag.id) || CheckLevel(place, flag, error);
}

unsigned SaveFile::Reader::KnownKeyBit() const {
    if (level == Level::Top) return KeyBit(kTopKeys, key);
    switch (list) {
        case List::Stores:
            return KeyBit(kStoreKeys, key);
        case List::Coins:
            return KeyBit(kCoinKeys, key);
        case List::Flags:
            return KeyBit(kFlagKeys, key);
    }
    return 0;
}

std::string_view SaveFile::Reader::ListName() const {
    switch (list) {
        case List::Stores:
            return "storeSaveDatas";
        case List::Coins:
            return "coinDatas";
        case List::Flags:
            return "flags";
    }
    return "";
}

Place SaveFile::Reader::Here() const {
    if (level == Level::Top) return Place{"", 0, key};
    return Place{ListName(), index, key};
}

void SaveFile::Reader::Warn(const Place& place, std::string_view what) {
    file.warnings.push_back(fmt::format("\"{}\" {}; the first is kept", place.Text(), what));
}

std::optional<SaveFile> SaveFile::Parse(std::string_view text, std::string& error,
                                        const LevelFlagIds& levelFlags) {
    // Our own files carry no byte order mark, but an editor may have added one.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    rapidjson::ParseErrorCode code = rapidjson::kParseErrorNone;
    const auto read = [&error, &code, &levelFlags](std::string_view json) -> std::optional<SaveFile> {
        SaveFile file;
        Reader reader(file, levelFlags);
        rapidjson::MemoryStream memory(json.data(), json.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(memory);
        const rapidjson::ParseResult result = rapidjson::Reader().Parse<kParseFlags>(input, reader);
        code = result.Code();
        if (code == rapidjson::kParseErrorNone) return file;
        error = code == rapidjson::kParseErrorTermination
                    ? reader.error
                    : fmt::format("not JSON: {} (at byte {})", rapidjson::GetParseError_En(code),
                                  result.Offset());
        return std::nullopt;
    };
    std::optional<SaveFile> file = read(text);
    // RapidJSON calls a zero with a large exponent too big; written with exponent 0 it passes.
    if (code == rapidjson::kParseErrorNumberTooBig) file = read(save_numbers::WithZeroExponentsCleared(text));
    return file;
}

bool SaveFile::StartsNewGame() const {
    return !savedTime || savedTime->empty() || HoldsNoLists();
}

bool SaveFile::HoldsNoLists() const {
    return !storeSaveDatas && !coinDatas && !flags;
}
