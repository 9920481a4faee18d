#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Program.h"
#include "RunFiles.h"
#include "tests/engine/services/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using app::testing::Ending;
using app::testing::ReadJson;
using app::testing::RunProgram;

class PlayStylesTest : public ::testing::Test {
protected:
    // The report of a seeded headless run in a fresh data folder of its own.
    nlohmann::json Report(std::vector<std::string> arguments) {
        const fs::path data = folder.Path() / ("data" + std::to_string(runs));
        const fs::path report = folder.Path() / ("report" + std::to_string(runs++) + ".json");
        arguments.insert(arguments.end(), {"--headless", "--seed", "7", "--data-dir", data.string(),
                                           "--report", report.string()});
        const Ending ending = RunProgram(arguments);
        EXPECT_EQ(ending.exitCode, 0) << ending.err;
        return ReadJson(report);
    }

    engine::TempFolder folder;
    int runs = 0;
};

bool HasMilestone(const nlohmann::json& report, const std::string& event, const std::string& coin) {
    for (const auto& milestone : report.at("milestones")) {
        if (milestone.at("event") == event && milestone.at("coin") == coin) return true;
    }
    return false;
}

// A style buys only through the interface, and the same seed and arguments give the same report; the casual
// player's absence is paid by the offline rewards.
TEST_F(PlayStylesTest, AStylePlayedTwiceWithOneSeedGivesTheSameReport) {
    struct Case {
        std::string style;
        int seconds;
    };
    for (const Case& c : {Case{"active", 150}, Case{"casual", 70}}) {
        const std::vector<std::string> arguments = {"--autoplay", c.style, "--seconds",
                                                    std::to_string(c.seconds)};
        const nlohmann::json first = Report(arguments);
        EXPECT_EQ(first, Report(arguments)) << c.style;
        EXPECT_FALSE(first.at("levels").empty()) << c.style;
        if (c.style == "active") {
            EXPECT_TRUE(HasMilestone(first, "unlocker", "Green")) << first.at("milestones");
            EXPECT_TRUE(HasMilestone(first, "unlock", "Green")) << first.at("milestones");
        }
        if (c.style == "casual") {
            ASSERT_EQ(first.at("offline").size(), 1u) << first.at("offline");
            // The save keeps its time to the second, so the absence may count one second more.
            EXPECT_GE(first.at("offline")[0].at("seconds").get<int>(), 240);
            EXPECT_LE(first.at("offline")[0].at("seconds").get<int>(), 241);
        }
    }
}

// A minute of the storm from the designer save that opens every screen: every frame is checked, the taps
// reach the interface, and no invariant breaks.
TEST_F(PlayStylesTest, AMinuteOfTheStormBreaksNoInvariant) {
    const fs::path data = folder.Path() / "storm";
    fs::create_directories(data);
    fs::copy_file(IDLEFARM_SAVES_DIR "/storm.json", data / "data.json");
    const fs::path report = folder.Path() / "storm.json";
    const Ending ending = RunProgram({"--headless", "--seconds", "60", "--seed", "1", "--autoplay", "storm",
                                      "--data-dir", data.string(), "--report", report.string()});
    const nlohmann::json invariants = ReadJson(report).at("invariants");
    EXPECT_EQ(ending.exitCode, 0) << invariants.at("violations");
    EXPECT_GE(invariants.at("frames"), 3599)
        << "every frame before the quit, and those of the purchases it lets end";
    EXPECT_GT(invariants.at("taps").get<int>(), 500);
    EXPECT_EQ(invariants.at("violationCount"), 0);
}

// The shipped catalogue with every Red price a thousand times higher: the starting coins buy nothing.
fs::path CatalogueWithNothingToBuyAtTheStart(const fs::path& folder) {
    nlohmann::json catalogue = ReadJson(IDLEFARM_DATA_DIR "/catalogue.json");
    std::vector<nlohmann::json*> pending{&catalogue};
    while (!pending.empty()) {
        nlohmann::json& node = *pending.back();
        pending.pop_back();
        if (node.is_object() && node.value("coinType", "") == "Red" && node.contains("baseCost"))
            node["baseCost"] = node["baseCost"].get<std::int64_t>() * 1000;
        if (node.is_structured()) {
            for (nlohmann::json& child : node) pending.push_back(&child);
        }
    }
    const fs::path file = folder / "nothing-to-buy.json";
    std::ofstream(file) << catalogue;
    return file;
}

// Idle play never touches the field: the harvester alone sells. Its round at the start finds nothing to buy
// here, and the next one is half an hour away.
TEST_F(PlayStylesTest, TheIdlePlayerOnlyWaitsForTheHarvester) {
    const std::string catalogue = CatalogueWithNothingToBuyAtTheStart(folder.Path()).string();
    const nlohmann::json idle = Report({"--autoplay", "idle", "--seconds", "60", "--catalogue", catalogue});
    const nlohmann::json none = Report({"--seconds", "60", "--catalogue", catalogue});
    EXPECT_EQ(idle.at("plants"), none.at("plants"));
    EXPECT_TRUE(idle.at("levels").empty());
}

// Each absence loses the focus, moves the clock and pays on the focus's return; the one at the end of the run
// is followed by 2 s more, and one over a day is capped.
TEST_F(PlayStylesTest, AnAbsenceIsPaidAndReportedAtItsTime) {
    const nlohmann::json report = Report({"--seconds", "20", "--away", "300@10", "--away", "90000"});
    const nlohmann::json& offline = report.at("offline");
    ASSERT_EQ(offline.size(), 2u) << offline;
    EXPECT_EQ(offline[0].at("at"), 10.0);
    EXPECT_EQ(offline[0].at("seconds"), 300);
    EXPECT_EQ(offline[0].at("capped"), false);
    EXPECT_EQ(offline[0].at("effective"), 300);
    EXPECT_NE(offline[0].at("paid").at("Red"), "0");
    EXPECT_EQ(offline[1].at("at"), 20.0);
    EXPECT_EQ(offline[1].at("seconds"), 90000);
    EXPECT_EQ(offline[1].at("capped"), true);
    EXPECT_EQ(offline[1].at("effective"), 86400);
    EXPECT_GE(report.at("gameSeconds").get<double>(), 21.9);
    EXPECT_EQ(report.at("ascensions"),
              (nlohmann::json{{"sun", 0}, {"earth", 0}, {"rewards", nlohmann::json::array()}}));
}

}  // namespace
