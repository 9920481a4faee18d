#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "game/progress/Flag.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveFile.h"

namespace {

// Sets the numbers as raw text instead of going through the flag's own methods, so a test can
// store what it likes, such as an empty achieved score. The list takes ownership of the flag, and
// the reference returned is to the flag in the list.
Flag& AddFlag(PlayerData& data, const char* id, const char* score, const char* earth, const char* achieved,
              const char* sun) {
    auto flag = std::make_unique<Flag>(id);
    flag->scoreToString = score;
    flag->earthScore = earth;
    flag->achievedScore = achieved;
    flag->sunScore = sun;
    return data.flags.Append(std::move(flag));
}

// A record that touches every field, an escaped text and a non-ASCII one.
void FillKnownRecord(PlayerData& data) {
    data.storeSaveDatas = {{"Farm", 3, true}, {"Say \"hi\"\n", 0, false}};
    data.coinDatas = {{CoinType::Red, "1000", true}, {CoinType::Green, "5", false}};
    AddFlag(data, "Carrot", "12", "40", "52", "12");
    AddFlag(data, "Möhre", "0", "0", "", "0");
    data.savedTime = "2026/01/02 03:04:05";
    data.dailyRewardTime = "";
    data.reviewRequestTime = "2025/12/31 23:59:59";
    data.priceAdRemainingTime = 12.5f;
}

// The pieces join into one line with no spaces between tokens and a newline at the end. Key order
// counts, because the tests compare the whole string. Coin types are written as their numbers,
// here 2 for Red and 0 for Green, and the umlaut stays as it is while quotes and newlines are
// escaped.
constexpr const char* kKnownText =
    R"({"storeSaveDatas":[{"id":"Farm","level":3,"unlock":true},{"id":"Say \"hi\"\n","level":0,"unlock":false}],)"
    R"("coinDatas":[{"type":2,"amount":"1000","unlock":true},{"type":0,"amount":"5","unlock":false}],)"
    R"("flags":[{"id":"Carrot","scoreToString":"12","earthScore":"40","achievedScore":"52","sunScore":"12"},)"
    R"({"id":"Möhre","scoreToString":"0","earthScore":"0","achievedScore":"","sunScore":"0"}],)"
    R"("savedTime":"2026/01/02 03:04:05","dailyRewardTime":"","reviewRequestTime":"2025/12/31 23:59:59",)"
    R"("priceAdRemainingTime":12.5})"
    "\n";

TEST(SaveFile, AKnownRecordGivesExactlyTheKnownText) {
    PlayerData data;
    FillKnownRecord(data);
    EXPECT_EQ(SaveFile::ToText(data), kKnownText);
}

TEST(SaveFile, TheKnownTextReadsBackIntoTheSameRecord) {
    PlayerData data;
    ASSERT_EQ(SaveFile::Apply(kKnownText, data), std::nullopt);
    EXPECT_EQ(SaveFile::ToText(data), kKnownText);
    // Two fields swapped in both reading and writing would still give the known text, so some
    // fields are also checked by themselves.
    ASSERT_EQ(data.storeSaveDatas.size(), 2u);
    EXPECT_EQ(data.storeSaveDatas[1].id, "Say \"hi\"\n");
    EXPECT_EQ(data.coinDatas[0].type, CoinType::Red);
    EXPECT_EQ(data.flags.Find("Carrot")->Score(), 12);
    EXPECT_EQ(data.flags.Find("Carrot")->AchievedScore(), 52);
    EXPECT_EQ(data.priceAdRemainingTime, 12.5f);

    PlayerData edited;  // an editor may have put a byte order mark in front
    ASSERT_EQ(SaveFile::Apply("\xEF\xBB\xBF" + std::string(kKnownText), edited), std::nullopt);
    // The text written again has no mark in front: it is skipped on reading, not kept.
    EXPECT_EQ(SaveFile::ToText(edited), kKnownText);
}

TEST(SaveFile, ThePriceBoostReadsBackAsTheSameFloat) {
    // The values sit where a text form easily loses bits: 0.1 has no exact binary form, 16777217
    // is 2^24 + 1 and already rounds to 16777216 as a float, and the last two are the largest
    // float and the smallest one above zero.
    for (const float boost : {-1.0f, 0.0f, 0.1f, 1e-7f, 59.983334f, 16777217.0f,
                              std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()}) {
        PlayerData written;
        written.priceAdRemainingTime = boost;
        PlayerData read;
        ASSERT_EQ(SaveFile::Apply(SaveFile::ToText(written), read), std::nullopt) << boost;
        // Comparing bits is stricter than ==, which takes 0 and -0 for equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read.priceAdRemainingTime),
                  std::bit_cast<std::uint32_t>(boost))
            << boost;
    }
    // -1e300 fits a double but no float; it is read as the lowest finite float, not as minus
    // infinity.
    PlayerData huge;
    ASSERT_EQ(SaveFile::Apply(R"({"priceAdRemainingTime":-1e300})", huge), std::nullopt);
    EXPECT_EQ(huge.priceAdRemainingTime, -std::numeric_limits<float>::max());

    PlayerData none;
    // An untouched record writes -1, and so does NaN, for which JSON has no number. The brace in
    // the pattern ties the match to the end of the object, so -12 or -1.5 would not pass.
    EXPECT_NE(SaveFile::ToText(none).find(R"("priceAdRemainingTime":-1})"), std::string::npos);
    none.priceAdRemainingTime = std::nanf("");
    EXPECT_NE(SaveFile::ToText(none).find(R"("priceAdRemainingTime":-1})"), std::string::npos);
}

TEST(SaveFile, AbsentKeysLeaveTheirFieldsAndUnknownOnesAreIgnored) {
    PlayerData data;
    FillKnownRecord(data);
    const char* text = R"({"flags":[{"id":"Farm","sunScore":"2","extra":[1]}],"futureKey":{"a":1},)"
                       R"("coinDatas":[{"type":42,"amount":"7","unlock":true},{"type":1}],"savedTime":""})";
    ASSERT_EQ(SaveFile::Apply(text, data), std::nullopt);

    EXPECT_EQ(data.reviewRequestTime, "2025/12/31 23:59:59");
    EXPECT_EQ(data.dailyRewardTime, "");
    EXPECT_EQ(data.priceAdRemainingTime, 12.5f);
    EXPECT_EQ(data.storeSaveDatas.size(), 2u);
    EXPECT_EQ(data.savedTime, "");
    // The lists are replaced as a whole; an unknown coin type is kept, a missing amount is none.
    ASSERT_EQ(data.coinDatas.size(), 2u);
    EXPECT_EQ(static_cast<int>(data.coinDatas[0].type), 42);
    EXPECT_EQ(data.coinDatas[1].amount, "0");
    EXPECT_FALSE(data.coinDatas[1].unlock);
    ASSERT_EQ(data.flags.size(), 1u);
    const Flag& farm = data.flags.at(0);
    EXPECT_EQ(farm.scoreToString, "0");  // a record without a value holds 0, as a new flag does
    EXPECT_EQ(farm.Score(), 0);
    EXPECT_EQ(farm.earthScore, "");
    EXPECT_EQ(farm.SunScore(), 2);
}

TEST(SaveFile, AnUnreadableFileReportsWhyAndLeavesTheRecordUntouched) {
    // The numbers probe the edges: 2147483648 and -2147483649 lie one outside the 32-bit range,
    // and 4294967298 is 2^32 + 2, which would pass for Red if it were cut to 32 bits. 2.0 and 1e2
    // have whole values but are not written as integers, so they are refused too.
    const char* cases[] = {
        "",
        "not json",
        "[]",
        "\"text\"",
        R"({"savedTime":"2026/01/02 03:04:05"} trailing)",
        R"({"flags":[{"id":"a")",
        R"({"savedTime":5})",
        R"({"reviewRequestTime":null})",
        R"({"flags":{}})",
        R"({"flags":[1]})",
        R"({"flags":[{"id":3}]})",
        R"({"flags":[{"id":"a","earthScore":12}]})",
        R"({"storeSaveDatas":[{"id":"Farm","level":1.5}]})",
        R"({"storeSaveDatas":[{"level":3000000000}]})",
        R"({"storeSaveDatas":[{"level":"3"}]})",
        R"({"storeSaveDatas":[{"unlock":1}]})",
        R"({"coinDatas":[{"type":"Red"}]})",
        R"({"coinDatas":[{"type":2.0}]})",
        R"({"coinDatas":[{"amount":"12a"}]})",
        R"({"coinDatas":[{"amount":""}]})",
        R"({"coinDatas":[{"amount":" 12"}]})",
        R"({"coinDatas":[{"amount":100}]})",
        R"({"coinDatas":[{"amount":"-1000000000000"}]})",
        R"({"priceAdRemainingTime":"1"})",
        R"({"priceAdRemainingTime":[0e400]})",
        R"({"storeSaveDatas":[{"level":2147483648}]})",
        R"({"storeSaveDatas":[{"level":-2147483649}]})",
        R"({"storeSaveDatas":[{"level":1e2}]})",
        R"({"coinDatas":[{"type":4294967298}]})",
        R"({"coinDatas":[{"type":0e400}]})",
        R"({"dailyRewardTime":"2026/01/01 00:00:00","savedTime":"","flags":5})",
    };
    for (const char* text : cases) {
        PlayerData data;
        FillKnownRecord(data);
        const auto error = SaveFile::Apply(text, data);
        ASSERT_TRUE(error) << text;
        EXPECT_FALSE(error->empty()) << text;
        // Shows that nothing is applied until the whole text has been accepted. In the last case a
        // valid dailyRewardTime comes before the bad flags, and the record must still hold its
        // empty one.
        EXPECT_EQ(SaveFile::ToText(data), kKnownText) << text;
    }
}

TEST(SaveFile, TheErrorNamesTheValueAtFault) {
    struct Case {
        const char* text;
        const char* error;
    };
    // A path counts list entries from zero, so the second flag is flags[1]. When a value has the
    // wrong kind the path stops there: savedTime is named, not the list inside the object given
    // for it.
    const Case cases[] = {
        {R"({"flags":[{"id":"a"},{"id":"b","sunScore":1}]})", R"("flags[1].sunScore" is not a string)"},
        {R"({"flags":[{"id":"a"},[]]})", R"("flags[1]" is not an object)"},
        {R"({"coinDatas":{"type":1}})", R"("coinDatas" is not an array)"},
        {R"({"coinDatas":[{"type":2,"amount":"-1000000000000"}]})", R"("coinDatas[0].amount" is negative)"},
        {R"({"storeSaveDatas":[{"level":3000000000}]})",
         R"("storeSaveDatas[0].level" is not a 32-bit integer)"},
        {R"({"savedTime":{"a":[1,2]}})", R"("savedTime" is not a string)"},
        {R"([{"savedTime":""}])", "the top level is not an object"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SaveFile::Parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

// The parser recursed once for every level: 150,000 nested lists overflowed the stack at every start.
TEST(SaveFile, NoNestingExhaustsTheStack) {
    const std::string opened(150000, '[');
    const std::string closed(150000, ']');
    std::string error;
    // These lists are never closed, so both texts must end in an ordinary error, whether the
    // nesting starts at the top level or under an unknown key.
    EXPECT_FALSE(SaveFile::Parse(opened, error));
    EXPECT_FALSE(SaveFile::Parse(R"({"futureKey":)" + opened, error));

    // A value of a key the game does not know is skipped, however deep.
    PlayerData data;
    // Here each bracket is closed, so the text is valid. The saved time comes after the deep
    // value, which shows that reading finds the end of the skipped part and goes on from there.
    const std::string deep = R"({"futureKey":)" + opened + closed + R"(,"savedTime":"2026/01/02 03:04:05"})";
    ASSERT_EQ(SaveFile::Apply(deep, data), std::nullopt);
    EXPECT_EQ(data.savedTime, "2026/01/02 03:04:05");
}

// Zeros with an exponent or many zero decimals were misread (3.4028235e+38 for 0e71) or refused (0e400).
TEST(SaveFile, ThePriceBoostIsReadFromItsTextExactly) {
    constexpr float largest = std::numeric_limits<float>::max();
    struct Case {
        const char* text;
        float boost;
    };
    // Zero stays zero whatever its exponent, and keeps its sign. 1e-400 is too small and becomes
    // 0, while 3.5e38 is too large and becomes the largest float. 16777217 lies halfway between
    // the floats 16777216 and 16777218 and goes to the even one.
    const Case cases[] = {
        {"0e71", 0.0f},
        {"0E57", 0.0f},
        {"0.000000000000000000000000000000", 0.0f},
        {"0e400", 0.0f},
        {"-0.0E+999", -0.0f},
        {"0.00e-400", 0.0f},
        {"1e-400", 0.0f},
        {"0.1", 0.1f},
        {"1.5e1", 15.0f},
        {"16777217", 16777216.0f},
        {"3.4028235e38", largest},
        {"3.5e38", largest},
        {"-1e300", -largest},
    };
    for (const Case& c : cases) {
        PlayerData data;
        const std::string text = std::string(R"({"priceAdRemainingTime":)") + c.text + "}";
        ASSERT_EQ(SaveFile::Apply(text, data), std::nullopt) << c.text;
        // Only the bits tell the expected -0 from 0; == would accept either.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(data.priceAdRemainingTime),
                  std::bit_cast<std::uint32_t>(c.boost))
            << c.text;
    }
    PlayerData data;
    // The lowest 32-bit integer and -0 both count as integers, and a huge exponent under an
    // unknown key does no harm.
    ASSERT_EQ(
        SaveFile::Apply(R"({"storeSaveDatas":[{"level":-2147483648},{"level":-0}],"futureKey":0e999})", data),
        std::nullopt);
    EXPECT_EQ(data.storeSaveDatas[0].level, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(data.storeSaveDatas[1].level, 0);
}

// Repeats were read three ways (the last key, the first coin record at load, the last member); now the first
// wins everywhere, and each repeat is named.
TEST(SaveFile, ARepeatIsDroppedWithAWarningAndTheFirstKept) {
    // The second savedTime is a number and the second level a text, which would be errors if they
    // came first. A repeated key is dropped without its type being checked.
    const char* text =
        R"({"savedTime":"2026/01/02 03:04:05","savedTime":5,)"
        R"("coinDatas":[{"type":2,"amount":"10"},{"type":1},{"type":2,"amount":"99"}],"coinDatas":[],)"
        R"("storeSaveDatas":[{"id":"Farm","level":3,"level":"x"},{"id":"Farm","level":4},{"id":"Barn"}],)"
        R"("flags":[{"id":"a","scoreToString":"1"},{"id":"a","scoreToString":"2","scoreToString":"3"}]})";
    std::string error;
    std::optional<SaveFile> file = SaveFile::Parse(text, error);
    ASSERT_TRUE(file) << error;
    // Warnings come in the order of the text, and the indexes count entries as written, before any
    // is dropped. The second flag "a" gets no warning of its own, only its doubled member does.
    EXPECT_EQ(file->Warnings(), (std::vector<std::string>{
                                    R"("savedTime" is given more than once; the first is kept)",
                                    R"("coinDatas[2]" repeats coin type 2; the first is kept)",
                                    R"("coinDatas" is given more than once; the first is kept)",
                                    R"("storeSaveDatas[0].level" is given more than once; the first is kept)",
                                    R"("storeSaveDatas[1]" repeats store "Farm"; the first is kept)",
                                    R"("flags[1].scoreToString" is given more than once; the first is kept)",
                                }));
    PlayerData data;
    std::move(*file).ApplyTo(data);
    EXPECT_EQ(data.savedTime, "2026/01/02 03:04:05");
    // Three entries became two: the second coin of type 2 is gone, so its 99 never reaches the
    // record.
    ASSERT_EQ(data.coinDatas.size(), 2u);
    EXPECT_EQ(data.coinDatas[0].amount, "10");
    EXPECT_EQ(data.coinDatas[1].type, CoinType::Yellow);
    ASSERT_EQ(data.storeSaveDatas.size(), 2u);
    EXPECT_EQ(data.storeSaveDatas[0].level, 3);
    // The second Farm was dropped, so Barn moves up from index 2 to 1.
    EXPECT_EQ(data.storeSaveDatas[1].id, "Barn");
    // Flags may repeat: the list keeps both, lookups find the first.
    ASSERT_EQ(data.flags.size(), 2u);
    EXPECT_EQ(data.flags.at(1).scoreToString, "2");
    EXPECT_EQ(data.flags.Find("a")->Score(), 1);
}

// An unreadable saved time started a new game from the file, so one changed byte lost the whole game.
TEST(SaveFile, OnlyAnEmptySavedTimeOrNoListAtAllStartsANewGame) {
    const struct {
        const char* text;
        bool startsNewGame;
        bool holdsNoLists;
        const char* warning;  // empty: none
    } cases[] = {
        {"{}", true, true, ""},
        {R"({"savedTime":"2026/01/02 03:04:05"})", true, true, ""},
        {R"({"savedTime":"","flags":[]})", true, false, ""},
        {R"({"coinDatas":[]})", true, false, ""},
        {R"({"savedTime":"2026/01/02 03:04:05","storeSaveDatas":[]})", false, false, ""},
        {R"({"savedTime":"x","flags":[]})", false, false,
         R"("savedTime" is not a date-time ("x"): the game goes on from this save, and no absence is paid)"},
        {R"({"savedTime":"2026/13/02 03:04:05","coinDatas":[]})", false, false,
         R"("savedTime" is not a date-time ("2026/13/02 03:04:05"): the game goes on from this save, and no )"
         R"(absence is paid)"},
    };
    for (const auto& each : cases) {
        std::string error;
        const std::optional<SaveFile> file = SaveFile::Parse(each.text, error);
        ASSERT_TRUE(file) << each.text;
        EXPECT_EQ(file->StartsNewGame(), each.startsNewGame) << each.text;
        EXPECT_EQ(file->HoldsNoLists(), each.holdsNoLists) << each.text;
        const std::vector<std::string> warnings =
            *each.warning ? std::vector<std::string>{each.warning} : std::vector<std::string>{};
        EXPECT_EQ(file->Warnings(), warnings) << each.text;
    }
}

// A score that did not parse read as 0, so a store lost its levels; a level flag of 5,000 digits was logged
// whole. Both now make the file unreadable, with the flag and its field named and the number shortened.
TEST(SaveFile, AFlagScoreNoReaderCanTakeMakesTheFileUnreadable) {
    const SaveFile::LevelFlagIds levelFlags = {"CarrotPrice"};
    const std::string huge(5000, '9');
    const std::string hugeShown = std::string(20, '9') + "… (5000 digits)";
    const struct {
        std::string flag;
        std::string error;  // empty: the file is readable
    } cases[] = {
        {R"({"id":"CarrotPrice","scoreToString":"3O"})",
         R"("flags[1].scoreToString" of the flag "CarrotPrice" is not a decimal integer ("3O"))"},
        {R"({"scoreToString":"","id":"Carrot"})",
         R"("flags[1].scoreToString" of the flag "Carrot" is not a decimal integer (""))"},
        {R"({"id":"Carrot","scoreToString":" 1"})",
         R"("flags[1].scoreToString" of the flag "Carrot" is not a decimal integer (" 1"))"},
        {R"({"id":"CarrotPrice","scoreToString":"2147483648"})",
         R"("flags[1].scoreToString" of the flag "CarrotPrice" is a store's level beyond 32 bits ("2147483648"))"},
        {R"({"id":"CarrotPrice","scoreToString":"-2147483649"})",
         R"("flags[1].scoreToString" of the flag "CarrotPrice" is a store's level beyond 32 bits ("-2147483649"))"},
        {R"({"id":"CarrotPrice","scoreToString":")" + huge + R"("})",
         R"("flags[1].scoreToString" of the flag "CarrotPrice" is a store's level beyond 32 bits (")" +
             hugeShown + R"("))"},
        {R"({"id":"CarrotPrice","scoreToString":"3","earthScore":")" + huge + R"("})",
         R"("flags[1].earthScore" of the flag "CarrotPrice" is a store's level beyond 32 bits (")" +
             hugeShown + R"("))"},
        {R"({"sunScore":"-9999999999","id":"CarrotPrice","scoreToString":"3"})",
         R"("flags[1].sunScore" of the flag "CarrotPrice" is a store's level beyond 32 bits ("-9999999999"))"},
        {R"({"id":"CarrotPrice","scoreToString":"2147483647","earthScore":"-1"})", ""},
        {R"({"id":"CarrotPrice","scoreToString":"-1","sunScore":"lost","earthScore":""})", ""},
        {R"({"id":"CarrotPrice","scoreToString":"4","achievedScore":")" + huge + R"("})", ""},
        {R"({"id":"Carrot","scoreToString":")" + huge + R"("})", ""},
        {R"({"id":"Carrot"})", ""},
    };
    for (const auto& each : cases) {
        const std::string text = R"({"flags":[{"id":"Red","scoreToString":"1"},)" + each.flag + "]}";
        std::string error;
        const std::optional<SaveFile> file = SaveFile::Parse(text, error, levelFlags);
        EXPECT_EQ(file.has_value(), each.error.empty()) << each.flag;
        EXPECT_EQ(error, each.error);
    }
}

}  // namespace
