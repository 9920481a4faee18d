#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "GameSceneTest.h"
#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "game/economy/Coin.h"
#include "game/economy/Store.h"
#include "game/save/SaveManager.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::LogCapture;

// A game of the test catalogue: Red 131865 and the Carrot's price store at level 30.
std::string SavedGame(const std::string& savedTime, const std::string& priceScore) {
    return R"({"storeSaveDatas":[{"id":"CarrotPrice","level":30,"unlock":false}],)"
           R"("coinDatas":[{"type":2,"amount":"131865","unlock":true}],)"
           R"("flags":[{"id":"CarrotPrice","scoreToString":")" +
           priceScore +
           R"(","earthScore":"30","achievedScore":"30","sunScore":"30"}],)"
           R"("savedTime":")" +
           savedTime +
           R"(","dailyRewardTime":"","reviewRequestTime":"","priceAdRemainingTime":-1})"
           "\n";
}

constexpr const char* kSavedTime = "2026/06/01 11:00:00";

// The real scene started on a data folder that the test fills first. No crop drops, so that Red changes only
// by what the load gives and an absence would pay.
class SaveReadingScene : public game::testing::GameSceneTest {
protected:
    SaveReadingScene() { catalogue->scene.maxDrops = -1; }

    void Put(const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
    }

    void StartGame() {
        Start();
        Frames(2);
    }

    static engine::BigInteger Red() { return GameManager::FindCoin(CoinType::Red)->Amount(); }

    static std::int32_t Level(const std::string& id) {
        const auto& stores = GameManager::instance()->Stores();
        const auto found = std::find_if(stores.begin(), stores.end(),
                                        [&id](const Store* store) { return store->def.id == id; });
        return found == stores.end() ? -1 : (*found)->Level();
    }

    static std::vector<std::string> SetAsideFiles(const fs::path& place) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(place)) {
            const std::string name = entry.path().filename().string();
            if (name.find(".corrupt-") != std::string::npos) names.push_back(name);
        }
        return names;
    }

    engine::ManualClock clock{*engine::Clock::ParseLocalText("2026/06/01 12:00:00")};
};

bool AnyLine(const LogCapture& log, Log::Level level, const std::vector<std::string>& parts) {
    const auto lines = log.Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const LogCapture::Line& line) {
        return line.level == level &&
               std::all_of(parts.begin(), parts.end(), [&line](const std::string& part) {
                   return line.message.find(part) != std::string::npos;
               });
    });
}

// One changed byte in the saved time used to clear the whole game.
TEST_F(SaveReadingScene, AnUnreadableSavedTimeKeepsTheGameAndPaysNoAbsence) {
    Put("data.json", SavedGame("2026/06/0l 11:00:00", "30"));
    LogCapture log;
    StartGame();
    EXPECT_EQ(Red(), 131865);
    EXPECT_EQ(Level("CarrotPrice"), 30);
    EXPECT_TRUE(AnyLine(log, Log::Level::Warning, {"data.json", "\"savedTime\""}));
    EXPECT_TRUE(SetAsideFiles(folder).empty());
}

TEST_F(SaveReadingScene, AnAbsentOrEmptySavedTimeStillStartsAnew) {
    Put("data.json", SavedGame("", "30"));
    StartGame();
    EXPECT_EQ(Red(), 0);
    EXPECT_EQ(Level("CarrotPrice"), 0);
}

// A score that did not parse read as 0: the store lost its levels, and the next saves replaced the backup. A
// level of 5,000 digits was also logged whole.
struct BadScore {
    std::string score;
    std::string named;  // what the error line says of the value
};

void PrintTo(const BadScore& bad, std::ostream* out) {
    *out << bad.named;
}

class SaveReadingBadScore : public SaveReadingScene, public ::testing::WithParamInterface<BadScore> {};

TEST_P(SaveReadingBadScore, SetsTheFileAsideForTheBackup) {
    Put("data.json", SavedGame(kSavedTime, GetParam().score));
    Put("data.json.bak", SavedGame(kSavedTime, "29"));
    LogCapture log;
    StartGame();
    EXPECT_EQ(Level("CarrotPrice"), 29);
    EXPECT_EQ(Red(), 131865);
    EXPECT_TRUE(AnyLine(log, Log::Level::Error,
                        {"flags[0].scoreToString", "\"CarrotPrice\"", GetParam().named, "set aside"}));
    for (const auto& line : log.Lines()) EXPECT_LT(line.message.size(), 400u) << line.message;
    EXPECT_EQ(SetAsideFiles(folder).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Scores, SaveReadingBadScore,
                         ::testing::Values(BadScore{"3O", "is not a decimal integer"},
                                           BadScore{std::string(5000, '7'), "(5000 digits)"}));

// A file of none of the game's lists started a game with no Red at all.
TEST_F(SaveReadingScene, AFileWithoutCoinsStoresOrFlagsIsAFirstStart) {
    Put("data.json", "{\"reviewRequestTime\":\"2026/05/01 10:00:00\"}\n");
    LogCapture log;
    StartGame();
    EXPECT_EQ(Red(), 1000);
    EXPECT_EQ(PlayerData::Current().reviewRequestTime, "2026/05/01 10:00:00");
    EXPECT_TRUE(AnyLine(log, Log::Level::Info, {"data.json", "a new game starts"}));
    EXPECT_EQ(SaveManager::totalSavesWritten(), 1);
}

}  // namespace
