#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Program.h"
#include "RunFiles.h"
#include "engine/services/Clock.h"
#include "tests/engine/services/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using app::testing::Contents;
using app::testing::Ending;
using app::testing::Program;
using app::testing::ReadJson;
using app::testing::ReportedCoins;
using app::testing::RunProgram;
using app::testing::SavedCoins;

class HeadlessRunTest : public ::testing::Test {
protected:
    std::vector<std::string> Headless(int seconds, const fs::path& dataFolder) const {
        return {"--headless", "--seconds", std::to_string(seconds), "--data-dir", dataFolder.string()};
    }

    engine::TempFolder folder;
    fs::path data = folder.Path() / "data";
    fs::path report = folder.Path() / "report.json";
};

TEST_F(HeadlessRunTest, TheExitCodeSaysWhetherTheProgressAndTheReportWereKept) {
    struct Case {
        bool dataFolderIsAFile;
        bool reportFolderMissing;
        int exitCode;
        std::string said;
    };
    const Case cases[] = {
        {false, false, 0, ""},
        {false, true, 1,
         "Cannot write the report " + (folder.Path() / "missing" / "report.json").string() +
             ": No such file or directory"},
        {true, false, 3, "the progress of this run was not kept: the last save failed"},
        {true, true, 3, "the progress of this run was not kept"},
    };
    const fs::path file = folder.Path() / "file";
    std::ofstream(file) << "x";
    for (const Case& c : cases) {
        const fs::path written = c.reportFolderMissing ? folder.Path() / "missing" / "report.json" : report;
        std::vector<std::string> arguments = Headless(1, c.dataFolderIsAFile ? file : data);
        arguments.insert(arguments.end(), {"--report", written.string()});
        const Ending ending = RunProgram(arguments);
        EXPECT_EQ(ending.exitCode, c.exitCode) << ending.err;
        EXPECT_NE(ending.err.find(c.said), std::string::npos) << ending.err;
        EXPECT_EQ(fs::exists(written), !c.reportFolderMissing);
        // A data folder that is a file is no first start: the log names the problem instead.
        EXPECT_EQ(ending.err.find("No save file yet in " + file.string()), std::string::npos) << ending.err;
        EXPECT_EQ(ending.err.find("cannot hold a save") != std::string::npos, c.dataFolderIsAFile)
            << ending.err;
    }
}

TEST_F(HeadlessRunTest, NoSecondsReportsTheLoadedSaveAndWritesNoSave) {
    ASSERT_EQ(RunProgram(Headless(1, data)).exitCode, 0);
    nlohmann::json save = ReadJson(data / "data.json");
    for (auto& coin : save.at("coinDatas")) {
        if (coin.at("type") == 2) coin["amount"] = "60000000000000";
    }
    std::ofstream(data / "data.json") << save.dump();
    const std::string saved = Contents(data / "data.json");
    const std::string backup = Contents(data / "data.json.bak");

    std::vector<std::string> arguments = Headless(0, data);
    arguments.insert(arguments.end(), {"--report", report.string()});
    const Ending ending = RunProgram(arguments);
    EXPECT_EQ(ending.exitCode, 0) << ending.err;
    EXPECT_NE(ending.out.find("Red: 60000000000000\n"), std::string::npos) << ending.out;
    EXPECT_EQ(ReportedCoins(ReadJson(report)).at("Red"), "60000000000000");
    EXPECT_GT(ReadJson(report).at("flagCount").get<int>(), 0);
    EXPECT_EQ(Contents(data / "data.json"), saved);
    EXPECT_EQ(Contents(data / "data.json.bak"), backup);
}

// The kill comes before the run's first save, so the save is the one the run started from; the dump asked for
// before the kill is there, and nothing of the quit.
TEST_F(HeadlessRunTest, AKillEndsTheRunAtItsFrameWithoutAnythingOfTheQuit) {
    ASSERT_EQ(RunProgram(Headless(1, data)).exitCode, 0);
    const std::string saved = Contents(data / "data.json");
    const std::string backup = Contents(data / "data.json.bak");
    const fs::path dump = folder.Path() / "ui.json";

    std::vector<std::string> arguments = Headless(10, data);
    arguments.insert(arguments.end(), {"--kill-at", "5", "--report", report.string(), "--dump-ui",
                                       dump.string(), "--dump-ui-at", "2"});
    const Ending ending = RunProgram(arguments);
    EXPECT_EQ(ending.exitCode, 4) << ending.err;
    EXPECT_EQ(ending.out, "") << "no summary";
    EXPECT_EQ(Contents(data / "data.json"), saved);
    EXPECT_EQ(Contents(data / "data.json.bak"), backup);
    EXPECT_TRUE(fs::exists(folder.Path() / "ui.2.json"));
    EXPECT_FALSE(fs::exists(dump));
    EXPECT_FALSE(fs::exists(report));
}

// The signal comes once the game has loaded, long before the clock would end the run.
TEST_F(HeadlessRunTest, ASignalQuitsTheWayAnApplicationQuitsAndKeepsEverySale) {
    for (int signal : {SIGINT, SIGTERM}) {
        std::vector<std::string> arguments = Headless(86400, data);
        arguments.insert(arguments.end(), {"--autoplay", "--report", report.string()});
        Program program(arguments);
        ASSERT_TRUE(program.WaitForLine("load complete"));
        program.Signal(signal);
        const Ending ending = program.Wait();
        EXPECT_EQ(ending.exitCode, 0) << signal << ending.err;
        EXPECT_NE(ending.err.find("the work under way ends, then the game saves and quits"),
                  std::string::npos)
            << ending.err;
        const nlohmann::json summary = ReadJson(report);
        ASSERT_TRUE(summary.is_object()) << signal;
        EXPECT_LT(summary.at("frames").get<std::int64_t>(), 86400 * 60);
        EXPECT_GT(summary.at("savesWritten").get<int>(), 0);
        EXPECT_EQ(ReportedCoins(summary), SavedCoins(ReadJson(data / "data.json"))) << signal;
    }
}

// Both come while the program is stopped, so the second is there before the first has been answered.
TEST_F(HeadlessRunTest, ASecondSignalEndsTheProgramAtOnce) {
    Program program(Headless(86400, data));
    ASSERT_TRUE(program.WaitForLine("load complete"));
    program.Signal(SIGSTOP);
    program.Signal(SIGINT);
    program.Signal(SIGTERM);
    program.Signal(SIGCONT);
    const Ending ending = program.Wait();
    EXPECT_EQ(ending.exitCode, -1);
    EXPECT_TRUE(ending.signal == SIGINT || ending.signal == SIGTERM) << ending.signal;
}

// Without --log-level the level is info.
TEST_F(HeadlessRunTest, TheLogLevelHoldsForTheTerminalAndTheLogFile) {
    struct Case {
        std::string level;
        std::string held;     // "" for nothing in particular
        std::string notHeld;  // "" for nothing in particular
    };
    const Case cases[] = {
        {"debug", "[debug] Quitting after 0 more frames", ""},
        {"", "[info] Saved", "[debug] "},
        {"warning", "", "[info] "},
    };
    for (const Case& c : cases) {
        fs::remove_all(data);
        std::vector<std::string> arguments = Headless(1, data);
        if (!c.level.empty()) arguments.insert(arguments.end(), {"--log-level", c.level});
        const Ending ending = RunProgram(arguments);
        EXPECT_EQ(ending.exitCode, 0) << ending.err;
        for (const std::string& log : {ending.err, Contents(data / "idlefarm.log")}) {
            if (!c.held.empty()) {
                EXPECT_NE(log.find(c.held), std::string::npos) << c.level << ": " << log;
            }
            if (!c.notHeld.empty()) {
                EXPECT_EQ(log.find(c.notHeld), std::string::npos) << c.level << ": " << log;
            }
        }
    }
}

// A script's steps run in the frames their times name: two S presses in developer mode save twice more than
// the run would (its new game and its quit), and a touch is held on the way.
TEST_F(HeadlessRunTest, AScriptPressesItsKeysAndHoldsItsTouchesAtTheirTimes) {
    const fs::path script = folder.Path() / "script.json";
    std::ofstream(script) << R"([{"at": 0.5, "key": "S"}, {"at": 1.5, "touch": [540, 960], "for": 0.25},
                                 {"at": 1.5, "key": "S"}])";
    std::vector<std::string> arguments = Headless(2, data);
    arguments.insert(arguments.end(), {"--dev", "--script", script.string(), "--report", report.string(),
                                       "--screen", "1170x2532", "--safe-area", "0,102,1170,2328"});
    const Ending ending = RunProgram(arguments);
    EXPECT_EQ(ending.exitCode, 0) << ending.err;
    EXPECT_EQ(ReadJson(report).at("savesWritten").get<int>(), 4);
}

// The draw lists asked for at their times show the screen as it was then: the script turns the phone between
// them, and the list of the quit keeps the turned screen.
TEST_F(HeadlessRunTest, AScreenStepTurnsTheScreenBetweenTheDrawListsOfItsTimes) {
    const fs::path script = folder.Path() / "turn.json";
    std::ofstream(script) << R"([{"at": 1.5, "screen": [2532, 1170]}])";
    const fs::path list = folder.Path() / "draw.json";
    std::vector<std::string> arguments = Headless(3, data);
    arguments.insert(arguments.end(),
                     {"--script", script.string(), "--screen", "1170x2532", "--safe-area", "0,102,1170,2328",
                      "--dump-draw", list.string(), "--dump-draw-at", "1", "--dump-draw-at", "2.0"});
    const Ending ending = RunProgram(arguments);
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    const nlohmann::json before = ReadJson(folder.Path() / "draw.1.json");
    const nlohmann::json after = ReadJson(folder.Path() / "draw.2.0.json");
    EXPECT_EQ(before.at("screen"), nlohmann::json::parse("[1170, 2532]"));
    EXPECT_EQ(after.at("screen"), nlohmann::json::parse("[2532, 1170]"));
    EXPECT_EQ(ReadJson(list).at("screen"), nlohmann::json::parse("[2532, 1170]"));
    EXPECT_NE(after.at("commands"), ReadJson(list).at("commands"));  // a second later, the crops moved on
}

// The designer save that fills the field does so with no player: the drops outrun the harvester.
TEST_F(HeadlessRunTest, TheFieldSaveFillsTheFieldWithAboutThreeHundredPlants) {
    fs::create_directories(data);
    fs::copy_file(IDLEFARM_SAVES_DIR "/field.json", data / "data.json");
    std::vector<std::string> arguments = Headless(10, data);
    arguments.insert(arguments.end(), {"--seed", "1", "--report", report.string()});
    const Ending ending = RunProgram(arguments);
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    const nlohmann::json written = ReadJson(report);
    EXPECT_GE(written.at("plants").at("onField").get<int>(), 280);
    EXPECT_LE(written.at("plants").at("onField").get<int>(), 360);
    EXPECT_EQ(written.at("offline"), nlohmann::json::array()) << "no absence is paid";
}

// The shipped units load in 2 seconds, one kind a second from the start. Headless nothing asks to see an ad
// here, so the report counts only the loads that failed: by chance, for want of the network as they end (the
// script's step), or not at all when the network is off from the start (the passes then ask for nothing).
TEST_F(HeadlessRunTest, TheAdNetworkSettingsAndTheScriptsNetworkStepShowInTheReport) {
    const fs::path script = folder.Path() / "network.json";
    std::ofstream(script) << R"([{"at": 1.5, "network": false}, {"at": 7, "closeAd": true}])";
    const struct {
        std::vector<std::string> options;
        int failedEach;
    } cases[] = {
        {{"--ad-failure-rate", "1"}, 1},
        {{"--ad-failure-rate", "0"}, 0},
        {{"--ad-failure-rate", "0", "--script", script.string()}, 1},
        {{"--ad-failure-rate", "1", "--network", "off", "--review-fails"}, 0},
    };
    for (const auto& c : cases) {
        fs::remove_all(data);
        std::vector<std::string> arguments = Headless(8, data);
        arguments.insert(arguments.end(), {"--seed", "3", "--report", report.string()});
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const Ending ending = RunProgram(arguments);
        ASSERT_EQ(ending.exitCode, 0) << ending.err;
        const nlohmann::json written = ReadJson(report);
        for (const char* kind : {"Daily", "Diamond", "IdleReward", "Price"}) {
            const nlohmann::json& ad = written.at("ads").at(kind);
            EXPECT_EQ(ad.at("failed").get<int>(), c.failedEach) << kind << " " << c.options.back();
            EXPECT_EQ(ad.at("shown").get<int>(), 0);
            EXPECT_EQ(ad.at("earned").get<int>(), 0);
        }
        EXPECT_EQ(written.at("reviews"), nlohmann::json({{"requests", 0}, {"failed", 0}, {"launched", 0}}));
    }
}

// Nothing runs, and nothing is saved, when the script or the screen could not be played as written.
TEST_F(HeadlessRunTest, AScriptOrAScreenThatCannotBePlayedIsRefusedBeforeTheRun) {
    struct Case {
        std::string script;  // "" for none
        std::vector<std::string> options;
        std::string reason;
    };
    const Case cases[] = {
        {"[{\"at\": 1}]",
         {},
         "step 0 needs exactly one of \"click\", \"touch\", \"key\", \"window\", \"network\""},
        {"[{\"at\": 1, \"network\": \"off\"}]", {}, "has a \"network\" that is not true or false"},
        {"[{\"at\": 1, \"closeAd\": false}]", {}, "has a \"closeAd\" that is not true"},
        {"[{\"at\": 1, \"closeAd\": true, \"for\": 1}]", {}, "has \"for\", which only a touch takes"},
        {"[{\"at\": 1, \"jump\": 2}]", {}, "step 0 has an unknown field \"jump\""},
        {"[{\"at\": 2, \"key\": \"S\"}, {\"at\": 1, \"key\": \"S\"}]",
         {},
         "step 1 comes before the step before it"},
        {"[{\"at\": 5, \"key\": \"S\"}]", {}, "step 0 at 5 s comes after the run's last frame"},
        // Times whose frame would not fit in an integer.
        {"[{\"at\": 2e17, \"key\": \"S\"}]", {}, "step 0 at 2e+17 s comes after the run's last frame"},
        {"[{\"at\": 1, \"touch\": [1, 2], \"for\": 1e300}]",
         {},
         "step 0 has a \"for\" of 1e+300 s, longer than the run's 5 s"},
        {"[{\"at\": 1, \"key\": \"F1\"}]", {}, "is not A to Z, Escape, Space or Return"},
        {"[{\"at\": 1, \"touch\": [1]}]", {}, "is not [x, y] in screen pixels"},
        {"[{\"at\": 1, \"touch\": [1, 2], \"for\": 0}]", {}, "has a \"for\" that is not above 0"},
        {"[{\"at\": 1, \"screen\": [1920, 1080], \"for\": 1}]",
         {},
         "step 0 has \"for\", which only a touch takes"},
        {"[{\"at\": 1, \"screen\": [1920]}]",
         {},
         "step 0 has a \"screen\" that is not [W, H], two whole numbers"},
        {"[{\"at\": 1, \"screen\": [1920, 0]}]", {}, "step 0 has a \"screen\" that is not [W, H]"},
        {"[{\"at\": 1, \"screen\": [1920.5, 1080]}]", {}, "step 0 has a \"screen\" that is not [W, H]"},
        {"[{\"at\": 1, \"screen\": [3000000000, 1080]}]", {}, "step 0 has a \"screen\" that is not [W, H]"},
        {"[{\"at\": 1, \"screen\": \"1920x1080\"}]", {}, "step 0 has a \"screen\" that is not [W, H]"},
        {"[{\"at\": 1, \"screen\": [1920, 1080]}]",
         {"--screenshot", (folder.Path() / "shot.png").string()},
         "step 0 has a \"screen\", which only a --headless run without --screenshot can change"},
        {"[{\"at\": 1, \"clipboard\": 5}]", {}, "step 0 has a \"clipboard\" that is not a text"},
        {"[{\"at\": 1, \"clipboard\": \"save\"}]",
         {"--screenshot", (folder.Path() / "shot.png").string()},
         "step 0 has a \"clipboard\", which only a --headless run without --screenshot can change"},
        {"{", {}, "is not JSON"},
        {"[]", {"--autoplay"}, "use --autoplay harvest"},
        {"", {"--screen", "1080x0"}, "--screen: must be WxH"},
        {"", {"--safe-area", "0,0,1080"}, "--safe-area: must be X,Y,W,H"},
        {"", {"--safe-area", "0,100,1080,1900"}, "--safe-area: must lie within the --screen"},
        {"", {"--dump-draw-at", "1"}, "--dump-draw-at: needs --dump-draw FILE"},
        {"",
         {"--dump-draw", (folder.Path() / "draw.json").string(), "--dump-draw-at", "6"},
         "--dump-draw-at: 6 is not within the run's 5 s"},
        {"", {"--network", "maybe"}, "--network: must be on or off"},
        {"", {"--ad-failure-rate", "1.5"}, "--ad-failure-rate: must be a number from 0 to 1"},
        {"", {"--ads", "/nonexistent/ads.json"}, "cannot open the ad settings /nonexistent/ads.json"},
        {"",
         {"--script", folder.Path().string()},
         "cannot open the script " + folder.Path().string() + ": it is not a file"},
    };
    const fs::path script = folder.Path() / "script.json";
    for (const Case& c : cases) {
        std::vector<std::string> arguments = Headless(5, data);
        if (!c.script.empty()) {
            std::ofstream(script) << c.script;
            arguments.insert(arguments.end(), {"--script", script.string()});
        }
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const Ending ending = RunProgram(arguments);
        EXPECT_EQ(ending.exitCode, 2) << c.reason;
        EXPECT_NE(ending.err.find(c.reason), std::string::npos) << ending.err;
        EXPECT_EQ(std::count(ending.err.begin(), ending.err.end(), '\n'), 1) << ending.err;
        EXPECT_FALSE(fs::exists(data / "data.json")) << c.reason;
    }
}

// A click on what is not there ends the run the way an application quits: the save, the report and the dumps
// are written, and the exit code says the script was at fault. The dumps come at their times and at the end.
TEST_F(HeadlessRunTest, AClickOnNoActiveObjectQuitsWithTheSaveReportAndDumpsThenExitsTwo) {
    const fs::path script = folder.Path() / "script.json";
    std::ofstream(script) << R"([{"at": 0.5, "click": "Main Camera"}, {"at": 1.5, "click": "Nothing/Here"}])";
    const fs::path dump = folder.Path() / "ui.json";
    std::vector<std::string> arguments = Headless(3, data);
    arguments.insert(arguments.end(), {"--script", script.string(), "--report", report.string(), "--dump-ui",
                                       dump.string(), "--dump-ui-at", "1", "--dump-ui-at", "3"});
    const Ending ending = RunProgram(arguments);
    EXPECT_EQ(ending.exitCode, 2) << ending.err;
    EXPECT_NE(ending.err.find("script step 0: Main Camera: not clicked"), std::string::npos) << ending.err;
    EXPECT_NE(ending.err.find("step 1 clicks Nothing/Here, which names no active object"), std::string::npos)
        << ending.err;
    EXPECT_TRUE(fs::exists(data / "data.json"));
    EXPECT_LT(ReadJson(report).at("frames").get<int>(), 3 * 60);
    EXPECT_NEAR(ReadJson(folder.Path() / "ui.1.json").at("time").get<double>(), 61.0 / 60, 1e-3);
    EXPECT_TRUE(ReadJson(folder.Path() / "ui.3.json").at("objects").is_array());  // the quit came first
    EXPECT_TRUE(ReadJson(dump).at("objects").is_array());
}

// The clock of the run moves by every absence, three of the longest at one time included, and the save
// keeps the time it reached.
TEST_F(HeadlessRunTest, AbsencesAtOneTimeMoveTheClockByTheirWholeSum) {
    const auto started = std::chrono::system_clock::now();
    std::vector<std::string> arguments = Headless(1, data);
    for (int i = 0; i < 3; ++i) arguments.insert(arguments.end(), {"--away", "2147483647"});
    const Ending ending = RunProgram(arguments);
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    const auto saved =
        engine::Clock::ParseLocalText(ReadJson(data / "data.json").at("savedTime").get<std::string>());
    ASSERT_TRUE(saved);
    const auto moved = std::chrono::duration_cast<std::chrono::hours>(*saved - started).count();
    EXPECT_EQ(moved, 3LL * 2147483647 / 3600);
}

// A save file that is not a file, or an output over one of the data folder's own files, stops the run before
// it starts, in one line, and the save stays as it was.
TEST_F(HeadlessRunTest, ADataFolderThatCannotBeUsedOrAnOutputOverItsFilesIsRefused) {
    ASSERT_EQ(RunProgram(Headless(1, data)).exitCode, 0);
    const std::string saved = Contents(data / "data.json");
    const fs::path link = folder.Path() / "link.json";
    fs::create_hard_link(data / "data.json", link);
    const struct {
        std::vector<std::string> options;
        std::string reason;
    } outputs[] = {
        {{"--report", (data / "data.json").string()},
         "--report: " + (data / "data.json").string() + " would overwrite"},
        {{"--report", (data / ".." / "data" / "idlefarm.lock").string()}, "--report: "},
        {{"--report", link.string()}, "--report: " + link.string() + " would overwrite"},
        {{"--dump-ui", (data / "data.json.bak").string()}, "--dump-ui: "},
        {{"--dump-draw", (data / "idlefarm.log").string()}, "--dump-draw: "},
        {{"--dump-ui", (data / "stats.json").string()}, "--dump-ui: "},
        {{"--report", (data / "settings.json").string()}, "--report: "},
        {{"--dump-draw", (data / "export.json").string()}, "--dump-draw: "},
    };
    for (const auto& c : outputs) {
        std::vector<std::string> arguments = Headless(1, data);
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const Ending ending = RunProgram(arguments);
        EXPECT_EQ(ending.exitCode, 2) << c.reason;
        EXPECT_NE(ending.err.find(c.reason), std::string::npos) << ending.err;
        EXPECT_EQ(std::count(ending.err.begin(), ending.err.end(), '\n'), 1) << ending.err;
        EXPECT_EQ(Contents(data / "data.json"), saved) << c.reason;
    }

    // Read, a FIFO waits for a writer and a device may never end.
    const struct {
        std::string file;
        std::string kind;
        void (*make)(const fs::path&);
    } files[] = {
        {"data.json", "a FIFO", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
        {"data.json", "a device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"data.json.bak", "a folder", [](const fs::path& file) { fs::create_directory(file); }},
    };
    for (const auto& c : files) {
        const fs::path odd = folder.Path() / "odd";
        fs::remove_all(odd);
        fs::create_directory(odd);
        c.make(odd / c.file);
        const Ending ending = RunProgram(Headless(1, odd));
        EXPECT_EQ(ending.exitCode, 2) << c.kind;
        EXPECT_NE(ending.err.find("the save file " + (odd / c.file).string() + " is " + c.kind +
                                  ", not a regular file"),
                  std::string::npos)
            << ending.err;
        EXPECT_EQ(std::count(ending.err.begin(), ending.err.end(), '\n'), 1) << ending.err;
    }
}

// The lock of a data folder, taken without waiting: 0, or the errno of flock.
int LockFolder(int fd) {
    return flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
}

// The first program holds the folder for its whole run; a second one, headless or in the window, stops at its
// start and saves nothing there. The lock file stays.
TEST_F(HeadlessRunTest, ASecondProgramOnOneDataFolderIsRefused) {
    ASSERT_EQ(RunProgram(Headless(1, data)).exitCode, 0);
    const std::string saved = Contents(data / "data.json");
    const fs::path lockFile = data / "idlefarm.lock";
    {
        const int fd = open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(LockFolder(fd), 0);
        for (const std::vector<std::string>& arguments :
             {Headless(1, data), std::vector<std::string>{"--seconds", "1", "--data-dir", data.string()}}) {
            const Ending ending = RunProgram(arguments);
            EXPECT_EQ(ending.exitCode, 2) << ending.err;
            EXPECT_EQ(ending.err, "idlefarm: another idlefarm is using " + data.string() + "\n");
        }
        EXPECT_EQ(Contents(data / "data.json"), saved);
        close(fd);
    }

    Program first(Headless(86400, data));
    ASSERT_TRUE(first.WaitForLine("load complete"));
    const int fd = open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(LockFolder(fd), EWOULDBLOCK);
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait().exitCode, 0);
    EXPECT_EQ(LockFolder(fd), 0);
    close(fd);
    EXPECT_TRUE(fs::exists(lockFile));
}

}  // namespace
