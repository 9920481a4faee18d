#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/services/Log.h"
#include "game/core/GameContext.h"
#include "game/core/GameManager.h"
#include "game/progress/Flag.h"
#include "game/save/FileIo.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveManager.h"
#include "tests/engine/services/TempFolder.h"

namespace fs = std::filesystem;
using engine::Log;
using engine::LogCapture;

namespace {

// Writes down the manager's notifications in order.
struct Journal {
    // One list for all three events, so their order relative to each other can be compared as
    // well.
    std::vector<std::string> lines;
    void Loading() { lines.push_back("loading"); }
    void Loaded() { lines.push_back("loaded"); }
    void Saving() { lines.push_back("saving"); }
};

// The stream is a temporary, so the file is flushed and closed before Put returns. Binary mode
// keeps newlines as they are. The folder must exist already, or nothing is written and no error is
// raised.
void Put(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A scene with nothing but the save manager; the game manager's lists in the context stand in for the game.
class SaveManagerTest : public ::testing::Test {
protected:
    ~SaveManagerTest() override { engine.scene().Clear(); }

    // The record and the folder are handed over inside the build step, so when it ends the manager
    // is ready and its record is the current one. Each call adds a further manager to the same
    // scene.
    SaveManager& AddManager(const fs::path& writePath) {
        SaveManager* added = nullptr;
        engine::GameObject& object = engine.scene().CreateObject("SaveManager");
        engine.scene().Build([&] {
            added = &object.AddComponent<SaveManager>();
            added->playerData = &data;
            added->SetWritePath(writePath);
        });
        return *added;
    }

    // Needs a manager in the scene, since instance() is null without one.
    SaveManager& Manager() { return *SaveManager::instance(); }

    // Call it after AddManager, because the events belong to the manager. Tests that load or save
    // before listening keep those notifications out of the journal.
    void Listen() {
        Manager().OnLoading.Add(engine::Callback<>(&journal, &Journal::Loading));
        Manager().OnLoaded.Add(engine::Callback<>(&journal, &Journal::Loaded));
        Manager().OnSaving.Add(engine::Callback<>(&journal, &Journal::Saving));
    }

    GameContext context;
    engine::TempFolder folder;
    PlayerData data;
    Journal journal;
    engine::HeadlessPlatform platform;
    engine::Engine engine{platform};
};

TEST_F(SaveManagerTest, AwakeMakesItsRecordCurrentAndAnswersTheGameManager) {
    SaveManager& manager = AddManager(folder.Path());
    EXPECT_EQ(SaveManager::instance(), &manager);
    EXPECT_EQ(&PlayerData::Current(), &data);
    EXPECT_EQ(manager.PlayerData(), &data);
    EXPECT_EQ(manager.Path(), folder.Path() / "data.json");
    EXPECT_TRUE(GameManager::Save().Contains(engine::Callback<>(&manager, &SaveManager::Save)));
    EXPECT_TRUE(GameManager::Load().Contains(engine::Callback<>(&manager, &SaveManager::Load)));

    engine::Destroy(manager.gameObject());
    // The object goes at the end of the frame. By then the manager must have taken its callbacks
    // back, or the game's save and load events would call into a destroyed object.
    engine.RunFrame();
    EXPECT_EQ(SaveManager::instance(), nullptr);
    EXPECT_TRUE(GameManager::Save().IsEmpty());
    EXPECT_TRUE(GameManager::Load().IsEmpty());
}

TEST_F(SaveManagerTest, ASecondManagerComplainsAndRemovesItself) {
    SaveManager& first = AddManager(folder.Path());
    LogCapture log;
    SaveManager& second = AddManager(folder.Path());
    EXPECT_EQ(log.Count(Log::Level::Error, "There are two instance"), 1);
    // The second manager is only marked here and stays in memory until the next frame, so the
    // reference can still be used.
    EXPECT_TRUE(second.IsDestroyed());
    engine.RunFrame();
    // Its removal must not clear the instance or the callbacks of the first manager, which share
    // the same static places.
    EXPECT_EQ(SaveManager::instance(), &first);
    EXPECT_EQ(GameManager::Save().Count(), 1);
    EXPECT_EQ(GameManager::Load().Count(), 1);
}

TEST_F(SaveManagerTest, TheFirstStartWritesANewGameAndReadsItBack) {
    AddManager(folder.Path());
    Listen();
    // Must be gone after the load, which shows that a first start resets the record instead of
    // saving what happens to be in it.
    PlayerData::SetFlag("Leftover", 5);
    LogCapture log;

    GameManager::Load().Invoke();
    EXPECT_EQ(data.flags.size(), 0u);
    EXPECT_TRUE(data.SavedTime());
    EXPECT_TRUE(fs::exists(Manager().Path()));
    EXPECT_EQ(Manager().savesWritten, 1);
    // Saving comes first because no file exists yet: the new game is written, then read back like
    // any other save.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"saving", "loading", "loaded"}));
    EXPECT_EQ(log.Count(Log::Level::Info, "Saved"), 1);
    EXPECT_EQ(log.Count(Log::Level::Info, "Loaded"), 1);
}

TEST_F(SaveManagerTest, LoadPutsBackWhatWasSaved) {
    AddManager(folder.Path());
    PlayerData::SetFlag("Farm", 5);
    data.priceAdRemainingTime = 30;
    Manager().Save();
    PlayerData::SetFlag("Farm", 9);
    data.priceAdRemainingTime = 1;
    Manager().Load();
    EXPECT_EQ(PlayerData::GetFlagScore("Farm", AscensionType::Default), 5);
    EXPECT_EQ(data.priceAdRemainingTime, 30);
}

TEST_F(SaveManagerTest, AnUnreadableSaveGivesWayToTheBackup) {
    AddManager(folder.Path());
    PlayerData::SetFlag("Farm", 1);
    Manager().Save();
    PlayerData::SetFlag("Farm", 2);
    Manager().Save();
    // Cuts off the newer save. The second Save had moved the first to the backup, so the load must
    // find 1 there, not 2.
    Put(Manager().Path(), "{\"flags\":");
    LogCapture log;
    Manager().Load();
    EXPECT_EQ(PlayerData::GetFlagScore("Farm", AscensionType::Default), 1);
    EXPECT_EQ(log.Count(Log::Level::Info, "Loaded"), 1);
}

TEST_F(SaveManagerTest, WithNothingReadableANewGameStarts) {
    AddManager(folder.Path());
    Put(folder.Path() / "data.json", "junk");
    Put(folder.Path() / "data.json.bak", "junk");
    PlayerData::SetFlag("Farm", 3);
    LogCapture log;
    Manager().Load();
    EXPECT_EQ(data.flags.size(), 0u);
    // The new game is written at once, so the junk in data.json is replaced without waiting for
    // the next save.
    EXPECT_EQ(Manager().savesWritten, 1);
    EXPECT_TRUE(fs::exists(Manager().Path()));
    EXPECT_EQ(log.Count(Log::Level::Info, "Loaded"), 1);
}

// Gives an empty string for a file that cannot be opened, so a search in the result simply finds
// nothing.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Such a file used to start a new game, and the next save rotated it over the good backup.
TEST_F(SaveManagerTest, AFileThatWouldStartANewGameGivesWayToTheBackup) {
    AddManager(folder.Path());
    const char* newGames[] = {"{}\n", "{\"savedTime\":\"\"}\n", "{\"savedTime\":\"\",\"flags\":[]}\n"};
    for (const char* const& newGame : newGames) {
        const fs::path place = folder.Path() / std::to_string(&newGame - newGames);
        Manager().SetWritePath(place);
        PlayerData::SetFlag("Farm", 7);
        Manager().Save();
        Manager().Save();
        Put(Manager().Path(), newGame);
        PlayerData::SetFlag("Farm", 1);
        LogCapture log;

        Manager().Load();
        EXPECT_EQ(PlayerData::GetFlagScore("Farm", AscensionType::Default), 7) << newGame;
        const auto lines = log.Lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const engine::LogCapture::Line& line) {
            return line.level == Log::Level::Error &&
                   line.message.starts_with(
                       "The save file data.json would start a new game and was set aside") &&
                   line.message.find("the backup data.json.bak was restored") != std::string::npos;
        })) << newGame;
        Manager().Save();
        EXPECT_NE(Contents(place / "data.json.bak").find(R"({"id":"Farm","scoreToString":"7")"),
                  std::string::npos)
            << newGame;
    }
}

TEST_F(SaveManagerTest, WithoutABackupThatHoldsAGameANewGameStartsFromTheFile) {
    AddManager(folder.Path());
    Put(Manager().Path(), "{\"savedTime\":\"\",\"flags\":[],\"priceAdRemainingTime\":5}\n");
    Put(folder.Path() / "data.json.bak", "{}\n");
    PlayerData::SetFlag("Farm", 3);
    Manager().Load();
    EXPECT_EQ(data.flags.size(), 0u);
    EXPECT_EQ(data.priceAdRemainingTime, 5);
    EXPECT_EQ(Contents(folder.Path() / "data.json.bak"), "{}\n");
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
}

TEST_F(SaveManagerTest, RepeatsInTheFileReadAreLoggedWithItsName) {
    AddManager(folder.Path());
    Put(Manager().Path(),
        R"({"coinDatas":[{"type":2,"amount":"5"},{"type":2,"amount":"9"}],"savedTime":"2026/01/02 03:04:05"})");
    LogCapture log;
    Manager().Load();
    EXPECT_EQ(
        log.Count(Log::Level::Warning, R"(data.json: "coinDatas[1]" repeats coin type 2; the first is kept)"),
        1);
    ASSERT_EQ(data.coinDatas.size(), 1u);
    EXPECT_EQ(data.coinDatas[0].amount, "5");
}

// A new game on a folder that cannot be written plays on from memory, and saving resumes once it can.
TEST_F(SaveManagerTest, ANewGameThatCannotBeWrittenPlaysOnFromMemory) {
    // A regular file stands where a folder is needed, so "saves" cannot be created below it and
    // each write fails.
    Put(folder.Path() / "file", "x");
    AddManager(folder.Path() / "file" / "saves");
    Listen();
    LogCapture log;

    GameManager::Load().Invoke();
    EXPECT_EQ(Manager().savesWritten, 0);
    EXPECT_EQ(Manager().ConsecutiveSaveFailures(), 1);
    EXPECT_TRUE(SaveManager::LastSaveFailed());
    // The notifications are the same as for a start that reaches the disk, so listeners need no
    // special case.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"saving", "loading", "loaded"}));
    EXPECT_TRUE(data.SavedTime());

    PlayerData::SetFlag("Farm", 4);
    // The second failure in a row. Its text, with the flag at 4, is kept in memory for the load
    // below.
    Manager().Save();
    PlayerData::SetFlag("Farm", 8);
    Manager().Load();  // from the text of the failed save, not the disk
    EXPECT_EQ(PlayerData::GetFlagScore("Farm", AscensionType::Default), 4);

    const char* warning = "The game could not be saved 3 times in a row: progress is not being kept";
    EXPECT_EQ(log.Count(Log::Level::Error, warning), 0);
    // The third failure brings the error, once; the load in between neither added to the count nor
    // reset it.
    Manager().Save();
    EXPECT_EQ(log.Count(Log::Level::Error, warning), 1);

    // The total is static, so it is compared with its own earlier value, while savesWritten
    // belongs to this manager.
    const int totalBefore = SaveManager::totalSavesWritten();
    Manager().SetWritePath(folder.Path());
    Manager().Save();
    EXPECT_EQ(Manager().savesWritten, 1);
    EXPECT_EQ(SaveManager::totalSavesWritten(), totalBefore + 1);
    EXPECT_EQ(Manager().ConsecutiveSaveFailures(), 0);
    EXPECT_FALSE(SaveManager::LastSaveFailed());
    PlayerData::SetFlag("Farm", 6);
    Manager().Load();
    EXPECT_EQ(PlayerData::GetFlagScore("Farm", AscensionType::Default), 4);
    // The capture has run since before the first load, so a count of 1 means that only this last
    // load read from the disk.
    EXPECT_EQ(log.Count(Log::Level::Info, "Read the save file " + Manager().Path().string()), 1);
}

// Another run's save, exported there and imported here.
class SaveImportTest : public SaveManagerTest {
protected:
    // ExportText also writes the save: the tests below find the same text in data.json without
    // calling Save. The flag stays at the given value afterwards.
    std::string Exported(int farm) {
        PlayerData::SetFlag("Farm", farm);
        return Manager().ExportText();
    }
};

TEST_F(SaveImportTest, AnExportedSaveImportedPlaysOnAndTheSaveBeforeItIsTheBackup) {
    AddManager(folder.Path());
    const std::string other = Exported(7);
    EXPECT_EQ(other, SaveFile::ToText(data));
    // The record now plays on at 3, and this save is the one that the import has to move to the
    // backup.
    const std::string own = Exported(3);
    Listen();

    EXPECT_EQ(Manager().Import(other), std::nullopt);
    EXPECT_EQ(PlayerData::GetFlagScore("Farm", AscensionType::Default), 7);
    // An import counts as a load for listeners: no saving is announced, although the file is
    // written.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"loading", "loaded"}));
    std::string text;
    ASSERT_EQ(file_io::ReadAll(Manager().Path(), text), 0);
    EXPECT_EQ(text, other);
    ASSERT_EQ(file_io::ReadAll(Manager().Path().string() + ".bak", text), 0);
    EXPECT_EQ(text, own);
    PlayerData::SetFlag("Farm", 1);
    // Reads the disk again, to show that the imported game is the one kept there and not just in
    // memory.
    Manager().Load();
    EXPECT_EQ(PlayerData::GetFlagScore("Farm", AscensionType::Default), 7);
}

TEST_F(SaveImportTest, ATextThatIsNoGameIsRefusedAndChangesNothing) {
    AddManager(folder.Path());
    const std::string own = Exported(3);
    const struct {
        const char* text;
        const char* reason;
    } refused[] = {
        {"", "this is not a save of the game"},
        {"{\"flags\": 3}", "this is not a save of the game"},
        {"hello", "this is not a save of the game"},
        {"{}", "this save holds no game to go on with"},
    };
    for (const auto& each : refused) {
        const std::optional<std::string> problem = Manager().Import(each.text);
        ASSERT_TRUE(problem) << each.text;
        // Searching backwards from position 0 can only match at the start, so the message may go
        // on with details after the reason.
        EXPECT_EQ(problem->rfind(each.reason, 0), 0u) << *problem;
        std::string text;
        ASSERT_EQ(file_io::ReadAll(Manager().Path(), text), 0);
        EXPECT_EQ(text, own) << each.text;
        EXPECT_EQ(PlayerData::GetFlagScore("Farm", AscensionType::Default), 3) << each.text;
    }
}

TEST_F(SaveImportTest, ASaveThatCannotBeWrittenIsRefusedAndTheGamePlaysOn) {
    AddManager(folder.Path());
    const std::string other = Exported(7);
    PlayerData::SetFlag("Farm", 3);
    Put(folder.Path() / "file", "x");
    Manager().SetWritePath(folder.Path() / "file" / "saves");
    // The text itself is a good save, so only the write can fail. The flag still at 3 shows that
    // the record is not touched when it does.
    const std::optional<std::string> problem = Manager().Import(other);
    EXPECT_EQ(problem, "the save could not be written; nothing was changed");
    EXPECT_EQ(PlayerData::GetFlagScore("Farm", AscensionType::Default), 3);
}

// Hard links that work for the first `linksLeft` calls, then fail with EIO: a save that succeeds, then a
// rename that does not.
int linksLeft = 0;
int LinkThenFail(const char* from, const char* to) {
    if (linksLeft-- > 0) return ::link(from, to);
    errno = EIO;
    return -1;
}

struct NewGames {
    int count = 0;
    void Count() { ++count; }
};

class StartOverTest : public SaveImportTest {
protected:
    void CountNewGames() { Manager().OnNewGame.Add(engine::Callback<>(&newGames, &NewGames::Count)); }
    NewGames newGames;
};

// The save as it stands and the backup go aside under names of their own, and the new game is the save.
TEST_F(StartOverTest, TheFarmIsSetAsideAndANewGameIsTheSave) {
    AddManager(folder.Path());
    Exported(2);
    const std::string own = Exported(3);
    CountNewGames();

    const SaveStorage::StartOver done = Manager().StartOver();
    ASSERT_EQ(done.problem, std::nullopt);
    ASSERT_EQ(done.setAside.size(), 2u);
    EXPECT_TRUE(done.setAside[0].filename().string().starts_with("data.json.bak.before-start-over-"));
    EXPECT_TRUE(done.setAside[1].filename().string().starts_with("data.json.before-start-over-"));
    std::string text;
    ASSERT_EQ(file_io::ReadAll(done.setAside[1], text), 0);
    EXPECT_EQ(text, own);
    EXPECT_EQ(newGames.count, 1);
    EXPECT_EQ(PlayerData::GetFlagScore("Farm", AscensionType::Default), 0);
    EXPECT_FALSE(fs::exists(Manager().Path().string() + ".bak")) << "no backup holds the old farm";
    Manager().Load();
    EXPECT_EQ(PlayerData::GetFlagScore("Farm", AscensionType::Default), 0);
}

TEST_F(StartOverTest, AFileThatCannotBeSetAsideStartsNoNewGame) {
    AddManager(folder.Path());
    Exported(3);
    CountNewGames();
    for (int saved : {0, 1}) {
        linksLeft = saved;  // 0: the save before fails; 1: the save works and the first rename fails
        file_io::SetLinkCall(&LinkThenFail);
        const SaveStorage::StartOver done = Manager().StartOver();
        file_io::SetLinkCall(nullptr);
        EXPECT_TRUE(done.problem) << saved;
        EXPECT_TRUE(done.setAside.empty()) << saved;
        EXPECT_EQ(newGames.count, 0) << saved;
        EXPECT_EQ(PlayerData::GetFlagScore("Farm", AscensionType::Default), 3) << saved;
        Manager().Save();  // the failed save is made good, as the next save would
        std::string text;
        ASSERT_EQ(file_io::ReadAll(Manager().Path(), text), 0);
        EXPECT_EQ(text, SaveFile::ToText(data)) << saved;
    }
}

}  // namespace
