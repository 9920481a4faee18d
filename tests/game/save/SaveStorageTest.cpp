/*
 * Runs SaveStorage against real files in a temporary folder and checks three things after each
 * step: what lies on disk, what Read reports and what was logged. A test builds its starting state
 * with Write, or damages it with Put, which goes around the storage; Read then hands the texts it
 * finds to Braced, and the verdict decides between loading, setting aside and restoring the
 * backup. The acted-out link failure is shared by the whole process, so a test installs it through
 * LinksFailWith, for one scope. The last test forks writers and kills them, so there the files are
 * all that parent and child share.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "game/save/FileIo.h"
#include "game/save/SaveStorage.h"
#include "tests/engine/services/TempFolder.h"

namespace fs = std::filesystem;
using engine::Log;
using engine::LogCapture;
using Outcome = SaveStorage::Outcome;

namespace {

// Stands in for the save file reader: a text is usable when it is braced, and "{new}" holds a new game.
SaveStorage::Verdict Braced(const fs::path&, const std::string& text) {
    // The closing brace with its newline is what a file cut short lacks: "{last" starts well but
    // is refused, and so is an empty text.
    if (!text.starts_with('{') || !text.ends_with("}\n")) return {"not braced"};
    // No problem in the first field means the text is usable; the second field marks a new game,
    // which Read treats differently when the backup holds a game.
    return {std::nullopt, text == "{new}\n"};
}

// A missing file gives an empty string, not a failure, because a stream that did not open is at
// its end at once. ANewGameStartsWhenTheBackupHoldsNone relies on this.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole content in place, without a backup or a temporary file. The unnamed stream
// closes at the end of the statement, so the text is in the file before the next line runs.
void Put(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A directory iterator gives no fixed order; passing the names through a set sorts them, so
// expected lists must be written in sorted order, "data.json.bak" before "data.json.corrupt-...".
std::vector<std::string> FileNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return {names.begin(), names.end()};
}

// Counts lines, not occurrences, and only those of exactly this level: an expected warning that is
// logged as an error is not counted.
int CountLinesContaining(const LogCapture& log, Log::Level level, std::string_view part) {
    int count = 0;
    for (const auto& line : log.Lines()) {
        if (line.level == level && line.message.find(part) != std::string::npos) ++count;
    }
    return count;
}

// What the acted-out link call answers: a file system without hard links (FAT answers EPERM) or a failure.
int linkError = EPERM;
// Reports failure as link() does, by -1 and errno. A plain function pointer can capture nothing,
// so the error code has to come from linkError.
int FailingLink(const char*, const char*) {
    errno = linkError;
    return -1;
}

// Makes every hard link fail with `error` while it lives.
class LinksFailWith {
public:
    explicit LinksFailWith(int error) {
        linkError = error;
        file_io::SetLinkCall(&FailingLink);
    }
    // Without this reset the failing call would stay installed for the tests that run later in the
    // same process.
    ~LinksFailWith() { file_io::SetLinkCall(nullptr); }
    // A copy's destructor would end the failure while the first object still lives.
    LinksFailWith(const LinksFailWith&) = delete;
    LinksFailWith& operator=(const LinksFailWith&) = delete;
};

class SaveStorageTest : public ::testing::Test {
protected:
    SaveStorageTest() : storage(folder.Path()) {}

    // Must stay declared before storage: members are initialised in this order, and storage takes
    // its path from folder.
    engine::TempFolder folder;
    SaveStorage storage;
    // Files are set aside under the UTC time: 2026-05-06 07:08:09 gives "20260506T070809Z".
    engine::ManualClock clock{std::chrono::sys_days{std::chrono::year{2026} / 5 / 6} + std::chrono::hours{7} +
                              std::chrono::minutes{8} + std::chrono::seconds{9}};
};

TEST_F(SaveStorageTest, AnEmptyFolderIsAFirstStart) {
    const auto reading = storage.Read(Braced);
    EXPECT_EQ(reading.outcome, Outcome::FirstStart);
    EXPECT_TRUE(reading.setAside.empty());
    // Reading alone must create nothing, neither a save nor a file set aside.
    EXPECT_TRUE(FileNames(folder.Path()).empty());
}

// A folder that is a file, or lies under one, holds no save, and a new game there cannot be kept: the log
// says so instead of announcing a first start.
TEST_F(SaveStorageTest, AFolderThatIsAFileIsNamedAsTheProblemNotAsAFirstStart) {
    Put(folder.Path() / "file", "x");
    // The first place is itself a regular file, the second has one as its parent.
    for (const fs::path& place : {folder.Path() / "file", folder.Path() / "file" / "saves"}) {
        LogCapture log;
        EXPECT_EQ(SaveStorage(place).Read(Braced).outcome, Outcome::FirstStart);
        EXPECT_EQ(CountLinesContaining(log, Log::Level::Info, "No save file yet"), 0) << place;
        EXPECT_EQ(CountLinesContaining(log, Log::Level::Error, "cannot hold a save"), 1) << place;
    }
}

TEST_F(SaveStorageTest, EachSaveKeepsThePreviousOneAsTheBackup) {
    ASSERT_TRUE(storage.Write("{1}\n"));
    // The full listing also shows that no temporary file is left and that a first save, with
    // nothing before it, makes no backup.
    EXPECT_EQ(FileNames(folder.Path()), (std::vector<std::string>{"data.json"}));
    ASSERT_TRUE(storage.Write("{2}\n"));
    ASSERT_TRUE(storage.Write("{3}\n"));
    EXPECT_EQ(FileNames(folder.Path()), (std::vector<std::string>{"data.json", "data.json.bak"}));
    // The backup is one save behind: after the third save "{2}" is kept and "{1}" is gone.
    EXPECT_EQ(Contents(storage.BackupPath()), "{2}\n");

    const auto reading = storage.Read(Braced);
    EXPECT_EQ(reading.outcome, Outcome::Loaded);
    EXPECT_EQ(reading.text, "{3}\n");
    EXPECT_EQ(reading.source, storage.FilePath());
}

TEST_F(SaveStorageTest, AMissingFolderIsCreatedAtTheFirstSave) {
    SaveStorage nested(folder.Path() / "a" / "b");
    ASSERT_TRUE(nested.Write("{1}\n"));
    EXPECT_EQ(Contents(nested.FilePath()), "{1}\n");
}

TEST_F(SaveStorageTest, AnUnreadableSaveIsSetAsideAndTheBackupRestored) {
    // Two saves are needed for a backup: the second moves "{old}" there.
    ASSERT_TRUE(storage.Write("{old}\n"));
    ASSERT_TRUE(storage.Write("{last}\n"));
    Put(storage.FilePath(), "{last");  // cut short
    LogCapture log;

    const auto reading = storage.Read(Braced);
    EXPECT_EQ(reading.outcome, Outcome::RestoredFromBackup);
    EXPECT_EQ(reading.text, "{old}\n");
    EXPECT_EQ(reading.source, storage.BackupPath());
    const fs::path aside = folder.Path() / "data.json.corrupt-20260506T070809Z";
    EXPECT_EQ(reading.setAside, (std::vector<fs::path>{aside}));
    EXPECT_EQ(Contents(aside), "{last");
    // With the damaged file out of the way, the next save has nothing to rotate, so it cannot push
    // "{last" over the good backup.
    EXPECT_FALSE(fs::exists(storage.FilePath()));
    EXPECT_EQ(
        CountLinesContaining(log, Log::Level::Error,
                             "The save file data.json could not be read (not braced) and was set aside as "
                             "data.json.corrupt-20260506T070809Z; the backup data.json.bak was restored"),
        1);

    // The next save starts from the restored one; the backup stays as it was until then.
    ASSERT_TRUE(storage.Write("{next}\n"));
    EXPECT_EQ(Contents(storage.BackupPath()), "{old}\n");
    EXPECT_EQ(storage.Read(Braced).text, "{next}\n");
}

TEST_F(SaveStorageTest, WithBothUnreadableNothingIsLostAndNothingRestored) {
    Put(storage.FilePath(), "garbage");
    // An empty file is there but unreadable, which differs from a missing one: it is set aside
    // too, hence two files below.
    Put(storage.BackupPath(), "");
    LogCapture log;

    const auto reading = storage.Read(Braced);
    EXPECT_EQ(reading.outcome, Outcome::NothingReadable);
    EXPECT_EQ(reading.setAside.size(), 2u);
    EXPECT_EQ(FileNames(folder.Path()), (std::vector<std::string>{"data.json.bak.corrupt-20260506T070809Z",
                                                                  "data.json.corrupt-20260506T070809Z"}));
    EXPECT_EQ(CountLinesContaining(log, Log::Level::Error, "the backup data.json.bak could not be read"), 1);

    // Files set aside are evidence of an earlier game: this is no first start, and a second one in the same
    // second gets a name of its own.
    EXPECT_EQ(storage.Read(Braced).outcome, Outcome::NothingReadable);
    // The clock has not moved, so the plain time-stamped name is already taken by "garbage"; the
    // new file gets the suffix "-2" and the earlier one keeps its content.
    Put(storage.FilePath(), "again");
    EXPECT_EQ(storage.Read(Braced).outcome, Outcome::NothingReadable);
    EXPECT_EQ(Contents(folder.Path() / "data.json.corrupt-20260506T070809Z-2"), "again");
    EXPECT_EQ(Contents(folder.Path() / "data.json.corrupt-20260506T070809Z"), "garbage");
}

TEST_F(SaveStorageTest, AMissingSaveWithABackupRestoresTheBackup) {
    Put(storage.BackupPath(), "{backup}\n");
    const auto reading = storage.Read(Braced);
    EXPECT_EQ(reading.outcome, Outcome::RestoredFromBackup);
    EXPECT_EQ(reading.text, "{backup}\n");
    EXPECT_TRUE(reading.setAside.empty());
}

// A save that would start a new game must not rotate a game into the backup's place at the next save.
TEST_F(SaveStorageTest, ANewGameGivesWayToABackupThatHoldsAGame) {
    // Leaves "{new}" in data.json and "{game}" in the backup. Were "{new}" loaded, the next save
    // would rotate it into the backup and "{game}" would be gone.
    ASSERT_TRUE(storage.Write("{game}\n"));
    ASSERT_TRUE(storage.Write("{new}\n"));
    LogCapture log;

    const auto reading = storage.Read(Braced);
    EXPECT_EQ(reading.outcome, Outcome::RestoredFromBackup);
    EXPECT_EQ(reading.text, "{game}\n");
    const fs::path aside = folder.Path() / "data.json.corrupt-20260506T070809Z";
    EXPECT_EQ(reading.setAside, (std::vector<fs::path>{aside}));
    EXPECT_EQ(Contents(aside), "{new}\n");
    EXPECT_EQ(
        CountLinesContaining(log, Log::Level::Error,
                             "The save file data.json would start a new game and was set aside as "
                             "data.json.corrupt-20260506T070809Z; the backup data.json.bak was restored"),
        1);
}

// Without a backup that holds a game, the new game in data.json starts, and no file is set aside.
TEST_F(SaveStorageTest, ANewGameStartsWhenTheBackupHoldsNone) {
    // In turn: no backup, a backup that is a new game as well, and one that cannot be read.
    const char* backups[] = {nullptr, "{new}\n", "garbage"};
    for (const char* backup : backups) {
        // Each case starts from an empty folder at the same path, so storage stays usable and no
        // file set aside in one case changes the next.
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        Put(storage.FilePath(), "{new}\n");
        if (backup) Put(storage.BackupPath(), backup);

        const auto reading = storage.Read(Braced);
        EXPECT_EQ(reading.outcome, Outcome::Loaded) << (backup ? backup : "no backup");
        EXPECT_EQ(reading.text, "{new}\n");
        EXPECT_TRUE(reading.setAside.empty());
        // The backup stays where it is, even an unreadable one; with no backup both sides are
        // empty strings.
        EXPECT_EQ(Contents(storage.BackupPath()), backup ? backup : "");
    }
}

TEST_F(SaveStorageTest, TheWarningsOfTheFileReadAreLoggedWithItsName) {
    ASSERT_TRUE(storage.Write("{1}\n"));
    // The verdict has no problem but carries a warning, so the file still loads. It does not name
    // the file; the storage puts "data.json: " in front.
    const auto warnOnce = [](const fs::path&, const std::string&) {
        return SaveStorage::Verdict{
            std::nullopt, false, {"\"flags\" is given more than once; the first is kept"}};
    };
    LogCapture log;
    EXPECT_EQ(storage.Read(warnOnce).outcome, Outcome::Loaded);
    EXPECT_EQ(
        log.Count(Log::Level::Warning, "data.json: \"flags\" is given more than once; the first is kept"), 1);
}

TEST_F(SaveStorageTest, AStaleTemporaryFileIsIgnoredAndRemovedAfterAGoodLoad) {
    ASSERT_TRUE(storage.Write("{1}\n"));
    Put(storage.TemporaryPath(), "{half");
    const auto reading = storage.Read(Braced);
    EXPECT_EQ(reading.text, "{1}\n");
    EXPECT_FALSE(fs::exists(storage.TemporaryPath()));
}

// Root ignores folder permissions, so the failures are made with names that cannot be written: a folder under
// a regular file, or a folder where a file of the save has to go.
TEST_F(SaveStorageTest, AFailedSaveLeavesThePreviousFilesAsTheyWere) {
    Put(folder.Path() / "file", "x");
    SaveStorage underAFile(folder.Path() / "file" / "saves");
    {
        LogCapture log;
        EXPECT_FALSE(underAFile.Write("{1}\n"));
        EXPECT_EQ(CountLinesContaining(log, Log::Level::Error, "Saving failed: cannot create the folder"), 1);
    }
    struct Case {
        const char* what;
        fs::path blocked;
        const char* logged;
    };
    const Case cases[] = {
        {"temporary file", storage.TemporaryPath(), "cannot write"},
        {"second name of the backup", folder.Path() / "data.json.bak.tmp", "cannot keep the backup as"},
    };
    for (const Case& c : cases) {
        // Two saves bring back "{2}" with "{1}" as backup whatever the case before left, and show
        // that saving works again once the obstacle is gone.
        ASSERT_TRUE(storage.Write("{1}\n"));
        ASSERT_TRUE(storage.Write("{2}\n"));
        // The entry inside matters: fs::remove deletes an empty folder but not a filled one, so
        // the name stays blocked.
        fs::create_directories(c.blocked / "inside");
        LogCapture log;

        EXPECT_FALSE(storage.Write("{3}\n")) << c.what;
        EXPECT_EQ(Contents(storage.FilePath()), "{2}\n") << c.what;
        EXPECT_EQ(Contents(storage.BackupPath()), "{1}\n") << c.what;
        EXPECT_EQ(CountLinesContaining(log, Log::Level::Error, c.blocked.string()), 1) << c.what;
        EXPECT_EQ(CountLinesContaining(log, Log::Level::Error, c.logged), 1) << c.what;
        // Has to go before the next case, whose first saves would otherwise meet the same
        // obstacle.
        fs::remove_all(c.blocked);
        EXPECT_FALSE(fs::exists(storage.TemporaryPath())) << c.what;
    }
}

TEST_F(SaveStorageTest, WithoutHardLinksTheBackupIsASyncedCopy) {
    const int errors[] = {EPERM, ENOTSUP, EOPNOTSUPP, EXDEV, EMLINK, ENOSYS};
    for (const int& error : errors) {
        // The loop variable is a reference into the array, so the pointer difference is the index
        // and the folders are "0" to "5". The error number would not do as a name, since ENOTSUP
        // and EOPNOTSUPP are equal on Linux. A new storage per error also lets each one log its
        // own warning.
        SaveStorage fresh(folder.Path() / std::to_string(&error - errors));
        LinksFailWith noLinks(error);
        LogCapture log;
        // The first save has no predecessor to keep, so the backup is made three times, yet the
        // warning below is expected once.
        for (int i = 1; i <= 4; ++i) ASSERT_TRUE(fresh.Write(fmt::format("{{{}}}\n", i))) << error;
        EXPECT_EQ(FileNames(fresh.FilePath().parent_path()),
                  (std::vector<std::string>{"data.json", "data.json.bak"}))
            << error;
        EXPECT_EQ(Contents(fresh.FilePath()), "{4}\n") << error;
        EXPECT_EQ(Contents(fresh.BackupPath()), "{3}\n") << error;
        EXPECT_EQ(CountLinesContaining(log, Log::Level::Warning, "has no hard links"), 1) << error;
    }
}

TEST_F(SaveStorageTest, WithoutHardLinksAFileIsSetAsideAsACopyThatReplacesNothing) {
    LinksFailWith noLinks(EPERM);
    ASSERT_TRUE(storage.Write("{1}\n"));
    ASSERT_TRUE(storage.Write("{2}\n"));
    Put(storage.FilePath(), "{2");
    const fs::path aside = folder.Path() / "data.json.corrupt-20260506T070809Z";

    const auto reading = storage.Read(Braced);
    EXPECT_EQ(reading.outcome, Outcome::RestoredFromBackup);
    EXPECT_EQ(reading.setAside, (std::vector<fs::path>{aside}));
    EXPECT_EQ(Contents(aside), "{2");
    EXPECT_FALSE(fs::exists(storage.FilePath()));

    // The backup is still there and the clock still stands, so this second damaged file wants the
    // same name. A copy could overwrite where a link would refuse, which is why the first one's
    // content is checked again.
    Put(storage.FilePath(), "{3");
    EXPECT_EQ(storage.Read(Braced).outcome, Outcome::RestoredFromBackup);
    EXPECT_EQ(Contents(aside), "{2");
    EXPECT_EQ(Contents(folder.Path() / "data.json.corrupt-20260506T070809Z-2"), "{3");
}

// Any other link failure is a failed save, which leaves the files as they were.
TEST_F(SaveStorageTest, AnotherLinkFailureIsAFailedSave) {
    ASSERT_TRUE(storage.Write("{1}\n"));
    ASSERT_TRUE(storage.Write("{2}\n"));
    // Installed after two good saves, so there is a file and a backup to protect. EIO is not among
    // the errors that mean a lack of hard links, so no copy is tried and the save fails.
    LinksFailWith failing(EIO);
    LogCapture log;
    EXPECT_FALSE(storage.Write("{3}\n"));
    EXPECT_EQ(Contents(storage.FilePath()), "{2}\n");
    EXPECT_EQ(Contents(storage.BackupPath()), "{1}\n");
    EXPECT_EQ(CountLinesContaining(log, Log::Level::Error, "cannot keep the backup as"), 1);
    EXPECT_EQ(CountLinesContaining(log, Log::Level::Warning, "has no hard links"), 0);
}

// A writer killed at any moment leaves a save that loads: the one before or the one being written.
TEST_F(SaveStorageTest, AWriterKilledAtAnyMomentNeverLosesTheSave) {
    std::vector<std::string> texts;
    // Each text has its own letter and length, from 4,000 to 80,000 characters between the braces,
    // so a mixture of two saves would match none of them even if Braced accepted it.
    for (int i = 0; i < 20; ++i)
        texts.push_back(fmt::format("{{{}}}\n", std::string(4000 * (i + 1), 'a' + i % 26)));
    const std::set<std::string> known(texts.begin(), texts.end());
    // Written before the first fork, so a child killed before its first save still leaves
    // something to load.
    ASSERT_TRUE(storage.Write(texts[0]));

    std::mt19937 random(11);
    std::uniform_int_distribution<int> delay(50, 2500);
    std::set<std::string> seen;
    for (int round = 0; round < 300; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Ends the child if the test process dies first, so that no writer goes on alone in
            // the folder.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // Each round starts at another text, round 3 with texts[3], and wraps around after the
            // twentieth. The count is high so that the kill, at most about 2.5 ms away, finds the
            // child still writing.
            for (int i = 0; i < 10000; ++i) storage.Write(texts[(round + i) % texts.size()]);
            // Leaves without destructors or exit handlers: a child that returned from here would
            // go on running the tests as a second process.
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone; kill only sends the signal, and a writer still
        // running could change the files during Read.
        waitpid(child, &status, 0);

        const auto reading = storage.Read(Braced);
        // Loaded is demanded, not RestoredFromBackup: data.json itself has to be there and whole
        // at every moment, without help from the backup.
        ASSERT_EQ(reading.outcome, Outcome::Loaded) << "round " << round;
        ASSERT_TRUE(known.contains(reading.text)) << "round " << round;
        seen.insert(reading.text);
    }
    // The kills must have landed after some completed saves too, or the test proved nothing.
    EXPECT_GT(seen.size(), 1u);
}

}  // namespace
