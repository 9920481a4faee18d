#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Program.h"
#include "RunFiles.h"
#include "tests/engine/services/TempFolder.h"

// The store panel's screens as a player meets them: the achievement list and its claims, and the panel's
// slides under quick taps and popups.
namespace {

namespace fs = std::filesystem;
using app::testing::DumpedObject;
using app::testing::Ending;
using app::testing::ReadJson;
using app::testing::ReportedCoins;
using app::testing::RunProgram;
using Json = nlohmann::json;

constexpr const char* panel = "Canvas/SafeAreaPanel/---Store---";
constexpr const char* tabBar = "Canvas/SafeAreaPanel/TabBar/";
constexpr const char* achievementsScreen = "Canvas/SafeAreaPanel/---Store---/AchievementsScreen";
constexpr const char* rows = "Canvas/SafeAreaPanel/---Store---/AchievementsScreen/Scroll/Content/";
constexpr const char* badge = "Canvas/SafeAreaPanel/TabBar/AchievementsTab/Notification";
constexpr float restingY = 200;  // the open panel's lower edge, on the tab bar
const Json white = {1.0, 1.0, 1.0, 1.0};
const Json grey = {0.392, 0.392, 0.392, 1.0};

// Lifetime totals of flags, by flag id, written into a new game's save.
using Totals = std::map<std::string, std::string>;

// The shown object at this path in an interface dump; a discarded value when it is not shown.
Json Shown(const Json& dump, const std::string& path) {
    return DumpedObject(dump, path).value_or(Json(Json::value_t::discarded));
}

// A dump names the first of siblings that share a name without an index.
std::string Row(int index) {
    const std::string row = std::string(rows) + "AchievementRow(Clone)";
    return index == 0 ? row : row + "[" + std::to_string(index) + "]";
}

// The icons of the list's rows from the top: each names its achievement.
std::vector<std::string> RowIcons(const Json& dump) {
    std::vector<std::string> icons;
    for (int i = 0;; ++i) {
        const Json icon = Shown(dump, Row(i) + "/Icon");
        if (icon.is_discarded()) return icons;
        icons.push_back(icon.at("sprite"));
    }
}

std::string Click(const std::string& at, const std::string& path) {
    return R"({"at": )" + at + R"(, "click": ")" + path + R"("})";
}

std::string Tab(const std::string& name) {
    return std::string(tabBar) + name + "Tab";
}

std::string ClaimButton(int row) {
    return Row(row) + "/Button";
}

const std::string claimAll = std::string(achievementsScreen) + "/ClaimAll";

// What a seeded headless run leaves: its report, its save and its interface at the asked seconds.
struct Played {
    Json report;
    Json save;
    std::map<std::string, Json> dumps;
};

class StoreScreensTest : public ::testing::Test {
protected:
    // A run of `steps` from a new game's save with `totals` as the flags' lifetime totals, its save time
    // ahead so that no absence is paid.
    Played Play(const std::string& name, const Totals& totals, const std::vector<std::string>& steps,
                int seconds, const std::vector<std::string>& dumpAt) const {
        const fs::path data = folder.Path() / name / "data";
        WriteSave(totals, data);
        const fs::path script = folder.Path() / name / "script.json";
        std::ofstream(script) << "[" << Joined(steps) << "]";
        const fs::path report = folder.Path() / name / "report.json";
        const fs::path dump = folder.Path() / name / "ui.json";
        std::vector<std::string> arguments = {"--headless",
                                              "--seconds",
                                              std::to_string(seconds),
                                              "--seed",
                                              "1",
                                              "--data-dir",
                                              data.string(),
                                              "--script",
                                              script.string(),
                                              "--report",
                                              report.string(),
                                              "--dump-ui",
                                              dump.string()};
        for (const std::string& at : dumpAt) arguments.insert(arguments.end(), {"--dump-ui-at", at});
        const Ending ending = RunProgram(arguments);
        EXPECT_EQ(ending.exitCode, 0) << ending.err;
        Played run{ReadJson(report), ReadJson(data / "data.json"), {}};
        for (const std::string& at : dumpAt)
            run.dumps[at] = ReadJson(folder.Path() / name / ("ui." + at + ".json"));
        return run;
    }

private:
    static std::string Joined(const std::vector<std::string>& steps) {
        std::string joined;
        for (const std::string& step : steps) joined += (joined.empty() ? "" : ", ") + step;
        return joined;
    }

    void WriteSave(const Totals& totals, const fs::path& data) const {
        Json save = NewGame();
        for (Json& flag : save.at("flags")) {
            const auto total = totals.find(flag.at("id"));
            if (total != totals.end()) flag["achievedScore"] = total->second;
        }
        save["savedTime"] = "2200/01/01 00:00:00";
        fs::create_directories(data);
        std::ofstream(data / "data.json") << save.dump();
    }

    Json NewGame() const {
        const fs::path data = folder.Path() / "new-game";
        if (!fs::exists(data / "data.json")) {
            const Ending ending = RunProgram({"--headless", "--seconds", "1", "--data-dir", data.string()});
            EXPECT_EQ(ending.exitCode, 0) << ending.err;
        }
        return ReadJson(data / "data.json");
    }

    engine::TempFolder folder;
};

// The claim flags a save holds as claimed.
std::vector<std::string> Claimed(const Json& save) {
    std::vector<std::string> claimed;
    for (const Json& flag : save.at("flags")) {
        const std::string id = flag.at("id");
        if (id.ends_with("Achievement") && flag.at("achievedScore") == "1") claimed.push_back(id);
    }
    return claimed;
}

// Carrot's first tier claimed already, Corn's second tier claimable, and 5 diamonds earned: Corn's claim pays
// the Diamond achievement's first tier (10 earned), after the claim has refreshed the badge.
TEST_F(StoreScreensTest, ClaimableRowsComeFirstEachTimeTheListIsShownAndStayInPlaceWhileItIsOpen) {
    const Totals totals = {
        {"Carrot", "50"}, {"Carrot10Achievement", "1"}, {"Corn", "500"}, {"DiamondTotalAmount", "5"}};
    const std::string achievements = Tab("Achievements");
    const Played run = Play("sorted", totals,
                            {Click("1", achievements), Click("2", ClaimButton(0)), Click("3", achievements),
                             Click("4", achievements)},
                            5, {"1.5", "2.5", "4.5"});
    const std::vector<std::string> catalogue = {"Carrot",      "Cabbage",      "Corn",        "Eggplant",
                                                "WhiteRadish", "RainbowBerry", "BlackBerry",  "coin_Red",
                                                "coin_Green",  "coin_Yellow",  "coin_Purple", "coin_White",
                                                "coin_Sun",    "coin_Earth",   "coin_Diamond"};
    std::vector<std::string> cornFirst = catalogue;
    cornFirst.erase(cornFirst.begin() + 2);
    cornFirst.insert(cornFirst.begin(), "Corn");
    std::vector<std::string> diamondFirst = catalogue;
    diamondFirst.pop_back();
    diamondFirst.insert(diamondFirst.begin(), "coin_Diamond");

    const Json& shown = run.dumps.at("1.5");
    EXPECT_EQ(RowIcons(shown), cornFirst) << "the claimable row first, the others in catalogue order";
    EXPECT_EQ(Shown(shown, ClaimButton(0)).at("color"), white);
    EXPECT_EQ(Shown(shown, badge).at("imageEnabled"), true);

    const Json& claimed = run.dumps.at("2.5");
    EXPECT_EQ(RowIcons(claimed), cornFirst) << "the claimed row stays where the finger was";
    EXPECT_EQ(Shown(claimed, ClaimButton(0)).at("color"), grey);
    EXPECT_EQ(Shown(claimed, badge).at("imageEnabled"), false) << "refreshed by the claim, before its pay";

    const Json& again = run.dumps.at("4.5");
    EXPECT_EQ(RowIcons(again), diamondFirst) << "the tier the claim's diamonds reached, first";
    EXPECT_EQ(Shown(again, badge).at("imageEnabled"), true) << "refreshed when the list is shown";
    EXPECT_EQ(ReportedCoins(run.report).at("Diamond"), "5");
}

// Carrot at 150 (tiers 10 and 100), Corn at 500 (100) and 1,000 diamonds earned (10, 100 and 1,000): six
// tiers of 5 diamonds. The rows offering them are the first three, in catalogue order, all in view.
TEST_F(StoreScreensTest, ClaimAllPaysWhatClaimingEveryTierOneByOnePays) {
    const Totals totals = {{"Carrot", "150"}, {"Corn", "500"}, {"DiamondTotalAmount", "1000"}};
    const std::string achievements = Tab("Achievements");
    const Played all =
        Play("all", totals, {Click("1", achievements), Click("2", claimAll), Click("3", claimAll)}, 4,
             {"1.5", "2.5"});
    std::vector<std::string> oneByOne = {Click("1", achievements)};
    const struct {
        int row;
        int taps;
    } claims[] = {{0, 2}, {1, 1}, {2, 3}};
    double at = 2;
    for (const auto& claim : claims) {
        for (int tap = 0; tap < claim.taps; ++tap, at += 0.2)
            oneByOne.push_back(Click(std::to_string(at), ClaimButton(claim.row)));
    }
    const Played single = Play("one-by-one", totals, oneByOne, 5, {"4.5"});

    EXPECT_EQ(Shown(all.dumps.at("1.5"), claimAll).at("color"), white);
    EXPECT_EQ(ReportedCoins(all.report).at("Diamond"), "30") << "the second tap had nothing left to claim";
    EXPECT_EQ(ReportedCoins(all.report).at("Diamond"), ReportedCoins(single.report).at("Diamond"));
    EXPECT_EQ(Claimed(all.save).size(), 6u);
    EXPECT_EQ(Claimed(all.save), Claimed(single.save));

    const Json& before = all.dumps.at("1.5");
    const struct {
        const char* name;
        const Json& dump;
    } ends[] = {{"claim all", all.dumps.at("2.5")}, {"one by one", single.dumps.at("4.5")}};
    for (const auto& end : ends) {
        EXPECT_EQ(RowIcons(end.dump), RowIcons(before)) << end.name;
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(Shown(end.dump, ClaimButton(row)).at("color"), grey) << end.name << " " << row;
        EXPECT_EQ(Shown(end.dump, claimAll).at("color"), grey) << end.name;
        EXPECT_EQ(Shown(end.dump, badge).at("imageEnabled"), false)
            << end.name << ": dark after the last claim";
    }
}

// Farm opened, its tab touched again to close it, and Upgrades touched while the panel slides away.
TEST_F(StoreScreensTest, ATabTouchedWhileThePanelSlidesOutBringsItBackWithThatTabsScreen) {
    const Played run =
        Play("slide", {{"RedTotalAmount", "5000"}},
             {Click("1", Tab("Farm")), Click("2", Tab("Farm")), Click("2.1", Tab("Upgrades"))}, 3, {"2.8"});
    const Json& dump = run.dumps.at("2.8");
    const Json shownPanel = Shown(dump, panel);
    ASSERT_FALSE(shownPanel.is_discarded()) << "the panel is open";
    EXPECT_EQ(shownPanel.at("rect").at("y"), restingY);
    EXPECT_FALSE(Shown(dump, std::string(panel) + "/UpgradesScreen").is_discarded());
    EXPECT_EQ(Shown(dump, Tab("Upgrades") + "/Image").at("color"), white);
    EXPECT_EQ(Shown(dump, Tab("Farm") + "/Image").at("color"), grey);
}

// A confirm popup opened from the Diamond screen hides the panel; the Diamond tab touched twice under it
// slides the panel in and out again. Closing the popup leaves it closed, and the next touch opens it.
TEST_F(StoreScreensTest, ThePanelClosedUnderAPopupStaysClosedAndTheNextTouchOpensIt) {
    const std::string diamond = Tab("Diamond");
    const Played run =
        Play("popup", {{"DiamondTotalAmount", "1"}},
             {Click("1", diamond),
              Click("2", std::string(panel) + "/DiamondScreen/Scroll/CoinShop/PermaDiamondAd/Button"),
              Click("3", diamond), Click("3.5", diamond),
              Click("4.5", "Canvas/Effects/PopupWindowDiamondConfirm(Clone)/Button2"), Click("5.5", diamond)},
             7, {"5.2", "6.2"});
    const Json& closed = run.dumps.at("5.2");
    EXPECT_TRUE(Shown(closed, panel).is_discarded()) << "not shown again out of sight";
    EXPECT_EQ(Shown(closed, diamond + "/Image").at("color"), grey);
    const Json& opened = run.dumps.at("6.2");
    const Json shownPanel = Shown(opened, panel);
    ASSERT_FALSE(shownPanel.is_discarded()) << "the touch opens the panel";
    EXPECT_EQ(shownPanel.at("rect").at("y"), restingY);
    EXPECT_FALSE(Shown(opened, std::string(panel) + "/DiamondScreen").is_discarded());
    EXPECT_EQ(Shown(opened, diamond + "/Image").at("color"), white);
}

}  // namespace
