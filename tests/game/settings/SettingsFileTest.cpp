#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "game/settings/SettingsFile.h"
#include "tests/engine/services/TempFolder.h"

namespace fs = std::filesystem;

namespace {

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SettingsFile, MissingMeansTheDefaultsWithoutAWord) {
    engine::TempFolder folder;
    const SettingsFile read = SettingsFile::Read(folder.Path());
    EXPECT_EQ(read.settings, Settings{});
    EXPECT_TRUE(read.warnings.empty());
    EXPECT_TRUE(SettingsFile::Read(folder.Path() / "not-there").warnings.empty());
}

// Whatever the file holds, reading it gives settings to play with and says what it could not use.
TEST(SettingsFile, UnusableTextsMeanTheDefaultsAndAWarningNamingTheFile) {
    for (const std::string text : {"", "{\"sound\": 40", "[1, 2]", "\"myriad\"", "\xff\xfe"}) {
        const SettingsFile read = SettingsFile::Parse("/d/settings.json", text);
        EXPECT_EQ(read.settings, Settings{}) << text;
        ASSERT_EQ(read.warnings.size(), 1u) << text;
        EXPECT_NE(read.warnings[0].find("/d/settings.json"), std::string::npos) << read.warnings[0];
    }
}

TEST(SettingsFile, AWrongValueKeepsItsDefaultAndTheOthersAreRead) {
    const SettingsFile read = SettingsFile::Parse(
        "/d/settings.json", R"({"notation": "short", "sound": 250, "effects": "reduced", "music": "loud"})");
    EXPECT_EQ(read.settings.notation, Notation::Short);
    EXPECT_EQ(read.settings.effects, Settings::Effects::Reduced);
    EXPECT_EQ(read.settings.sound, 100);
    EXPECT_EQ(read.settings.music, 100);
    ASSERT_EQ(read.warnings.size(), 2u);
    EXPECT_NE(read.warnings[0].find("/d/settings.json: sound"), std::string::npos) << read.warnings[0];
    EXPECT_NE(read.warnings[1].find("/d/settings.json: music"), std::string::npos) << read.warnings[1];
}

TEST(SettingsFile, UnreadableFileMeansTheDefaultsAndAWarning) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads a file without permission";
    engine::TempFolder folder;
    WriteText(folder.Path() / "settings.json", R"({"sound": 10})");
    ::chmod((folder.Path() / "settings.json").c_str(), 0);
    const SettingsFile read = SettingsFile::Read(folder.Path());
    EXPECT_EQ(read.settings, Settings{});
    ASSERT_EQ(read.warnings.size(), 1u);
    EXPECT_NE(read.warnings[0].find("settings.json"), std::string::npos) << read.warnings[0];
}

TEST(SettingsFile, AFolderInItsPlaceMeansTheDefaultsAndAWarning) {
    engine::TempFolder folder;
    fs::create_directory(folder.Path() / "settings.json");
    const SettingsFile read = SettingsFile::Read(folder.Path());
    EXPECT_EQ(read.settings, Settings{});
    EXPECT_EQ(read.warnings.size(), 1u);
}

// A newer version's keys survive a run of this one.
TEST(SettingsFile, WritesWhatItReadsWithUnknownKeysKept) {
    engine::TempFolder folder;
    WriteText(folder.Path() / "settings.json", R"({"language": "ja", "sound": 30, "theme": {"dark": true}})");
    SettingsFile read = SettingsFile::Read(folder.Path());
    EXPECT_TRUE(read.warnings.empty());
    read.settings.effects = Settings::Effects::Reduced;
    ASSERT_TRUE(read.Write(folder.Path()));
    const nlohmann::json written = nlohmann::json::parse(Contents(folder.Path() / "settings.json"));
    EXPECT_EQ(written["language"], "ja");
    EXPECT_EQ(written["theme"]["dark"], true);
    EXPECT_EQ(written["sound"], 30);
    EXPECT_EQ(written["effects"], "reduced");
    EXPECT_EQ(written["confirmDiamonds"], "on");
    const SettingsFile again = SettingsFile::Read(folder.Path());
    EXPECT_EQ(again.settings, read.settings);
    EXPECT_FALSE(fs::exists(folder.Path() / "settings.json.tmp"));
}

// A writer killed at any moment leaves settings that read whole, without a warning: the ones before or the
// ones being written.
TEST(SettingsFile, AWriterKilledAtAnyMomentLeavesTheOldSettingsOrTheNew) {
    engine::TempFolder folder;
    SettingsFile file;
    file.unknownKeys["padding"] = std::string(20000, 'x');  // a file long enough to be caught halfway
    ASSERT_TRUE(file.Write(folder.Path()));
    std::mt19937 random(5);
    std::uniform_int_distribution<int> delay(50, 2500);
    std::set<int> seen;
    for (int round = 0; round < 200; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (int i = 0; i < 10000; ++i) {
                file.settings.sound = (round + i) % 101;
                file.Write(folder.Path());
            }
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const SettingsFile read = SettingsFile::Read(folder.Path());
        ASSERT_TRUE(read.warnings.empty()) << "round " << round << ": " << read.warnings[0];
        ASSERT_EQ(read.unknownKeys["padding"], file.unknownKeys["padding"]) << "round " << round;
        seen.insert(read.settings.sound);
    }
    // The kills must have landed after some completed writes too, or the test proved nothing.
    EXPECT_GT(seen.size(), 1u);
}

}  // namespace
