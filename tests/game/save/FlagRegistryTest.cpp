/*
 * Checks that flags are found by id through PlayerData's static calls and through FlagList's
 * index, and that PlayerData converts and clears its own fields as expected. A lookup returns the
 * first flag with the id, creates a missing one at the end of the list through the calls that may
 * create, and yields nothing for an empty id. The registry fixture makes its PlayerData current
 * first, because the static calls act on whichever one is current.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <random>
#include <string>
#include <vector>

#include "game/core/GameContext.h"
#include "game/progress/Flag.h"
#include "game/save/FlagList.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveFile.h"

using engine::BigInteger;

namespace {

class FlagRegistry : public ::testing::Test {
protected:
    FlagRegistry() { PlayerData::SetCurrent(&data); }

    GameContext context;
    PlayerData data;
};

TEST_F(FlagRegistry, AnEmptyIdYieldsNoFlagAndCreatesNothing) {
    EXPECT_EQ(PlayerData::GetFlag(""), nullptr);
    EXPECT_EQ(PlayerData::SetFlag("", 5), nullptr);
    EXPECT_EQ(PlayerData::AddFlagScore("", 5), nullptr);
    EXPECT_EQ(PlayerData::GetFlagScore("", AscensionType::Sun), 0);
    EXPECT_EQ(data.flags.size(), 0u);
}

TEST_F(FlagRegistry, AnUnknownIdIsCreatedOnceAtTheEnd) {
    PlayerData::SetFlag("Farm", 2);
    Flag* carrot = PlayerData::AddFlagScore("Carrot", 3);
    EXPECT_EQ(PlayerData::GetFlag("Carrot"), carrot);
    EXPECT_EQ(PlayerData::GetFlagScore("Carrot", AscensionType::Default), 3);
    ASSERT_EQ(data.flags.size(), 2u);
    EXPECT_EQ(data.flags.at(0).id, "Farm");
    // Comparing addresses shows that the later lookups returned the flag made by AddFlagScore and
    // did not create a second "Carrot".
    EXPECT_EQ(&data.flags.at(1), carrot);
}

TEST_F(FlagRegistry, ALayerOtherThanDefaultPutsItsSnapshotBackFirst) {
    Flag& flag = *PlayerData::AddFlagScore("Farm", 7);
    flag.Ascension(AscensionType::Sun);
    // The order of these reads matters: asking for Default returns the 0 left by the ascension and
    // changes nothing, whereas asking for Sun writes the snapshot 7 back into the score.
    // GetFlagScore is therefore not a plain read for such a layer.
    EXPECT_EQ(PlayerData::GetFlagScore("Farm", AscensionType::Default), 0);
    EXPECT_EQ(PlayerData::GetFlagScore("Farm", AscensionType::Sun), 7);
    EXPECT_EQ(flag.Score(), 7);
}

TEST_F(FlagRegistry, DuplicatesReadFromAFileStayInOrderAndTheFirstIsFound) {
    const char* text = R"({"flags":[{"id":"Farm","scoreToString":"1"},{"id":"Shop","scoreToString":"5"},)"
                       R"({"id":"Farm","scoreToString":"2"}]})";
    // An empty result means the text was applied; otherwise the list checks below would mean
    // nothing.
    ASSERT_EQ(SaveFile::Apply(text, data), std::nullopt);
    ASSERT_EQ(data.flags.size(), 3u);
    EXPECT_EQ(PlayerData::GetFlag("Farm"), &data.flags.at(0));
    EXPECT_EQ(PlayerData::GetFlagScore("Farm", AscensionType::Default), 1);
    EXPECT_EQ(data.flags.at(2).Score(), 2);
    // Unchanged after the lookups: the second "Farm" was neither merged into the first nor
    // dropped.
    EXPECT_EQ(data.flags.size(), 3u);
}

// The index must answer exactly as a scan of the list for the first flag with the id would, also after it has
// grown many times.
TEST(FlagList, TheIndexAgreesWithAScanAfterAppendsReadsAndCreations) {
    constexpr int kIds = 1500;
    // The fixed seed gives the same sequence of ids on every run, so a failure can be repeated.
    std::mt19937 random(7);
    const auto idOf = [](int n) {
        // Every third id is long, so the index meets both short strings and ones that usually need
        // storage on the heap.
        return n % 3 == 0 ? fmt::format("a rather long flag id number {}", n) : fmt::format("f{}", n);
    };
    const auto someId = [&] { return idOf(static_cast<int>(random() % kIds)); };
    // The reference answer: the first match in list order, or null.
    const auto scan = [](const FlagList& list, const std::string& id) -> Flag* {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list.at(i).id == id) return &list.at(i);
        }
        return nullptr;
    };
    FlagList list;
    std::vector<std::shared_ptr<Flag>> read;
    for (int i = 0; i < 500; ++i) read.push_back(std::make_shared<Flag>(someId()));
    list.Replace(std::move(read));
    for (int i = 0; i < 1500; ++i) {
        // Even steps append without looking, which can add duplicates; odd steps add a flag only
        // if the id is absent. The index has to keep pointing at the earliest one through both.
        if (i % 2 == 0) {
            list.Append(std::make_unique<Flag>(someId()));
        } else {
            list.FindOrCreate(someId());
        }
    }
    // The ten ids past kIds are never drawn, so for them both the index and the scan must give
    // null.
    for (int n = 0; n < kIds + 10; ++n) {
        const std::string id = idOf(n);
        ASSERT_EQ(list.Find(id), scan(list, id)) << id;
    }
    EXPECT_EQ(list.Find(""), nullptr);
    // Clearing must empty the index along with the list, or Find would return a flag that is no
    // longer in it. The id created next has to be found at position 0.
    list.Clear();
    EXPECT_EQ(list.size(), 0u);
    EXPECT_EQ(list.Find("f1"), nullptr);
    list.FindOrCreate("f1");
    EXPECT_EQ(list.Find("f1"), &list.at(0));
}

TEST(PlayerDataMoments, TextsReadAsTimesAndNothingStoresTheEmptyText) {
    PlayerData data;
    const auto moment = engine::Clock::ParseLocalText("2026/03/04 05:06:07");
    ASSERT_TRUE(moment);
    data.SetSavedTime(moment);
    EXPECT_EQ(data.savedTime, "2026/03/04 05:06:07");
    EXPECT_EQ(data.SavedTime(), moment);
    data.SetDailyRewardTime(std::nullopt);
    EXPECT_EQ(data.dailyRewardTime, "");
    EXPECT_EQ(data.DailyRewardTime(), std::nullopt);
    // Text that is no valid time reads as no moment at all, just like the empty text.
    data.reviewRequestTime = "yesterday";
    EXPECT_EQ(data.ReviewRequestTime(), std::nullopt);
}

TEST(PlayerDataInitialize, ClearsTheGameButKeepsTheReviewMomentAndTheBoost) {
    PlayerData data;
    // Each field starts with a value that differs from its cleared state, so the checks after
    // Initialize can tell a cleared field from an untouched one.
    data.flags.FindOrCreate("Farm");
    data.coinDatas.push_back({CoinType::Red, "5", true});
    data.storeSaveDatas.push_back({"Farm", 2, true});
    data.savedTime = "2026/03/04 05:06:07";
    data.dailyRewardTime = "2026/03/04 05:06:07";
    data.reviewRequestTime = "2026/01/01 00:00:00";
    data.priceAdRemainingTime = 30;
    data.Initialize();
    EXPECT_EQ(data.flags.size(), 0u);
    EXPECT_TRUE(data.coinDatas.empty());
    EXPECT_TRUE(data.storeSaveDatas.empty());
    EXPECT_EQ(data.savedTime, "");
    EXPECT_EQ(data.dailyRewardTime, "");
    EXPECT_EQ(data.reviewRequestTime, "2026/01/01 00:00:00");
    EXPECT_EQ(data.priceAdRemainingTime, 30);
}

}  // namespace
