#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/math/BigInteger.h"
#include "game/core/CatalogueLoader.h"
#include "game/services/EventObject.h"

namespace {

const std::filesystem::path testData = IDLEFARM_CORE_TEST_DATA;
const std::filesystem::path shippedCatalogue =
    std::filesystem::path(IDLEFARM_SHIPPED_DATA) / "catalogue.json";

// The loader refuses gameData that has no store with this id in dropDatas, shops, mods or
// upgrades. The wrappers below put it in, since otherwise a case would report that problem beside
// its own.
const std::string adStore =
    R"({"id": "AllModAd", "target": "ALL", "modType": "Price", "calculateType": "Multi"})";

// A catalogue with the ad store and the given further members of gameData.
std::string WithGameData(const std::string& fields) {
    // A comma is written before the fields, so the caller must pass at least one complete member.
    // Passing a second "mods" member is how the table below makes a repeated key.
    return R"({"gameData": {"mods": [)" + adStore + "], " + fields + "}}";
}

// Takes the whole list with its brackets, whereas WithScene takes members without the braces
// around them.
std::string WithCoins(const std::string& coins) {
    return R"({"coins": )" + coins + R"(, "gameData": {"mods": [)" + adStore + "]}}";
}

std::string WithScene(const std::string& fields) {
    return R"({"gameData": {"mods": [)" + adStore + R"(]}, "scene": {)" + fields + "}}";
}

// A crop with its three stores and the given further members.
std::string Crop(const std::string& fields) {
    // The further members must bring their own leading comma, as in the dropTime cases; an empty
    // string leaves the crop complete. The store ids are fixed, which lets a case provoke a clash
    // by using CarrotPrice again.
    return R"({"id": "Carrot", "dropAmountShop": {"id": "CarrotAmount"}, "dropChanceShop": {"id": "CarrotChance"},
               "priceShop": {"id": "CarrotPrice"})" +
           fields + "}";
}

// Keeps the order of the load's own list, so the tests check the order of problems as well as
// their wording. The file name is fixed, which keeps the expected lines free of the path that was
// really loaded.
std::vector<std::string> Problems(const CatalogueLoad& load) {
    std::vector<std::string> lines;
    for (const CatalogueProblem& problem : load.problems)
        lines.push_back(FormatProblem("catalogue.json", problem));
    return lines;
}

// Binary mode keeps the bytes as they are on disk, without newline translation. A file that cannot
// be opened gives an empty string instead of an error, and the test that edits the text needs it
// to have at least one character.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CatalogueLoaderTest, SmallCatalogueKeepsListOrderAndAppliesDefaults) {
    CatalogueLoad load = LoadCatalogue(testData / "small.json");
    ASSERT_EQ(Problems(load), std::vector<std::string>{});
    ASSERT_TRUE(load.catalogue);
    const Catalogue& catalogue = *load.catalogue;

    ASSERT_EQ(catalogue.coins.size(), 2u);
    EXPECT_EQ(catalogue.coins[0].type, CoinType::Red);
    EXPECT_TRUE(catalogue.coins[0].unlock);
    EXPECT_EQ(catalogue.coins[1].type, CoinType::Sun);
    EXPECT_EQ(catalogue.coins[1].ascensionType, AscensionType::Sun);
    EXPECT_EQ(catalogue.coins[1].icon, "");
    EXPECT_FALSE(catalogue.coins[1].unlock);
    EXPECT_EQ(catalogue.scene.maxDrops, 120);

    const GameData& data = catalogue.gameData;
    // A repeated crop id is legal: both are kept, in file order.
    ASSERT_EQ(data.dropDatas.size(), 2u);
    const DropDataDef& carrot = data.dropDatas[0];
    EXPECT_EQ(carrot.sprites, (std::vector<std::string>{"Carrot1", "Carrot2"}));
    EXPECT_EQ(carrot.dropTime, 2.5f);
    EXPECT_EQ(carrot.baseAmount, 1.0f);
    EXPECT_EQ(carrot.coinType, CoinType::Red);
    EXPECT_EQ(carrot.dropAmountShop.costRule.costMultiplier, 0.15f);
    EXPECT_EQ(carrot.dropAmountShop.maxLevel, 50);
    EXPECT_EQ(carrot.priceShop.calculateType, CalculateType::AddRatio);
    EXPECT_EQ(carrot.dropChanceShop.calculateType, CalculateType::Add);
    EXPECT_EQ(data.dropDatas[1].coinType, CoinType::Green);
    EXPECT_EQ(data.dropDatas[1].dropAmountShop.id, "LaterCarrotAmount");

    ASSERT_EQ(data.shops.size(), 2u);
    const StoreDef& unlocker = data.shops[0];
    EXPECT_EQ(unlocker.id, "SunCoinUnlocker");
    EXPECT_EQ(unlocker.type, StoreType::Once);
    EXPECT_EQ(unlocker.costRule.baseCost, CostRule::useBigIntegerBase);
    EXPECT_EQ(unlocker.costRule.bigIntegerBaseCost, "123456789012345678901234567890");
    EXPECT_EQ(unlocker.level, 1);
    const StoreDef& growth = data.shops[1];
    EXPECT_EQ(growth.costRule.costMultiplierDouble, 100000.5);
    EXPECT_EQ(growth.unlockFlagScore, 9000000000);
    EXPECT_EQ(growth.maxLevel, 1);
    EXPECT_EQ(growth.type, StoreType::Level);
    EXPECT_EQ(growth.level, 0);
    EXPECT_FALSE(growth.unlock);

    ASSERT_EQ(data.mods.size(), 1u);
    EXPECT_EQ(data.mods[0].modType, ModStoreDef::ModType::Price);
    EXPECT_EQ(data.mods[0].valuePerLevel, 2.0f);

    ASSERT_EQ(data.achievements.size(), 2u);
    const Achievement& carrots = *data.achievements[0];
    ASSERT_EQ(carrots.achieve.size(), 2u);
    EXPECT_EQ(carrots.achieve[1].achieveScore, "100000000000000000000");
    ASSERT_EQ(carrots.achieve[0].reward.size(), 1u);
    EXPECT_EQ(carrots.achieve[0].reward[0].call, "GetDiamond");
    EXPECT_EQ(carrots.achieve[0].reward[0].arg, ActionCall::Argument(std::int64_t{5}));
    EXPECT_EQ(carrots.rewardAmount, 5);
    EXPECT_EQ(data.achievements[1]->rewardAmount, 7);
    EXPECT_TRUE(data.achievements[1]->achieve.empty());

    ASSERT_EQ(data.defaultReward.size(), 1u);
    EXPECT_EQ(data.defaultReward[0].arg, ActionCall::Argument());
    EXPECT_EQ(data.amount, (std::vector<std::int64_t>{1, 10, -100}));

    ASSERT_EQ(data.upgrades.size(), 1u);
    const UpgradeDef& upgrade = data.upgrades[0];
    EXPECT_EQ(upgrade.targetID, "RedUpgrade");
    ASSERT_EQ(upgrade.mods.size(), 1u);
    EXPECT_EQ(upgrade.mods[0].calculateType, CalculateType::Multi);
    ASSERT_EQ(upgrade.events.size(), 1u);
    const EventStoreDef& interest = upgrade.events[0];
    EXPECT_EQ(interest.modType, ModStoreDef::ModType::Event);
    EXPECT_EQ(interest.eventType, 1);
    EXPECT_EQ(interest.eventObject, "RewardEvent");
    ASSERT_EQ(interest.purchased.size(), 1u);
    EXPECT_EQ(interest.purchased[0].arg, ActionCall::Argument(std::string("Interest!")));

    ASSERT_EQ(data.eventStores.size(), 1u);
    EXPECT_EQ(data.eventStores[0].id, "UnusedEvent");
}

TEST(CatalogueLoaderTest, EachBadFragmentGivesItsPathAndMessage) {
    struct Case {
        std::string text;
        std::string problem;
    };
    const std::vector<Case> cases{
        {"[]", "catalogue.json: must be an object"},
        {WithGameData(R"("shops": {"id": "A"})"), "catalogue.json: gameData.shops: must be a list"},
        {WithGameData(R"("shops": [{"id": "A", "maxLevel": "1"}])"),
         "catalogue.json: gameData.shops[0].maxLevel: must be an integer"},
        {WithGameData(R"("shops": [{"id": "A", "maxLevel": 1.5}])"),
         "catalogue.json: gameData.shops[0].maxLevel: must be an integer"},
        {WithGameData(R"("shops": [{"id": "A", "unlock": 1}])"),
         "catalogue.json: gameData.shops[0].unlock: must be true or false"},
        {WithGameData(R"("shops": [{"id": 7}])"), "catalogue.json: gameData.shops[0].id: must be a string"},
        {WithGameData(R"("shops": [{"id": "A", "maxLevel": 2147483648}])"),
         "catalogue.json: gameData.shops[0].maxLevel: must fit in a 32-bit integer"},
        {WithGameData(R"("shops": [{"id": "A", "baseCost": 9223372036854775808}])"),
         "catalogue.json: gameData.shops[0].baseCost: must fit in a 64-bit integer"},
        {WithGameData(R"("shops": [{"id": "A", "baseCost": -99999999999999999999}])"),
         "catalogue.json: gameData.shops[0].baseCost: must fit in a 64-bit integer"},
        {WithGameData(R"("shops": [{"id": "A", "costMultiplier": 1e39}])"),
         "catalogue.json: gameData.shops[0].costMultiplier: must fit in a float"},
        {WithGameData(R"("shops": [{"id": "A", "maxLevle": 1}])"),
         "catalogue.json: gameData.shops[0].maxLevle: unknown field"},
        {WithGameData(R"("shops": [{"id": "A", "coinType": "Blue"}])"),
         R"(catalogue.json: gameData.shops[0].coinType: unknown coin type "Blue")"},
        {WithGameData(R"("shops": [{"id": "A", "coinType": "2"}])"),
         R"(catalogue.json: gameData.shops[0].coinType: unknown coin type "2")"},
        {WithGameData(R"("upgrades": [{"mods": [{"id": "A", "calculateType": "multi"}]}])"),
         R"(catalogue.json: gameData.upgrades[0].mods[0].calculateType: unknown calculate type "multi")"},
        {WithGameData(R"("shops": [{"name": "A"}])"), "catalogue.json: gameData.shops[0].id: is required"},
        {WithGameData(R"("shops": [{"id": ""}])"), "catalogue.json: gameData.shops[0].id: must not be empty"},
        {WithGameData(
             R"("dropDatas": [{"id": "", "dropAmountShop": {"id": "A"}, "dropChanceShop": {"id": "B"},
                                        "priceShop": {"id": "C"}}])"),
         "catalogue.json: gameData.dropDatas[0].id: must not be empty"},
        {WithGameData(
             R"("dropDatas": [{"id": "Carrot", "dropAmountShop": {"id": "A"}, "dropChanceShop": {"id": "B"}}])"),
         "catalogue.json: gameData.dropDatas[0].priceShop: is required"},
        {WithGameData(R"("shops": [{"id": "X"}], "upgrades": [{"events": [{"id": "X"}]}])"),
         R"(catalogue.json: gameData.upgrades[0].events[0].id: store id "X" is already used at gameData.shops[0].id)"},
        {WithGameData(R"("dropDatas": [)" + Crop("") + R"(], "eventStores": [{"id": "CarrotPrice"}])"),
         "catalogue.json: gameData.eventStores[0].id: store id \"CarrotPrice\" is already used at "
         "gameData.dropDatas[0].priceShop.id"},
        {WithGameData(R"("shops": [{"id": "AllModAd"}])"),
         R"(catalogue.json: gameData.shops[0].id: store id "AllModAd" is already used at gameData.mods[0].id)"},
        {R"({"gameData": {"shops": [{"id": "A"}]}})",
         R"(catalogue.json: gameData: needs a store "AllModAd" (the ad price boost) in dropDatas, shops, mods or upgrades)"},
        {R"({"gameData": {"eventStores": [{"id": "AllModAd", "modType": "Event"}]}})",
         R"(catalogue.json: gameData: needs a store "AllModAd" (the ad price boost) in dropDatas, shops, mods or upgrades)"},
        {WithGameData(R"("dropDatas": [)" + Crop(R"(, "dropTime": 0)") + "]"),
         "catalogue.json: gameData.dropDatas[0].dropTime: must be above 0"},
        {WithGameData(R"("dropDatas": [)" + Crop(R"(, "dropTime": -1)") + "]"),
         "catalogue.json: gameData.dropDatas[0].dropTime: must be above 0"},
        {WithGameData(R"("shops": [{"id": "A", "baseCost": -999, "bigIntegerBaseCost": "1e30"}])"),
         "catalogue.json: gameData.shops[0].bigIntegerBaseCost: must be a decimal integer when baseCost is "
         "-999"},
        {WithGameData(R"("shops": [{"id": "A", "baseCost": -999}])"),
         "catalogue.json: gameData.shops[0].bigIntegerBaseCost: must be a decimal integer when baseCost is "
         "-999"},
        {WithGameData(R"("shops": [{"id": "A", "baseCost": -5}])"),
         "catalogue.json: gameData.shops[0].baseCost: must be 0 or more, or -999 to use bigIntegerBaseCost"},
        {WithGameData(R"("defaultReward": [{"call": "GetDiamonds", "arg": 5}])"),
         R"(catalogue.json: gameData.defaultReward[0].call: unknown action "GetDiamonds")"},
        {WithGameData(R"("defaultReward": [{"call": "GetDiamond", "arg": "5"}])"),
         "catalogue.json: gameData.defaultReward[0].arg: GetDiamond takes an integer argument"},
        {WithGameData(R"("defaultReward": [{"call": "GetDiamond"}])"),
         "catalogue.json: gameData.defaultReward[0].arg: GetDiamond takes an integer argument"},
        {WithGameData(R"("defaultReward": [{"call": "DailyReward", "arg": 1}])"),
         "catalogue.json: gameData.defaultReward[0].arg: DailyReward takes no argument"},
        {WithGameData(R"("defaultReward": [{"call": "GetDiamond", "arg": true}])"),
         "catalogue.json: gameData.defaultReward[0].arg: must be an integer or a string"},
        {WithGameData(R"("defaultReward": [{"arg": 1}])"),
         "catalogue.json: gameData.defaultReward[0].call: is required"},
        {WithGameData(R"("upgrades": [{"mods": [{"id": "A", "modType": "Event"}]}])"),
         "catalogue.json: gameData.upgrades[0].mods[0].modType: \"Event\" is only for event stores "
         "(upgrades[].events, eventStores)"},
        {WithCoins(R"([{"type": "Red"}, {"type": "Green"}, {"type": "Red"}])"),
         R"(catalogue.json: coins[2].type: coin type "Red" is already listed at coins[0].type)"},
        {WithCoins(R"([{"icon": "RedCoin"}])"), "catalogue.json: coins[0].type: is required"},
        {WithGameData(R"("achievements": [{"achieve": [{"achieveScore": "ten"}]}])"),
         "catalogue.json: gameData.achievements[0].achieve[0].achieveScore: must be a decimal integer"},
        {WithGameData(R"("achievements": [{"achieve": [{"reward": []}]}])"),
         "catalogue.json: gameData.achievements[0].achieve[0].achieveScore: is required"},
        {WithGameData(
             R"("achievements": [{"defaultAchieveScore": 1, "achieveFrequency": 10, "achieveTimes": 1001}])"),
         "catalogue.json: gameData.achievements[0].achieveTimes: must be at most 1000 to generate tiers"},
        // The list shows rewardAmount diamonds beside a claim (5 when it is 0); a generated tier is reported
        // once, at the reward it copies.
        {WithGameData(
             R"("achievements": [{"achieve": [{"achieveScore": "10", "reward": [{"call": "DailyReward"},
             {"call": "GetDiamond", "arg": 4}]}]}])"),
         "catalogue.json: gameData.achievements[0].achieve[0].reward[1].arg: must be the achievement's "
         "rewardAmount, 5"},
        {WithGameData(R"("achievements": [{"rewardAmount": 0, "achieve": [
             {"achieveScore": "10", "reward": [{"call": "GetDiamond", "arg": 5}]},
             {"achieveScore": "100", "reward": [{"call": "GetDiamond", "arg": 0}]}]}])"),
         "catalogue.json: gameData.achievements[0].achieve[1].reward[0].arg: must be the achievement's "
         "rewardAmount, 5"},
        {WithGameData(
             R"("achievements": [{"defaultReward": [{"call": "GetDiamond", "arg": 5}], "rewardAmount": 7,
             "defaultAchieveScore": 10, "achieveFrequency": 10, "achieveTimes": 3}])"),
         "catalogue.json: gameData.achievements[0].defaultReward[0].arg: must be the achievement's "
         "rewardAmount, 7"},
        {WithGameData(R"("mods": [])"),
         "catalogue.json: gameData.mods: is given more than once (only the last would count)"},
        {WithCoins(R"([{"type": "Red"}, {"type": "Green", "type": "Red"}])"),
         "catalogue.json: coins[1].type: is given more than once (only the last would count)"},
        {WithScene(R"("maxDrops": 0)"), "catalogue.json: scene.maxDrops: must be 1 or more"},
        {WithScene(R"("plantMass": 0)"), "catalogue.json: scene.plantMass: must be above 0"},
        {WithScene(R"("plantLinearDrag": -0.5)"), "catalogue.json: scene.plantLinearDrag: must be 0 or more"},
        {WithScene(R"("plantAngularDrag": -1)"), "catalogue.json: scene.plantAngularDrag: must be 0 or more"},
        {WithScene(R"("plantGravityScale": "0")"),
         "catalogue.json: scene.plantGravityScale: must be a number"},
        {WithScene(R"("fieldHalfWidth": 0)"), "catalogue.json: scene.fieldHalfWidth: must be above 0"},
        {WithScene(R"("fieldHalfHeight": -15)"), "catalogue.json: scene.fieldHalfHeight: must be above 0"},
        {WithScene(R"("collectorRadius": 0)"), "catalogue.json: scene.collectorRadius: must be above 0"},
        {WithScene(R"("collectorSpeed": -3)"), "catalogue.json: scene.collectorSpeed: must be 0 or more"},
        {WithScene(R"("defaultRadius": -1)"), "catalogue.json: scene.defaultRadius: must be above 0"},
        {WithScene(R"("cameraOrthographicSize": 0)"),
         "catalogue.json: scene.cameraOrthographicSize: must be above 0"},
        {WithScene(R"("cropPixelsPerUnit": -32)"),
         "catalogue.json: scene.cropPixelsPerUnit: must be above 0"},
        {WithScene(R"("cropMinimumDrawnWidth": -0.8)"),
         "catalogue.json: scene.cropMinimumDrawnWidth: must be 0 or more"},
        {WithScene(R"("restoreFlag": {"id": "EarthAscension", "score": "1e3"})"),
         "catalogue.json: scene.restoreFlag.score: must be a decimal integer when id is set"},
        {WithScene(R"("restoreFlag": {"id": "EarthAscension", "type": "Achieved"})"),
         "catalogue.json: scene.restoreFlag.score: must be a decimal integer when id is set"},
        {WithScene(R"("restoreFlag": {"id": "EarthAscension", "score": 1})"),
         "catalogue.json: scene.restoreFlag.score: must be a string"},
        {WithScene(R"("restoreFlag": {"id": "EarthAscension", "score": "1", "type": "Lifetime"})"),
         R"(catalogue.json: scene.restoreFlag.type: unknown ascension type "Lifetime")"},
        {WithScene(R"("restoreFlag": {"flag": "EarthAscension"})"),
         "catalogue.json: scene.restoreFlag.flag: unknown field"},
        {WithScene(R"("restoreFlag": "EarthAscension")"),
         "catalogue.json: scene.restoreFlag: must be an object"},
        {WithScene(R"("automationUnlocks": [{"id": "AutoRed", "score": "two"}])"),
         "catalogue.json: scene.automationUnlocks[0].score: must be a decimal integer when id is set"},
        {WithScene(R"("automationUnlocks": [{}, {}, {}, {}, {}, {}, {}, {}, {}])"),
         "catalogue.json: scene.automationUnlocks: has one entry per automation group, at most 8"},
    };
    for (const Case& c : cases) {
        CatalogueLoad load = ParseCatalogue(c.text, "catalogue.json");
        EXPECT_EQ(Problems(load), std::vector<std::string>{c.problem}) << c.text;
        EXPECT_FALSE(load.catalogue) << c.text;
        EXPECT_FALSE(load.fileMissing);
    }
}

TEST(CatalogueLoaderTest, SceneValuesAreReadUpToTheirLimits) {
    // The lowest legal values, and the fields without a limit below 0.
    CatalogueLoad load = ParseCatalogue(
        WithScene(R"("maxDrops": 1, "plantMass": 0.5, "plantLinearDrag": 0, "plantAngularDrag": 3,
                     "plantGravityScale": -1, "fieldHalfWidth": 8.5, "fieldHalfHeight": 14, "collectorRadius": 2,
                     "collectorSpeed": 0, "collectorPointOffset": -0.5, "defaultRadius": 0.75,
                     "restoreFlag": {"id": "EarthAscension", "score": "10000000000000000000000", "type": "Achieved"},
                     "automationUnlocks": [{"id": "AutoGreen", "score": "2"}, {"id": "AutoYellow", "score": "3", "type": "Earth"}],
                     "cameraOrthographicSize": 12, "cropPixelsPerUnit": 64, "cropMinimumDrawnWidth": 0)"),
        "catalogue.json");
    ASSERT_EQ(Problems(load), std::vector<std::string>{});
    const SceneValues& scene = load.catalogue->scene;
    EXPECT_EQ(scene.maxDrops, 1);
    EXPECT_EQ(scene.plantMass, 0.5f);
    EXPECT_EQ(scene.plantLinearDrag, 0.0f);
    EXPECT_EQ(scene.plantAngularDrag, 3.0f);
    EXPECT_EQ(scene.plantGravityScale, -1.0f);
    EXPECT_EQ(scene.fieldHalfWidth, 8.5f);
    EXPECT_EQ(scene.fieldHalfHeight, 14.0f);
    EXPECT_EQ(scene.collectorRadius, 2.0f);
    EXPECT_EQ(scene.collectorSpeed, 0.0f);
    EXPECT_EQ(scene.collectorPointOffset, -0.5f);
    EXPECT_EQ(scene.defaultRadius, 0.75f);
    EXPECT_EQ(scene.restoreFlag.id, "EarthAscension");
    EXPECT_EQ(scene.restoreFlag.score, "10000000000000000000000");
    EXPECT_EQ(scene.restoreFlag.type, AscensionType::Achieved);
    ASSERT_EQ(scene.automationUnlocks.size(), 2);
    EXPECT_EQ(scene.automationUnlocks[1].id, "AutoYellow");
    EXPECT_EQ(scene.automationUnlocks[1].score, "3");
    EXPECT_EQ(scene.automationUnlocks[1].type, AscensionType::Earth);
    EXPECT_EQ(scene.cameraOrthographicSize, 12.0f);
    EXPECT_EQ(scene.cropPixelsPerUnit, 64.0f);
    EXPECT_EQ(scene.cropMinimumDrawnWidth, 0.0f);

    // Without an id the flag is never reached, so its score is not read as a number.
    load = ParseCatalogue(WithScene(R"("restoreFlag": {"id": "", "score": "never"})"), "catalogue.json");
    ASSERT_EQ(Problems(load), std::vector<std::string>{});
    EXPECT_EQ(load.catalogue->scene.restoreFlag.id, "");
}

// The data file has mistakes in the coins, the stores, the crops and the scene, and one load must
// collect them all instead of stopping at the first. A required member that is absent has no
// position of its own in the file: the missing priceShop is listed after the problems of the
// members its crop does have.
TEST(CatalogueLoaderTest, ListsEveryProblemInFileOrder) {
    CatalogueLoad load = LoadCatalogue(testData / "several-problems.json");
    EXPECT_FALSE(load.catalogue);
    EXPECT_EQ(
        Problems(load),
        (std::vector<std::string>{
            R"(catalogue.json: coins[1].type: unknown coin type "Blue")",
            "catalogue.json: gameData.shops[0].bigIntegerBaseCost: must be a decimal integer when baseCost "
            "is -999",
            "catalogue.json: gameData.shops[0].maxLevel: must be an integer",
            R"(catalogue.json: gameData.shops[1].id: store id "A" is already used at gameData.shops[0].id)",
            "catalogue.json: gameData.mods[0].colour: unknown field",
            "catalogue.json: gameData.dropDatas[0].dropTime: must be above 0",
            "catalogue.json: gameData.dropDatas[0].dropAmountShop.modType: \"Event\" is only for event "
            "stores "
            "(upgrades[].events, eventStores)",
            "catalogue.json: gameData.dropDatas[0].priceShop: is required",
            "catalogue.json: scene.maxDrops: must be an integer",
        }));
}

// Text that cannot be parsed gives a single problem, because there is no structure left to check
// further. Lines and columns count from 1 and point at the character where parsing stopped.
TEST(CatalogueLoaderTest, TextThatIsNotJsonGivesItsLineAndColumn) {
    struct Case {
        std::string text;
        std::string problem;
    };
    // The position can be counted off in each text. The last one has eleven characters, so the end
    // of input is at column 12. In the second, the closing brace after the comma is the twentieth
    // character of its line. The overflowing number fills columns 24 to 28 and is reported at its
    // last character, since it has to be read whole before its size is known.
    const std::vector<Case> cases{
        {"",
         "catalogue.json: not valid JSON at line 1, column 1: syntax error while parsing value - unexpected "
         "end "
         "of input; expected '[', '{', or a literal"},
        {"{\n  \"coins\": [\n    {\"type\": \"Red\",}\n  ]\n}",
         "catalogue.json: not valid JSON at line 3, column 20: syntax error while parsing object key - "
         "unexpected "
         "'}'; expected string literal"},
        // Columns count characters: "é" is two bytes.
        {"{\"name\": \"Crème\", x}",
         "catalogue.json: not valid JSON at line 1, column 19: syntax error while parsing object key - "
         "invalid "
         "literal; last read: '\"Crème\", x'; expected string literal"},
        {"{\"a\": \"two\nlines\"}",
         "catalogue.json: not valid JSON at line 1, column 11: syntax error while parsing value - invalid "
         "string: "
         "control character U+000A (LF) must be escaped to \\u000A or \\n; last read: '\"two<U+000A>'"},
        {"{\"scene\": {\"maxDrops\": 1e400}}",
         "catalogue.json: not valid JSON at line 1, column 28: number overflow parsing '1e400'"},
        {"{\"coins\": [",
         "catalogue.json: not valid JSON at line 1, column 12: syntax error while parsing value - "
         "unexpected end of input; expected '[', '{', or a literal"},
    };
    for (const Case& c : cases) {
        CatalogueLoad load = ParseCatalogue(c.text, "catalogue.json");
        EXPECT_EQ(Problems(load), std::vector<std::string>{c.problem}) << c.text;
        EXPECT_FALSE(load.catalogue);
    }
}

// A file that cannot be opened is kept apart from one with bad content: the flag and the reason
// are set, while the list of problems stays empty. A caller has to look at both to tell why there
// is no catalogue.
TEST(CatalogueLoaderTest, AFileThatCannotBeOpenedIsMissingAndSaysWhy) {
    struct Case {
        std::filesystem::path file;
        std::string why;
    };
    // The folder exists but is no file, so it needs a reason of its own. The reason for the absent
    // file is the usual POSIX wording for a missing path, and the comparison depends on it.
    for (const Case& c :
         {Case{testData / "absent.json", "No such file or directory"}, Case{testData, "it is not a file"}}) {
        CatalogueLoad load = LoadCatalogue(c.file);
        EXPECT_TRUE(load.fileMissing) << c.file;
        EXPECT_EQ(load.openProblem, c.why) << c.file;
        EXPECT_FALSE(load.catalogue);
        EXPECT_TRUE(load.problems.empty());
    }
}

// The first threshold is defaultAchieveScore, each next one is the one before times
// achieveFrequency, and achieveTimes says how many there are: 10, 10 and 4 give 10, 100, 1000 and
// 10000. A count of zero or less gives no tiers.
TEST(CatalogueLoaderTest, TierGeneratorMultipliesByTheFrequencyWhenNoTiersAreGiven) {
    struct Case {
        std::string fields;  // of the achievement
        std::vector<std::string> thresholds;
    };
    // The second case needs big integers. Two billion squared is 4 times ten to the eighteenth and
    // still fits in 64 bits, but the third tier, 8 times ten to the twenty-seventh, does not. In
    // the last case the achieve list is empty and still counts as given.
    const std::vector<Case> cases{
        {R"("defaultAchieveScore": 10, "achieveFrequency": 10, "achieveTimes": 4)",
         {"10", "100", "1000", "10000"}},
        {R"("defaultAchieveScore": 2000000000, "achieveFrequency": 2000000000, "achieveTimes": 3)",
         {"2000000000", "4000000000000000000", "8000000000000000000000000000"}},
        {R"("defaultAchieveScore": 10, "achieveFrequency": 10, "achieveTimes": 0)", {}},
        {R"("defaultAchieveScore": 10, "achieveFrequency": 10, "achieveTimes": -3)", {}},
        // Tiers given by the designer win over the generator.
        {R"("achieve": [], "defaultAchieveScore": 10, "achieveFrequency": 10, "achieveTimes": 4)", {}},
    };
    for (const Case& c : cases) {
        // The reward must pay 5 diamonds because these cases leave rewardAmount out and 5 is then
        // the amount shown; another number would be a problem and the load would fail. The fields
        // come first, so none of the cases may be empty.
        const std::string text = WithGameData(R"("achievements": [{)" + c.fields +
                                              R"(, "defaultReward": [{"call": "GetDiamond", "arg": 5}]}])");
        CatalogueLoad load = ParseCatalogue(text, "catalogue.json");
        ASSERT_TRUE(load.catalogue) << c.fields;
        std::vector<std::string> thresholds;
        for (const Achieve& tier : load.catalogue->gameData.achievements[0]->achieve) {
            thresholds.push_back(tier.achieveScore);
            // A generated tier carries its own copy of the default reward, which is why one call
            // is expected on each.
            ASSERT_EQ(tier.reward.size(), 1u);
            EXPECT_EQ(tier.reward[0].call, "GetDiamond");
        }
        EXPECT_EQ(thresholds, c.thresholds) << c.fields;
    }
}

// Tries six fixed texts and sixty damaged copies of a good catalogue. What they contain does not
// matter, only that the loader returns normally and that its two results agree with each other.
TEST(CatalogueLoaderTest, MangledTextNeverThrowsAndAlwaysExplainsAFailure) {
    const std::string good = ReadText(testData / "small.json");
    // A fixed seed makes a build produce the same texts on every run, so a failure can be
    // repeated.
    std::mt19937 random(20240611);
    // The characters are ones that carry meaning in JSON: brackets, quotes, number parts, escapes
    // and the letters of its literals. Inserting one is likelier to disturb the structure than a
    // random letter would be.
    const std::string noise = "{}[],:\"0123456789-.eE \n\\truefalsn";
    // The long bracket runs would exhaust the stack of a parser that recursed once per level
    // without a limit. The second text also closes its brackets, so it is well-formed JSON and
    // reaches the loader's own handling, not just a syntax error. The last two are valid JSON but
    // not objects.
    std::vector<std::string> texts{std::string(100000, '['),
                                   R"({"deep": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
                                   std::string(5000, '{'),
                                   "\xFF\xFE",
                                   "null",
                                   "\"text\""};
    for (int i = 0; i < 60; ++i) {
        std::string text = good;
        // Gives one to four edits, as i % 4 runs from 0 to 3; later edits work on the result of
        // earlier ones.
        for (int edit = 0; edit < 1 + i % 4; ++edit) {
            // The position is below the size, as erase and substr require. Their lengths may run
            // past the end, where both simply stop at the last character.
            std::size_t at = random() % text.size();
            switch (random() % 4) {
                case 0:
                    text.erase(at, 1 + random() % 20);
                    break;
                case 1:
                    text.insert(at, 1, noise[random() % noise.size()]);
                    break;
                case 2:
                    text.insert(at, text.substr(random() % text.size(), 1 + random() % 40));
                    break;
                default:
                    // Cuts off everything from the chosen position on, like a file that was only
                    // partly written.
                    text.resize(at);
                    break;
            }
            // A cut at position 0, or an erase of all that is left, empties the text. The next
            // edit would then take a remainder by zero, so one brace is put back.
            if (text.empty()) text.push_back('{');
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        CatalogueLoad load;
        // The assignment is made inside the macro so that an exception ends the test with a
        // message, while the result stays available for the check that follows.
        ASSERT_NO_THROW(load = ParseCatalogue(text, "catalogue.json"));
        // Two truth values that must differ: without a catalogue there has to be at least one
        // problem, and with a catalogue there may be none. Damage that happens to leave a valid
        // catalogue therefore passes too.
        EXPECT_NE(load.catalogue == nullptr, load.problems.empty()) << text;
    }
}

TEST(CatalogueLoaderTest, ShippedCatalogueLoadsWithoutProblems) {
    CatalogueLoad load = LoadCatalogue(shippedCatalogue);
    ASSERT_EQ(Problems(load), std::vector<std::string>{});
    ASSERT_TRUE(load.catalogue);
    // Tied to the data file: a coin added to or removed from the catalogue needs this number
    // changed with it.
    EXPECT_EQ(load.catalogue->coins.size(), 10u);
}

// A coin unlocks on the level flag of its unlock store: a missing or repeatable store would leave it locked
// or confuse the shop.
TEST(CatalogueLoaderTest, ShippedCoinsUnlockOnOnePurchaseStores) {
    CatalogueLoad load = LoadCatalogue(shippedCatalogue);
    ASSERT_TRUE(load.catalogue);
    for (const auto& coin : load.catalogue->coins) {
        if (coin.unlockFlagID.empty()) continue;
        const auto& shops = load.catalogue->gameData.shops;
        auto store = std::find_if(shops.begin(), shops.end(),
                                  [&](const auto& s) { return s.id == coin.unlockFlagID; });
        ASSERT_NE(store, shops.end()) << coin.unlockFlagID;
        EXPECT_EQ(store->maxLevel, 1) << coin.unlockFlagID;
    }
}

// Loads the file at the first call and keeps it until the program ends, so the pointers that the
// helpers below return stay valid. If the load fails, each call records a test failure and gives
// an empty catalogue; callers can then use the reference without a check, but their loops find
// nothing.
const Catalogue& Shipped() {
    static const CatalogueLoad load = LoadCatalogue(shippedCatalogue);
    static const Catalogue nothing;
    EXPECT_TRUE(load.catalogue) << "the shipped catalogue does not load";
    return load.catalogue ? *load.catalogue : nothing;
}

// The crops a modifier's target reaches, by the rules of the modifier stores.
bool Reaches(const std::string& target, const DropDataDef& crop) {
    if (target == "ALL") return true;
    if (target.find("Coin") != std::string::npos)
        return target == std::string(CoinTypeName(crop.coinType)) + "Coin";
    return crop.id.find(target) != std::string::npos;
}

std::vector<const DropDataDef*> CropsReachedBy(const std::string& target) {
    std::vector<const DropDataDef*> reached;
    for (const auto& crop : Shipped().gameData.dropDatas) {
        if (Reaches(target, crop)) reached.push_back(&crop);
    }
    return reached;
}

const CoinDef* ShippedCoin(CoinType type) {
    for (const CoinDef& coin : Shipped().coins) {
        if (coin.type == type) return &coin;
    }
    return nullptr;
}

// Targets match by substring and the rows and drops read the stores by name: a crop whose stores are
// misnamed, mistargeted or unlocked apart would sell without being upgradable, or never drop.
TEST(CatalogueLoaderTest, ShippedCropsFollowTheNamingRules) {
    std::map<std::string, const DropDataDef*> crops;
    for (const auto& crop : Shipped().gameData.dropDatas) {
        EXPECT_TRUE(crops.emplace(crop.id, &crop).second) << "crop listed twice: " << crop.id;
    }
    for (const auto& [id, crop] : crops) {
        const ModStoreDef& amount = crop->dropAmountShop;
        for (auto [store, suffix, type] :
             {std::tuple{&crop->dropAmountShop, "Amount", ModStoreDef::ModType::DropAmount},
              std::tuple{&crop->dropChanceShop, "Chance", ModStoreDef::ModType::DropChance},
              std::tuple{&crop->priceShop, "Price", ModStoreDef::ModType::Price}}) {
            EXPECT_EQ(store->id, id + suffix);
            EXPECT_EQ(store->modType, type) << store->id;
            EXPECT_EQ(store->target, id) << store->id;
            EXPECT_EQ(store->coinType, crop->coinType) << store->id;
            EXPECT_EQ(store->unlockFlagID, amount.unlockFlagID) << store->id;
            EXPECT_EQ(store->unlockFlagScore, amount.unlockFlagScore) << store->id;
        }
        for (const auto& [otherId, other] : crops) {
            EXPECT_TRUE(otherId == id || otherId.find(id) == std::string::npos)
                << id << " is part of " << otherId;
        }
        // Carrot starts the game; every other crop waits for its currency or for a crop of it before.
        if (id == "Carrot") continue;
        const CoinDef* coin = ShippedCoin(crop->coinType);
        ASSERT_TRUE(coin) << id;
        auto before = crops.find(amount.unlockFlagID);
        const bool afterCrop =
            before != crops.end() && before->first != id && before->second->coinType == crop->coinType;
        const bool withCurrency = amount.unlockFlagID == coin->unlockFlagID && amount.unlockFlagScore == 1;
        EXPECT_TRUE(afterCrop || withCurrency) << id << " unlocks on " << amount.unlockFlagID;
    }

    ASSERT_TRUE(crops.contains("Carrot"));
    const ModStoreDef& carrot = crops["Carrot"]->dropAmountShop;
    EXPECT_TRUE(carrot.unlockFlagID.empty() || carrot.unlockFlagScore <= 0) << "a new game drops Carrots";
    EXPECT_EQ(crops["Carrot"]->coinType, CoinType::Red);
    ASSERT_TRUE(crops.contains("WhiteRadish"));
    EXPECT_EQ(crops["WhiteRadish"]->coinType, CoinType::White);
    // The giant showers of every currency drop its Berry and Turnip kinds.
    for (CoinType type : {CoinType::Red, CoinType::Green, CoinType::Yellow, CoinType::Purple, CoinType::White,
                          CoinType::Rainbow, CoinType::Black}) {
        for (const char* kind : {"Berry", "Turnip"}) {
            const std::string id = std::string(CoinTypeName(type)) + kind;
            ASSERT_TRUE(crops.contains(id)) << id;
            EXPECT_EQ(crops[id]->coinType, type) << id;
        }
    }
}

TEST(CatalogueLoaderTest, ShippedModifiersReachWhatTheyMean) {
    const GameData& data = Shipped().gameData;
    std::vector<const ModStoreDef*> modifiers;
    for (const auto& crop : data.dropDatas) {
        modifiers.insert(modifiers.end(), {&crop.dropAmountShop, &crop.dropChanceShop, &crop.priceShop});
    }
    for (const auto& mod : data.mods) modifiers.push_back(&mod);
    for (const auto& upgrade : data.upgrades) {
        for (const auto& mod : upgrade.mods) modifiers.push_back(&mod);
        for (const auto& event : upgrade.events) modifiers.push_back(&event);
    }

    std::set<CalculateType> calculateTypes;
    // Targets that reach no crop: the touch radius and the two ascension rewards.
    std::set<std::string> otherTargets;
    for (const ModStoreDef* mod : modifiers) {
        if (mod->modType != ModStoreDef::ModType::Event) calculateTypes.insert(mod->calculateType);
        if (mod->target == "TouchRadius" || mod->target == "SUN" || mod->target == "EARTH") {
            otherTargets.insert(mod->target);
            continue;
        }
        EXPECT_FALSE(CropsReachedBy(mod->target).empty()) << mod->id << " reaches no crop: " << mod->target;
    }
    EXPECT_EQ(calculateTypes, (std::set{CalculateType::Add, CalculateType::AddRatio, CalculateType::Multi}));
    EXPECT_EQ(otherTargets, (std::set<std::string>{"EARTH", "SUN", "TouchRadius"}));

    for (const auto& upgrade : data.upgrades) {
        for (const auto& event : upgrade.events) {
            EXPECT_EQ(event.eventObject, "EventObject") << event.id;
            if (event.eventType == 0) continue;
            // A giant from a shower would shower again, without end.
            for (const DropDataDef* crop : CropsReachedBy(event.target)) {
                EXPECT_EQ(crop->id.find("Berry"), std::string::npos)
                    << event.id << " showers on " << crop->id;
                EXPECT_EQ(crop->id.find("Turnip"), std::string::npos)
                    << event.id << " showers on " << crop->id;
            }
        }
    }
}

// The upgrader shop groups its stores by currency, one purchase each.
TEST(CatalogueLoaderTest, ShippedUpgradesAreOnePurchaseStoresOfTheirGroup) {
    for (const auto& upgrade : Shipped().gameData.upgrades) {
        EXPECT_TRUE(upgrade.targetID.ends_with("Upgrade")) << upgrade.targetID;
        const std::string coin = upgrade.targetID.substr(0, upgrade.targetID.size() - 7);
        std::vector<const StoreDef*> stores;
        for (const auto& mod : upgrade.mods) stores.push_back(&mod);
        for (const auto& event : upgrade.events) stores.push_back(&event);
        for (const StoreDef* store : stores) {
            EXPECT_TRUE(store->id.starts_with(upgrade.targetID)) << store->id;
            EXPECT_EQ(CoinTypeName(store->coinType), coin) << store->id;
            EXPECT_EQ(store->maxLevel, 1) << store->id;
        }
    }
}

// The ids an achievement may follow: the sold count of each currency's first crop (the one that unlocks with
// its currency, not on another crop's count), each basic currency's and the diamonds' total amount, and the
// two ascension counts.
std::set<std::string> AchievementFlagIds() {
    std::set<std::string> ids{"SunAscension", "EarthAscension", "DiamondTotalAmount"};
    for (CoinType type :
         {CoinType::Red, CoinType::Green, CoinType::Yellow, CoinType::Purple, CoinType::White})
        ids.insert(std::string(CoinTypeName(type)) + "TotalAmount");
    std::set<std::string> cropIds;
    for (const auto& crop : Shipped().gameData.dropDatas) cropIds.insert(crop.id);
    for (const auto& crop : Shipped().gameData.dropDatas) {
        if (!cropIds.contains(crop.dropAmountShop.unlockFlagID)) ids.insert(crop.id);
    }
    return ids;
}

// Every shipped achievement follows one of those ids, each id has one, and every tier, ten times the one
// before, pays through GetDiamond the diamonds the list shows.
TEST(CatalogueLoaderTest, ShippedAchievementsFollowTheNamingAndRewardRules) {
    // The icons are looked up as PNG files in a folder next to the catalogue, so these files must
    // be present when the test runs.
    const std::filesystem::path sprites = shippedCatalogue.parent_path() / "sprites";
    std::set<std::string> followed;
    for (const auto& achievement : Shipped().gameData.achievements) {
        const std::string& id = achievement->flagID;
        // insert reports false in its second member for a flag that is already in the set, which
        // is how a second achievement on the same flag shows up.
        EXPECT_TRUE(followed.insert(id).second) << "two achievements follow " << id;
        EXPECT_FALSE(achievement->title.empty()) << id;
        EXPECT_TRUE(std::filesystem::exists(sprites / (achievement->icon + ".png"))) << id;
        // Each achievement must show 5 diamonds, and the tiers below are compared with this shown
        // amount instead of a second constant.
        EXPECT_EQ(achievement->GetRewardAmount(), 5) << id;
        ASSERT_FALSE(achievement->achieve.empty()) << id;
        const ActionCall::Argument shown = std::int64_t{achievement->GetRewardAmount()};
        // Parsing cannot come up empty here, because the loader has already refused any threshold
        // that is not a decimal integer. A big integer is used since tenfold steps can soon leave
        // the 64-bit range.
        engine::BigInteger expected = *engine::BigInteger::Parse(achievement->achieve[0].achieveScore);
        EXPECT_GT(expected, 0) << id;
        for (const Achieve& tier : achievement->achieve) {
            // Compared as text and then multiplied, so the first tier is checked against itself
            // and sets the scale: a first threshold of 100 must be followed by 1000 and 10000.
            // Text also demands the plain spelling, without leading zeros.
            EXPECT_EQ(tier.achieveScore, expected.ToString()) << id;
            expected *= 10;
            ASSERT_EQ(tier.reward.size(), 1u) << id;
            EXPECT_EQ(tier.reward[0].call, "GetDiamond") << id;
            EXPECT_EQ(tier.reward[0].arg, shown) << id;
        }
    }
    // Equality works both ways: it finds an achievement on a flag outside the list and a listed
    // flag that no achievement follows.
    EXPECT_EQ(followed, AchievementFlagIds());
}

std::vector<const EventStoreDef*> ShippedInterestStores() {
    std::vector<const EventStoreDef*> stores;
    for (const auto& upgrade : Shipped().gameData.upgrades) {
        for (const auto& event : upgrade.events) {
            if (event.eventType == 0) stores.push_back(&event);
        }
    }
    return stores;
}

// The rate is the value per level times the level in single precision, and the payment truncates rate x 100:
// a value that is a whole percent in decimals can still pay a percent less at some level.
TEST(CatalogueLoaderTest, ShippedInterestPaysTheWholePercentItMeansAtEveryLevel) {
    ASSERT_FALSE(ShippedInterestStores().empty());
    for (const EventStoreDef* store : ShippedInterestStores()) {
        for (std::int32_t level = 1; level <= store->maxLevel; ++level) {
            const double meant = static_cast<double>(store->valuePerLevel) * 100 * level;
            ASSERT_NEAR(meant, std::round(meant), 1e-4)
                << store->id << " is meant to pay a fraction of a percent";
            const float rate = store->valuePerLevel * static_cast<float>(level);
            EXPECT_EQ(EventObject::InterestPercent(rate), static_cast<std::int64_t>(std::round(meant)))
                << store->id << " at level " << level;
        }
    }
}

// Every interest payment compounds the holdings, so the expected payments of an hour must stay few: the rate
// times the giant chance of a crop it reaches, over a busy hour of that crop. The busiest crop of the
// two-hour autoplay runs sells about 55,000 plants an hour; twice that, with every giant-chance store at its
// highest level, keeps the holdings' growth from interest below e^2 an hour. A giant shower of a crop that
// pays interest would multiply the payments, so no interest store reaches a Berry or a Turnip.
TEST(CatalogueLoaderTest, ShippedInterestAndGiantChancesKeepTheInterestOfAnHourBounded) {
    constexpr double salesPerHour = 110000;
    constexpr double mostGrowthPerHour = 2;
    std::vector<const ModStoreDef*> giantChances;
    for (const auto& upgrade : Shipped().gameData.upgrades) {
        for (const auto& mod : upgrade.mods) {
            if (mod.modType == ModStoreDef::ModType::GiantChance) giantChances.push_back(&mod);
        }
    }
    for (const EventStoreDef* store : ShippedInterestStores()) {
        const double rate = static_cast<double>(store->valuePerLevel) * store->maxLevel;
        for (const DropDataDef* crop : CropsReachedBy(store->target)) {
            EXPECT_EQ(crop->id.find("Berry"), std::string::npos) << store->id << " reaches " << crop->id;
            EXPECT_EQ(crop->id.find("Turnip"), std::string::npos) << store->id << " reaches " << crop->id;
            double giantChance = 0;
            for (const ModStoreDef* mod : giantChances) {
                if (Reaches(mod->target, *crop))
                    giantChance += static_cast<double>(mod->valuePerLevel) * mod->maxLevel;
            }
            EXPECT_LE(rate * giantChance * salesPerHour, mostGrowthPerHour)
                << store->id << " on " << crop->id;
        }
    }
}

}  // namespace
