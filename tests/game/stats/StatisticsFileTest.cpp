#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/stats/StatisticsFile.h"
#include "tests/engine/services/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const fs::path file = "stats.json";

bool Says(const StatisticsFile& read, const std::string& text) {
    for (const std::string& warning : read.warnings)
        if (warning.find(text) != std::string::npos && warning.find(file.string()) != std::string::npos)
            return true;
    return false;
}

// Written and read back: the same record, the unknown values null, a newer version's keys kept.
TEST(StatisticsFileTest, AFileReadsBackAsItWasWrittenWithTheKeysItDoesNotKnow) {
    StatisticsFile written;
    written.statistics.playedSeconds = {12.5, std::nullopt};
    written.statistics.giantsSold = {3, 10};
    written.statistics.ascensions = {{AscensionType::Sun, "190000000", 1854.5},
                                     {AscensionType::Earth, "2", {}}};
    written.unknownKeys["fromANewerVersion"] = {1, 2};
    const StatisticsFile read = StatisticsFile::Parse(file, written.Text());
    EXPECT_TRUE(read.warnings.empty());
    EXPECT_EQ(read.statistics, written.statistics);
    EXPECT_EQ(read.Text(), written.Text());
    const auto json = nlohmann::json::parse(written.Text());
    EXPECT_EQ(json["version"], 1);
    EXPECT_TRUE(json["longestAbsenceSeconds"].is_null());
    EXPECT_TRUE(json["playedSeconds"]["all"].is_null());
}

// What cannot be used is unknown, said with the file and the key; the rest of the file is read.
TEST(StatisticsFileTest, AValueThatCannotBeUsedIsUnknownAndNamed) {
    struct Case {
        std::string text;
        std::string said;
    };
    const Case cases[] = {
        {R"({"giantsSold": {"run": -1, "all": 4}})", "giantsSold.run"},
        {R"({"giantsSold": {"run": 2.5, "all": 4}})", "giantsSold.run"},
        {R"({"giantsSold": {"run": 1, "all": 4}, "playedSeconds": 4})", "playedSeconds"},
        {R"({"giantsSold": {"run": 1, "all": 4}, "longestAbsenceSeconds": "long"})", "longestAbsenceSeconds"},
        {R"({"giantsSold": {"run": 1, "all": 4}, "ascensions": [{"layer": "Moon", "reward": "1"}]})",
         "ascensions[0].layer"},
        {R"({"giantsSold": {"run": 1, "all": 4}, "ascensions": [{"layer": "Sun", "reward": 12}]})",
         "ascensions[0].reward"},
    };
    for (const Case& test : cases) {
        const StatisticsFile read = StatisticsFile::Parse(file, test.text);
        EXPECT_TRUE(Says(read, test.said)) << test.text;
        EXPECT_EQ(read.statistics.giantsSold.all, 4) << test.text;
        EXPECT_TRUE(read.statistics.ascensions.empty()) << test.text;
    }
}

TEST(StatisticsFileTest, ATextThatIsNotAnObjectIsUnknownThroughout) {
    for (const char* text : {"", "[1]", R"({"giantsSold": )"}) {
        const StatisticsFile read = StatisticsFile::Parse(file, text);
        EXPECT_EQ(read.statistics, Statistics{}) << text;
        EXPECT_TRUE(Says(read, "is not a JSON object")) << text;
    }
}

TEST(StatisticsFileTest, AMissingFileIsToldApartFromAnUnreadableOne) {
    engine::TempFolder folder;
    EXPECT_TRUE(StatisticsFile::Read(folder.Path()).missing);
    fs::create_directory(folder.Path() / "stats.json");
    const StatisticsFile unreadable = StatisticsFile::Read(folder.Path());
    EXPECT_FALSE(unreadable.missing);
    EXPECT_EQ(unreadable.warnings.size(), 1u);
}

}  // namespace
