#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Program.h"
#include "RunFiles.h"
#include "engine/math/BigInteger.h"
#include "engine/services/Clock.h"
#include "game/economy/NumberFormat.h"
#include "tests/engine/services/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using app::testing::Coins;
using app::testing::DumpAt;
using app::testing::DumpedObject;
using app::testing::DumpedText;
using app::testing::Ending;
using app::testing::ReadJson;
using app::testing::ReportedCoins;
using app::testing::RunProgram;
using app::testing::SavedCoins;
using engine::BigInteger;
using Json = nlohmann::json;

constexpr const char* farmShop = "Canvas/SafeAreaPanel/---Store---/FarmScreen/Scroll/CoinShop/";

bool IsShown(const Json& dump, const std::string& path) {
    return DumpedObject(dump, path).has_value();
}

// A shown amount in myriad units ("1.02万") as a number.
double MyriadValue(const std::string& shown) {
    const double value = std::stod(shown);
    if (shown.find("億") != std::string::npos) return value * 1e8;
    if (shown.find("万") != std::string::npos) return value * 1e4;
    return value;
}

std::string Shown(const Json& report, const char* coin) {
    const std::string amount = report.at("coins").at(coin).at("amount");
    return Extensions::IdleExtension::HumanReadableString(*engine::BigInteger::Parse(amount), true);
}

// A new game played through the interface as a player would in the first two and a half minutes, while the
// finger harvests: the Farm screen opened, Carrot levels bought through their rows, an achievement tier
// claimed on the achievement screen, and the Green currency bought once the Carrot sales have paid for it.
// The next Red crop unlocks on the way, by the Carrots sold.
TEST(ScenarioTest, TheFirstMinutesThroughTheInterface) {
    engine::TempFolder folder;
    const fs::path dump = folder.Path() / "ui.json";
    const fs::path report = folder.Path() / "report.json";
    const auto ending = RunProgram({"--headless", "--seconds", "154", "--seed", "1", "--autoplay", "harvest",
                                    "--script", IDLEFARM_SCRIPTS_DIR "/first-minutes.json", "--data-dir",
                                    (folder.Path() / "data").string(), "--dump-ui", dump.string(), "--report",
                                    report.string()});
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    const Json ui = ReadJson(dump);
    const Json summary = ReadJson(report);
    const Json& levels = summary.at("levels");

    for (const auto& [row, store, maxLevel] : {std::tuple{"AmountRow(Clone)", "CarrotAmount", 9},
                                               std::tuple{"ChanceRow(Clone)", "CarrotChance", 10},
                                               std::tuple{"PriceRow(Clone)", "CarrotPrice", 30}}) {
        ASSERT_TRUE(levels.contains(store)) << store << " was bought through its row";
        EXPECT_EQ(DumpedText(ui, std::string(farmShop) + row + "/Button/Text"),
                  "Lv." + std::to_string(levels.at(store).get<int>()) + "/" + std::to_string(maxLevel));
    }
    EXPECT_EQ(DumpedText(ui, std::string(farmShop) + "AmountRow(Clone)[1]/Title"), "Red berry yield")
        << "the next crop's rows are shown once the Carrot sales unlock it";

    EXPECT_EQ(levels.value("GreenCoinUnlock", 0), 1);
    EXPECT_TRUE(summary.at("coins").at("Green").at("unlock").get<bool>());
    EXPECT_EQ(DumpedText(ui, std::string(farmShop) + "StoreRow(Clone)/Description"), "Done");
    EXPECT_EQ(DumpedText(ui, std::string(farmShop) + "StoreRow(Clone)/Button"), "<not shown>");

    EXPECT_EQ(summary.at("coins").at("Diamond").at("amount"), "5") << "the first Carrot tier pays 5 diamonds";
    for (const char* coin : {"Red", "Green", "Diamond"}) {
        EXPECT_EQ(DumpedText(ui, std::string("Canvas/SafeAreaPanel/Coins/") + coin + "CoinDisplay/Amount"),
                  Shown(summary, coin))
            << coin;
    }
}

constexpr const char* diamondShop = "Canvas/SafeAreaPanel/---Store---/DiamondScreen/Scroll/CoinShop/";
constexpr const char* redAmount = "Canvas/SafeAreaPanel/Coins/RedCoinDisplay/Amount";

// The rewards of the Diamond screen and the daily button, played through the interface with every ad
// loading: diamonds from the developer key, an hour of idle earnings bought with 30 of them (confirmed at
// 5.5 s, its notice closed at 6 s), the diamond ad
// and the price boost watched through their confirm popups, then the daily reward, offered once the Carrot
// sales reach its flag (about 105 s in; the button shows at the next minute's check).
TEST(ScenarioTest, TheDiamondScreenAndTheDailyRewardPayThroughTheirPopups) {
    engine::TempFolder folder;
    const fs::path dump = folder.Path() / "ui.json";
    const fs::path report = folder.Path() / "report.json";
    const auto ending = RunProgram({"--headless",
                                    "--dev",
                                    "--seconds",
                                    "201",
                                    "--seed",
                                    "1",
                                    "--autoplay",
                                    "harvest",
                                    "--ad-failure-rate",
                                    "0",
                                    "--script",
                                    IDLEFARM_SCRIPTS_DIR "/diamond-screen.json",
                                    "--data-dir",
                                    (folder.Path() / "data").string(),
                                    "--report",
                                    report.string(),
                                    "--dump-ui",
                                    dump.string(),
                                    "--dump-ui-at",
                                    "5.4",
                                    "--dump-ui-at",
                                    "5.6",
                                    "--dump-ui-at",
                                    "12",
                                    "--dump-ui-at",
                                    "48",
                                    "--dump-ui-at",
                                    "181.5"});
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    const Json summary = ReadJson(report);

    const double before = MyriadValue(DumpedText(DumpAt(dump, "5.4"), redAmount));
    const double after = MyriadValue(DumpedText(DumpAt(dump, "5.6"), redAmount));
    EXPECT_GT(after, 4 * before) << "an hour of the field's earnings, confirmed at 5.5 s, is worth far more "
                                    "than the coins of a new game";

    EXPECT_EQ(DumpedText(DumpAt(dump, "12"), "AdOverlay/Countdown"), "Reward in 11 s")
        << "the diamond ad of 15 s, confirmed at 8 s, plays in front of everything";
    EXPECT_EQ(DumpedText(DumpAt(dump, "48"), std::string(diamondShop) + "PermaPriceBoost/Time"), "01:59:55")
        << "the boost of 2 hours, paid as the ad ends at 43 s, counts down on its row";
    EXPECT_EQ(DumpedText(DumpAt(dump, "181.5"), "Canvas/Effects/PopupWindowDailyConfirm(Clone)/Text2"),
              "Watch an ad to earn 30 diamonds today!");
    EXPECT_FALSE(IsShown(ReadJson(dump), "Canvas/SafeAreaPanel/DailyButton")) << "taken for today";

    for (const char* kind : {"Diamond", "Price", "Daily"}) {
        const Json& ad = summary.at("ads").at(kind);
        EXPECT_EQ(ad.at("shown"), 1) << kind;
        EXPECT_EQ(ad.at("earned"), 1) << kind;
    }
    EXPECT_EQ(summary.at("coins").at("Diamond").at("amount"), "110")
        << "100 from the key, less 30 for the hour, 10 from the diamond ad and 30 from the daily one";
}

// The store of this id in the catalogue's game data: a shop, a mod or one of a crop's own stores.
Json* FindStore(Json& gameData, const std::string& id) {
    for (const char* list : {"shops", "mods"}) {
        for (Json& store : gameData.at(list)) {
            if (store.at("id") == id) return &store;
        }
    }
    for (Json& crop : gameData.at("dropDatas")) {
        for (const char* shop : {"dropAmountShop", "dropChanceShop", "priceShop"}) {
            if (crop.at(shop).at("id") == id) return &crop.at(shop);
        }
    }
    return nullptr;
}

// The ascension scenario's designer data: the shipped catalogue with the prices that matter set here, so that
// a retuning of the shipped ones does not move it. The developer key Q pays 50,000 of every currency, Sun and
// Earth too, so that the first run can buy a store of every layer before its ascension. The stores bought are
// always unlocked here, and the White coin unlocks with the Green one, since the Sun unlocker's row is on the
// White tab. The harvester stands still with a tiny reach, so that no sale after the reload adds to the coins
// that the ascension leaves, whatever the seed's plants do.
Json AscensionCatalogue() {
    Json catalogue = ReadJson(IDLEFARM_DATA_DIR "/catalogue.json");
    catalogue.at("scene")["collectorRadius"] = 0.01;
    catalogue.at("scene")["collectorSpeed"] = 0;
    for (Json& coin : catalogue.at("coins")) {
        if (coin.at("type") == "White") coin["unlockFlagID"] = "GreenCoinUnlock";
    }
    struct Price {
        const char* store;
        const char* coin;
        int cost;
    };
    const Price prices[] = {{"CarrotPrice", "Red", 50},      {"GreenCoinUnlock", "Red", 500},
                            {"SunCoinUnlocker", "Red", 500}, {"EarthCoinUnlocker", "Sun", 1},
                            {"AutoRed", "Sun", 10},          {"AllModEarth", "Earth", 1}};
    for (const Price& price : prices) {
        Json* store = FindStore(catalogue.at("gameData"), price.store);
        if (!store) {
            ADD_FAILURE() << price.store << " is no longer in the shipped catalogue";
            continue;
        }
        (*store)["coinType"] = price.coin;
        (*store)["baseCost"] = price.cost;
        store->erase("unlockFlagID");
        store->erase("unlockFlagScore");
    }
    return catalogue;
}

// The save of the data folder `from` in a new data folder `to`, its moment set a day ahead: the next start
// pays no absence, however long the runs before it took.
void CopySave(const fs::path& from, const fs::path& to) {
    Json save = ReadJson(from / "data.json");
    save["savedTime"] = engine::Clock::ToLocalText(engine::Clock::Now() + std::chrono::hours(24));
    fs::create_directories(to);
    std::ofstream(to / "data.json") << save.dump() << '\n';
}

int SavedLevel(const Json& save, const std::string& store) {
    for (const Json& record : save.at("storeSaveDatas")) {
        if (record.at("id") == store) return record.at("level").get<int>();
    }
    return 0;
}

// The first flag of each id, as the game finds them.
std::map<std::string, Json> FlagsById(const Json& save) {
    std::map<std::string, Json> flags;
    for (const Json& flag : save.at("flags")) flags.emplace(flag.at("id").get<std::string>(), flag);
    return flags;
}

// A flag as an ascension leaves it, given its value once the ascension is over: every value is set to 0 and
// an Earth ascension clears the Sun snapshot; the count of ascensions and the reward are added after the
// reset, which raises the snapshots to them and grows the lifetime total by them.
Json FlagAfter(Json flag, const BigInteger& value, bool earth) {
    flag["scoreToString"] = value.ToString();
    if (earth) flag["sunScore"] = "0";
    if (value == 0) return flag;
    for (const char* snapshot : {"earthScore", "sunScore"}) {
        const BigInteger highest = *BigInteger::Parse(flag.at(snapshot).get<std::string>());
        flag[snapshot] = std::max(highest, value).ToString();
    }
    const auto lifetime = BigInteger::Parse(flag.at("achievedScore").get<std::string>());
    flag["achievedScore"] = (lifetime.value_or(BigInteger()) + value).ToString();
    return flag;
}

// The currencies as an ascension leaves them: those of the lowest layer start over (Red with the 1,000 of a
// new game), the Sun coin too in an Earth ascension (no Sun savings were bought), the Earth coin and the
// diamonds stay; then the reward is paid.
Coins CoinsAfter(const Coins& before, bool earth, const std::string& rewardCoin, const BigInteger& reward) {
    Coins after;
    for (const auto& [name, amount] : before) {
        if (name == "Earth" || name == "Diamond") {
            after[name] = amount;
        } else if (name == "Sun") {
            after[name] = earth ? "0" : amount;
        } else {
            after[name] = name == "Red" ? "1000" : "0";
        }
    }
    after[rewardCoin] = (*BigInteger::Parse(after[rewardCoin]) + reward).ToString();
    return after;
}

// One ascension played through the interface, and the levels it leaves to the stores the scenario buys.
struct AscensionStage {
    std::string name;         // of the stage's data folders
    std::string script;       // in tests/app/scripts
    int seconds;              // through the reload that follows the ascension
    std::string popupOpenAt;  // a dump while the popup shows the reward
    std::string confirmAt;    // the popup's "Ascend"; the S key saved the frame before
    std::string killAt;       // two frames later: after the ascension's save, while the curtain rises
    std::string popup;
    std::string rewardCoin;
    std::string rewardIcon;  // the reward coin's sprite in the popup's text
    std::string countFlag;   // counts these ascensions
    bool earth;              // an Earth ascension, which clears the Sun layer too
    std::map<std::string, int> levelsBefore;
    std::map<std::string, int> levelsAfter;
};

// What the runs of one ascension leave, each from the same start: one played through the reload, one killed
// at the confirm (just after the S key's save), one killed two frames after it, and a start from that last
// save.
struct AscensionRuns {
    Json report;      // of the played run
    Json popupDump;   // its interface while the popup was open
    Json shown;       // its interface at the end, after the reload
    Json before;      // the save just before the ascension
    Json killed;      // the save two frames after it, which the reload reads
    Json restarted;   // the report of a start from that save
    fs::path played;  // the played run's data folder
};

class AscensionScenarioTest : public ::testing::Test {
protected:
    void SetUp() override { std::ofstream(catalogue) << AscensionCatalogue().dump(); }

    // The stage's runs, each from a copy of the save in `start`, or from a new game.
    AscensionRuns Ascend(const AscensionStage& stage, const std::optional<fs::path>& start) const {
        const fs::path stageFolder = folder.Path() / stage.name;
        const auto dataFolder = [&stageFolder, &start](const char* run) {
            const fs::path data = stageFolder / run;
            if (start) CopySave(*start, data);
            return data;
        };
        AscensionRuns runs;
        runs.played = dataFolder("played");
        const fs::path dump = stageFolder / "ui.json";
        const fs::path report = stageFolder / "report.json";
        const Ending played = Play(
            stage, runs.played,
            {"--report", report.string(), "--dump-ui", dump.string(), "--dump-ui-at", stage.popupOpenAt});
        EXPECT_EQ(played.exitCode, 0) << played.err;
        runs.report = ReadJson(report);
        runs.popupDump = DumpAt(dump, stage.popupOpenAt);
        runs.shown = ReadJson(dump);
        runs.before = Killed(stage, dataFolder("before"), stage.confirmAt);
        const fs::path killed = dataFolder("killed");
        runs.killed = Killed(stage, killed, stage.killAt);
        const fs::path restarted = stageFolder / "restarted.json";
        const Ending restart = RunProgram({"--headless", "--seconds", "0", "--catalogue", catalogue.string(),
                                           "--data-dir", killed.string(), "--report", restarted.string()});
        EXPECT_EQ(restart.exitCode, 0) << restart.err;
        runs.restarted = ReadJson(restarted);
        return runs;
    }

    engine::TempFolder folder;
    fs::path catalogue = folder.Path() / "catalogue.json";

private:
    // A seeded run of the stage's script, with the developer keys.
    Ending Play(const AscensionStage& stage, const fs::path& data,
                const std::vector<std::string>& more) const {
        std::vector<std::string> arguments = {"--headless",  "--dev",
                                              "--seconds",   std::to_string(stage.seconds),
                                              "--seed",      "1",
                                              "--catalogue", catalogue.string(),
                                              "--script",    IDLEFARM_SCRIPTS_DIR "/" + stage.script,
                                              "--data-dir",  data.string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return RunProgram(arguments);
    }

    // The save that a run killed at `at` leaves.
    Json Killed(const AscensionStage& stage, const fs::path& data, const std::string& at) const {
        const Ending ending = Play(stage, data, {"--kill-at", at});
        EXPECT_EQ(ending.exitCode, 4) << ending.err;
        return ReadJson(data / "data.json");
    }
};

// Every row of what an ascension leaves, once the scene has been reloaded and every store has read its level
// back, and the same from the save killed right after the ascension.
void CheckAscension(const AscensionStage& stage, const AscensionRuns& runs) {
    SCOPED_TRACE(stage.name + " ascension");
    const Json& rewards = runs.report.at("ascensions").at("rewards");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].at("coin"), stage.rewardCoin);
    const BigInteger reward = *BigInteger::Parse(rewards[0].at("reward").get<std::string>());
    EXPECT_GT(reward, 0);
    EXPECT_EQ(DumpedText(runs.popupDump, stage.popup + "/Text3"),
              "Earn: " + stage.rewardIcon + Extensions::IdleExtension::HumanReadableString(reward, true))
        << "the popup shows the reward that is paid";
    EXPECT_EQ(runs.report.at("milestones").back().at("event"), "ascension");
    EXPECT_EQ(runs.report.at("milestones").back().at("reward"), reward.ToString());

    for (const auto& [store, level] : stage.levelsBefore)
        EXPECT_EQ(SavedLevel(runs.before, store), level) << store << " before the ascension";
    for (const auto& [store, level] : stage.levelsAfter) {
        EXPECT_EQ(runs.report.at("levels").value(store, 0), level) << store << " after the reload";
        EXPECT_EQ(runs.restarted.at("levels").value(store, 0), level) << store << " from the killed save";
    }

    const Coins coins = CoinsAfter(SavedCoins(runs.before), stage.earth, stage.rewardCoin, reward);
    EXPECT_EQ(ReportedCoins(runs.report), coins) << "after the reload";
    EXPECT_EQ(DumpedText(runs.shown, "Canvas/SafeAreaPanel/Coins/" + stage.rewardCoin + "CoinDisplay/Amount"),
              Shown(runs.report, stage.rewardCoin.c_str()));
    EXPECT_EQ(ReportedCoins(runs.restarted), coins)
        << "a start from the save killed right after the ascension";

    const std::map<std::string, Json> before = FlagsById(runs.before);
    for (const Json& flag : runs.killed.at("flags")) {
        const std::string id = flag.at("id");
        const auto found = before.find(id);
        if (found == before.end()) {
            ADD_FAILURE() << id << " is a flag the ascension made";
            continue;
        }
        BigInteger value;
        if (id == stage.countFlag) value = BigInteger(1);
        if (id == stage.rewardCoin + "TotalAmount") value = reward;
        EXPECT_EQ(flag, FlagAfter(found->second, value, stage.earth)) << id;
    }
}

// A new game played through the interface to a Sun ascension, then from its save to an Earth ascension: the
// Carrot price, the Green unlock and the Sun unlocker bought (Default layer), the Earth unlocker (Sun layer),
// the Red automation switch and the Earth shop's price store (Earth layer); each popup opened from its shop's
// ascension row and confirmed with its "Ascend".
TEST_F(AscensionScenarioTest, TheSunAndTheEarthAscensionsLeaveWhatEachResetKeeps) {
    const AscensionStage sun{
        .name = "sun",
        .script = "sun-ascension.json",
        .seconds = 14,
        .popupOpenAt = "12",
        .confirmAt = "12.5",
        .killAt = "12.54",
        .popup = "Canvas/Effects/PopupWindowSun(Clone)",
        .rewardCoin = "Sun",
        .rewardIcon = "<sprite=6>",
        .countFlag = "SunAscension",
        .earth = false,
        .levelsBefore = {{"CarrotPrice", 1},
                         {"GreenCoinUnlock", 1},
                         {"SunCoinUnlocker", 1},
                         {"EarthCoinUnlocker", 1},
                         {"AutoRed", 1},
                         {"AllModEarth", 1}},
        .levelsAfter = {{"CarrotPrice", 0},
                        {"GreenCoinUnlock", 0},
                        {"SunCoinUnlocker", 0},
                        {"EarthCoinUnlocker", 1},
                        {"AutoRed", 1},
                        {"AllModEarth", 1}},
    };
    const AscensionStage earth{
        .name = "earth",
        .script = "earth-ascension.json",
        .seconds = 5,
        .popupOpenAt = "3",
        .confirmAt = "3.5",
        .killAt = "3.54",
        .popup = "Canvas/Effects/PopupWindowEarth(Clone)",
        .rewardCoin = "Earth",
        .rewardIcon = "<sprite=7>",
        .countFlag = "EarthAscension",
        .earth = true,
        .levelsBefore = {{"EarthCoinUnlocker", 1}, {"AutoRed", 1}, {"AllModEarth", 1}},
        .levelsAfter = {{"CarrotPrice", 0},
                        {"GreenCoinUnlock", 0},
                        {"SunCoinUnlocker", 0},
                        {"EarthCoinUnlocker", 0},
                        {"AutoRed", 1},
                        {"AllModEarth", 1}},
    };
    const AscensionRuns sunRuns = Ascend(sun, std::nullopt);
    CheckAscension(sun, sunRuns);
    CheckAscension(earth, Ascend(earth, sunRuns.played));
}

// An absence that begins while the curtain of an Earth ascension (confirmed at 2.5 s) rises is paid by the
// scene that follows, as one that begins after the reload is: the old scene's coins are already reset. Both
// begin at the same fraction of a second, which the save's moment drops.
TEST_F(AscensionScenarioTest, AnAbsenceBegunUnderTheAscensionsCurtainIsPaidAfterTheReload) {
    const fs::path sun = folder.Path() / "sun";
    const Ending played = RunProgram(
        {"--headless", "--dev", "--seconds", "14", "--seed", "1", "--catalogue", catalogue.string(),
         "--script", IDLEFARM_SCRIPTS_DIR "/sun-ascension.json", "--data-dir", sun.string()});
    ASSERT_EQ(played.exitCode, 0) << played.err;
    std::map<std::string, Json> paid;
    for (const std::string& at : {std::string("2.6"), std::string("4.6")}) {
        const fs::path data = folder.Path() / ("away-at-" + at);
        CopySave(sun, data);
        const fs::path report = data / "report.json";
        const Ending run =
            RunProgram({"--headless", "--seconds", "6", "--seed", "1", "--catalogue", catalogue.string(),
                        "--script", IDLEFARM_SCRIPTS_DIR "/earth-ascension-quick.json", "--data-dir",
                        data.string(), "--away", "3600@" + at, "--report", report.string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const Json summary = ReadJson(report);
        EXPECT_EQ(summary.at("ascensions").at("earth"), 1) << "away at " << at;
        ASSERT_EQ(summary.at("offline").size(), 1u) << "away at " << at;
        paid[at] = summary.at("offline")[0];
    }
    EXPECT_NE(paid["4.6"].at("paid").at("Red"), "0");
    EXPECT_EQ(paid["2.6"].at("seconds"), paid["4.6"].at("seconds"));
    EXPECT_EQ(paid["2.6"].at("paid"), paid["4.6"].at("paid"));
}

constexpr const char* purchaseConfirm = "Canvas/Effects/PopupWindowPurchaseConfirm(Clone)/";
constexpr const char* purchaseNotice = "Canvas/Effects/PopupWindowPurchaseNotice(Clone)/";
constexpr const char* diamondAmount = "Canvas/SafeAreaPanel/Coins/DiamondCoinDisplay/Amount";

// An hour of earnings for 30 diamonds: the tap asks first, naming the price and what the hour pays, and takes
// nothing until the player says yes; a no (6 s) leaves everything as it was, a yes (8 s) pays what the
// question named and a notice says so.
TEST(ScenarioTest, ADiamondPurchaseIsConfirmedFirstAndAnnouncedOncePaid) {
    engine::TempFolder folder;
    const fs::path dump = folder.Path() / "ui.json";
    const auto ending = RunProgram({"--headless",   "--dev",
                                    "--seconds",    "10",
                                    "--seed",       "1",
                                    "--autoplay",   "harvest",
                                    "--script",     IDLEFARM_SCRIPTS_DIR "/diamond-purchase.json",
                                    "--data-dir",   (folder.Path() / "data").string(),
                                    "--dump-ui",    dump.string(),
                                    "--dump-ui-at", "5.5",
                                    "--dump-ui-at", "6.5",
                                    "--dump-ui-at", "7.5",
                                    "--dump-ui-at", "8.5"});
    ASSERT_EQ(ending.exitCode, 0) << ending.err;

    const Json asked = DumpAt(dump, "5.5");
    EXPECT_EQ(DumpedText(asked, std::string(purchaseConfirm) + "Text3"), "<sprite=8>30");
    const std::string buys = DumpedText(asked, std::string(purchaseConfirm) + "MainText");
    EXPECT_EQ(buys.rfind("An hour of earnings\n<sprite=2>", 0), 0u) << buys;
    EXPECT_EQ(DumpedText(asked, diamondAmount), "100") << "nothing is taken while the question is open";

    const Json refused = DumpAt(dump, "6.5");
    EXPECT_FALSE(IsShown(refused, std::string(purchaseConfirm) + "MainText"));
    EXPECT_FALSE(IsShown(refused, std::string(purchaseNotice) + "MainText"));
    EXPECT_EQ(DumpedText(refused, diamondAmount), "100") << "a no pays nothing";

    const std::string askedAgain = DumpedText(DumpAt(dump, "7.5"), std::string(purchaseConfirm) + "MainText");
    const Json paid = DumpAt(dump, "8.5");
    EXPECT_EQ(DumpedText(paid, std::string(purchaseNotice) + "MainText"), "Paid <sprite=8>30\n" + askedAgain);
    EXPECT_EQ(DumpedText(paid, diamondAmount), "70");
    EXPECT_EQ(DumpedText(ReadJson(dump), diamondAmount), "70") << "one purchase, one price";
}

constexpr const char* absencePopup = "Canvas/Effects/PopupWindowOfflineReward(Clone)/";

// The popup of an absence, the frame after it was paid, and the report's account of it.
struct AbsenceShown {
    Json popup;
    Json offline;
};

AbsenceShown PlayAbsence(const fs::path& folder, std::vector<std::string> arguments, const char* at) {
    const fs::path dump = folder / "ui.json";
    const fs::path report = folder / "report.json";
    for (const std::string& argument :
         {std::string("--headless"), std::string("--seed"), std::string("1"), std::string("--data-dir"),
          (folder / "data").string(), std::string("--dump-ui"), dump.string(), std::string("--dump-ui-at"),
          std::string(at), std::string("--report"), report.string()})
        arguments.push_back(argument);
    const auto ending = RunProgram(arguments);
    EXPECT_EQ(ending.exitCode, 0) << ending.err;
    return {DumpAt(dump, at), ReadJson(report).value("offline", Json::array())};
}

// Thirty hours away on a new game: the popup gives the real time away, the day paid for, the Red coins paid
// (the only crops of a new game) and that they were added already; its buttons double or close.
TEST(ScenarioTest, TheAbsencePopupSaysHowLongTheGameWasLeftAndThatWhatItPaidWasAdded) {
    engine::TempFolder folder;
    const AbsenceShown shown = PlayAbsence(folder.Path(), {"--seconds", "7", "--away", "108000@5"}, "6");
    ASSERT_EQ(shown.offline.size(), 1u);
    const std::string red = shown.offline[0].at("paid").at("Red");
    EXPECT_EQ(DumpedText(shown.popup, std::string(absencePopup) + "TimeText"),
              "Away for 30:00:00\nPaid for 24:00:00");
    EXPECT_EQ(DumpedText(shown.popup, std::string(absencePopup) + "RewardText"),
              "<sprite=2>" + Extensions::IdleExtension::HumanReadableString(*BigInteger::Parse(red), true));
    EXPECT_EQ(DumpedText(shown.popup, std::string(absencePopup) + "AddedText"), "Added to your coins");
    EXPECT_EQ(DumpedText(shown.popup, std::string(absencePopup) + "Button1/Text"), "Watch ad x2");
    EXPECT_EQ(DumpedText(shown.popup, std::string(absencePopup) + "Button2/Text"), "Close");
}

// The price ad watched, then thirty hours away: a day is paid for, and the two hours of boost left (less the
// seconds played since) doubled part of it, which the popup says on a line of its own.
TEST(ScenarioTest, TheAbsencePopupSaysHowMuchOfTheTimePaidThePriceBoostDoubled) {
    engine::TempFolder folder;
    const AbsenceShown shown =
        PlayAbsence(folder.Path(),
                    {"--dev", "--seconds", "27", "--autoplay", "harvest", "--ad-failure-rate", "0",
                     "--script", IDLEFARM_SCRIPTS_DIR "/price-boost.json", "--away", "108000@25"},
                    "26");
    ASSERT_EQ(shown.offline.size(), 1u);
    const int boosted = shown.offline[0].at("boosted");
    ASSERT_GT(boosted, 7000) << "the boost of two hours ran through the absence";
    ASSERT_LE(boosted, 7200);
    const int left = boosted - 3600;
    EXPECT_EQ(DumpedText(shown.popup, std::string(absencePopup) + "TimeText"),
              "Away for 30:00:00\nPaid for 24:00:00\nThe price boost doubled 01:" +
                  std::string(left / 60 < 10 ? "0" : "") + std::to_string(left / 60) + ":" +
                  std::string(left % 60 < 10 ? "0" : "") + std::to_string(left % 60));
}

// A save with every crop currency of the first layer open, Rainbow too (its unlocker bought after a Sun
// ascension), and a save time years ago: the day's pay of each currency has a line of its own, in order.
TEST(ScenarioTest, TheAbsencePopupListsEveryCoinPaidRainbowIncluded) {
    engine::TempFolder folder;
    Json save = ReadJson(IDLEFARM_SAVES_DIR "/storm.json");
    for (Json& flag : save.at("flags")) {
        if (flag.at("id") == "SunAscension" || flag.at("id") == "RainbowCoinUnlock")
            flag["scoreToString"] = "1";
    }
    fs::create_directories(folder.Path() / "data");
    std::ofstream(folder.Path() / "data" / "data.json") << save.dump() << '\n';

    const AbsenceShown shown = PlayAbsence(folder.Path(), {"--seconds", "2"}, "1");
    ASSERT_EQ(shown.offline.size(), 1u);
    const Json& paid = shown.offline[0].at("paid");
    ASSERT_NE(paid.at("Rainbow"), "0") << "the save grows Rainbow crops";
    std::string lines;
    for (const auto& [coin, sprite] : {std::pair{"Red", 2},
                                       {"Green", 0},
                                       {"Yellow", 1},
                                       {"Purple", 3},
                                       {"White", 4},
                                       {"Rainbow", 5},
                                       {"Black", 9}}) {
        const BigInteger amount = *BigInteger::Parse(paid.at(coin).get<std::string>());
        if (amount == 0) continue;
        if (!lines.empty()) lines += '\n';
        lines += "<sprite=" + std::to_string(sprite) + ">" +
                 Extensions::IdleExtension::HumanReadableString(amount, true);
    }
    EXPECT_EQ(DumpedText(shown.popup, std::string(absencePopup) + "RewardText"), lines);
    EXPECT_EQ(DumpedText(shown.popup, std::string(absencePopup) + "TimeText").substr(0, 9), "Away for ")
        << "the time away is the real one, however long";
    EXPECT_NE(DumpedText(shown.popup, std::string(absencePopup) + "TimeText").find("\nPaid for 24:00:00"),
              std::string::npos);
}

// The engine draws the new scene once before its first frame's calls, before any part has read the save
// (every coin at 0): the curtain covers it from that drawing on, through the half second it stays up.
// "Ascend" is touched at 2.5 s; the curtain is full and the scene reloads in the frame at 3 s, and it shrinks
// from 3.5 s on.
TEST_F(AscensionScenarioTest, TheCurtainCoversTheNewSceneFromItsFirstDrawnFrame) {
    const fs::path sun = folder.Path() / "sun";
    const Ending played = RunProgram(
        {"--headless", "--dev", "--seconds", "14", "--seed", "1", "--catalogue", catalogue.string(),
         "--script", IDLEFARM_SCRIPTS_DIR "/sun-ascension.json", "--data-dir", sun.string()});
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const fs::path data = folder.Path() / "earth";
    CopySave(sun, data);
    const fs::path draw = folder.Path() / "draw.json";
    const fs::path report = folder.Path() / "report.json";
    std::vector<std::string> arguments = {
        "--headless",       "--seconds",   "4",
        "--seed",           "1",           "--catalogue",
        catalogue.string(), "--script",    IDLEFARM_SCRIPTS_DIR "/earth-ascension-quick.json",
        "--data-dir",       data.string(), "--report",
        report.string(),    "--dump-draw", draw.string()};
    // The frames from the last one of the old scene (2.983 s) to 3.483 s, each asked for just before it
    // starts.
    std::vector<std::string> frames;
    for (int frame = 179; frame <= 209; ++frame) {
        std::ostringstream at;
        at << std::fixed << std::setprecision(4) << frame / 60.0 - 0.0005;
        frames.push_back(at.str());
        arguments.insert(arguments.end(), {"--dump-draw-at", at.str()});
    }
    const Ending run = RunProgram(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadJson(report).at("ascensions").at("earth"), 1);

    const auto curtainCovers = [](const Json& list) {
        const Json& front = list.at("commands").back();
        const Json& screen = list.at("screen");
        return front.at("type") == "quad" && front.value("sprite", "") == "curtain_Earth" &&
               front.at("center") == Json{screen[0].get<double>() / 2, screen[1].get<double>() / 2} &&
               front.at("size")[0] >= screen[0] && front.at("size")[1] >= screen[1];
    };
    EXPECT_FALSE(curtainCovers(DumpAt(draw, frames.front()))) << "the old scene's curtain is still growing";
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_TRUE(curtainCovers(DumpAt(draw, frames[i]))) << "the frame at " << frames[i] << " s";
}

}  // namespace
