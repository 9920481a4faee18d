#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/services/Log.h"
#include "game/core/GameContext.h"
#include "game/economy/Notation.h"
#include "game/settings/SettingsRun.h"
#include "tests/engine/services/TempFolder.h"

namespace fs = std::filesystem;

namespace {

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SettingsRunTest : public ::testing::Test {
protected:
    fs::path File() const { return folder.Path() / "settings.json"; }
    void WriteFile(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }

    GameContext context;
    engine::TempFolder folder;
    SettingsRun& run = SettingsRun::Current();
};

TEST_F(SettingsRunTest, TheFilesNotationIsTheOneAmountsAreShownIn) {
    WriteFile(R"({"notation": "scientific"})");
    run.Start(folder.Path(), {});
    EXPECT_EQ(DisplayNotation(), Notation::Scientific);
    run.Change([](Settings& settings) { settings.notation = Notation::Engineering; });
    EXPECT_EQ(DisplayNotation(), Notation::Engineering);
}

TEST_F(SettingsRunTest, AChangeIsWrittenAtOnce) {
    run.Start(folder.Path(), {});
    EXPECT_FALSE(fs::exists(File()));
    run.Change([](Settings& settings) { settings.sound = 40; });
    EXPECT_EQ(run.FilesWritten(), 1);
    EXPECT_EQ(nlohmann::json::parse(Contents(File()))["sound"], 40);
}

// A run given settings on its command line leaves the player's file as it was, even when the popup changes
// one.
TEST_F(SettingsRunTest, OverridesActButAreNeverWritten) {
    WriteFile(R"({"notation": "short", "sound": 70})");
    run.Start(folder.Path(), {{"sound", "0"}, {"effects", "reduced"}});
    EXPECT_EQ(SettingsRun::InForce().sound, 0);
    EXPECT_EQ(SettingsRun::InForce().effects, Settings::Effects::Reduced);
    EXPECT_EQ(SettingsRun::InForce().notation, Notation::Short);
    run.Change([](Settings& settings) { settings.music = 10; });
    EXPECT_EQ(SettingsRun::InForce().music, 10);
    EXPECT_EQ(run.FilesWritten(), 0);
    EXPECT_EQ(Contents(File()), R"({"notation": "short", "sound": 70})");
}

TEST_F(SettingsRunTest, ABrokenFileStartsWithTheDefaultsAndLogsAWarning) {
    engine::LogCapture log;
    WriteFile(R"({"notation": "roman")");
    run.Start(folder.Path(), {});
    EXPECT_EQ(SettingsRun::InForce(), Settings{});
    EXPECT_EQ(DisplayNotation(), Notation::Myriad);
    int warnings = 0;
    for (const auto& line : log.Lines())
        if (line.level == engine::Log::Level::Warning &&
            line.message.find(File().string()) != std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, 1);
    // The broken file is replaced by the next change, not set aside: it held no game.
    run.Change([](Settings& settings) { settings.effects = Settings::Effects::Reduced; });
    EXPECT_EQ(nlohmann::json::parse(Contents(File()))["effects"], "reduced");
}

}  // namespace
