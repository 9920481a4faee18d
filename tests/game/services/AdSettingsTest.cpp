/*
 * Checks that the ad settings file is read into units and kinds of ad, and that faulty settings
 * are refused with a path to the fault. One test reads the shipped file from the data directory,
 * so a change to its rewards fails here. The other feeds small JSON texts to the parser, most of
 * them built by Settings.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/CatalogueLoader.h"
#include "game/services/AdSettings.h"

namespace {

// The four kinds' units, with `extra` members added to the root object.
std::string Settings(const std::string& unit, const std::string& extra = "") {
    // The extra text lands after the closing brace of "units" and so must begin with a comma: an
    // extra of , "onTest": true gives {"unitIds": ..., "units": {"a": ...}, "onTest": true}.
    return R"({"unitIds": {"Daily": "a", "Diamond": "a", "IdleReward": "a", "Price": "a"}, "units": {"a": )" +
           unit + "}" + extra + "}";
}

TEST(AdSettingsTest, TheShippedFileLoadsWithTheShippedRewards) {
    AdSettingsLoad load = LoadAdSettings(IDLEFARM_DATA_DIR "/ads.json");
    // The streamed text is evaluated only when the assertion fails, and then the list has a first
    // problem to print.
    ASSERT_TRUE(load.problems.empty()) << load.problems.front().path << ": " << load.problems.front().message;
    ASSERT_TRUE(load.settings);
    const AdSettings& settings = *load.settings;
    // Follows a kind to its unit id and from there to the unit, giving for example "Diamond 30". A
    // missing kind or unit makes at() throw and fails the test.
    const auto reward = [&settings](AdType kind) {
        const auto& unit = settings.units.at(settings.unitIds.at(kind));
        return unit.rewardType + " " + std::to_string(static_cast<int>(unit.amount));
    };
    EXPECT_EQ(reward(AdType::Daily), "Diamond 30");
    EXPECT_EQ(reward(AdType::Diamond), "Diamond 10");
    EXPECT_EQ(reward(AdType::IdleReward), "IdleReward 1");
    EXPECT_EQ(reward(AdType::Price), "PriceMod 2");
}

TEST(AdSettingsTest, ProblemsAreReportedWithTheirPaths) {
    const struct {
        std::string text;
        std::string path;
        std::string message;
    } cases[] = {
        {Settings(R"({"rewardType": "Diamond", "amount": 10, "failureRate": 1.5})"), "units.a.failureRate",
         "must be from 0 to 1"},
        {Settings(R"({"rewardType": "Diamond", "amount": 10, "loadSeconds": -1})"), "units.a.loadSeconds",
         "must be 0 or more"},
        {Settings(R"({"amount": 10})"), "units.a.rewardType", "is required"},
        {Settings(R"({"rewardType": "Diamond", "amount": 10, "colour": 1})"), "units.a.colour", "unknown"},
        {Settings(R"({"rewardType": "Diamond", "amount": 10})", R"(, "onTest": true)"), "onTest",
         "needs the test unit"},
        {R"({"unitIds": {"Daily": "a", "Weekly": "a"}, "units": {"a": {"rewardType": "D", "amount": 1}}})",
         "unitIds.Weekly", "is not a kind of ad"},
        {R"({"unitIds": {"Daily": "a"}, "units": {"a": {"rewardType": "D", "amount": 1}}})", "unitIds",
         "has no unit for Diamond"},
        {R"({"unitIds": {"Daily": "b", "Diamond": "a", "IdleReward": "a", "Price": "a"},
             "units": {"a": {"rewardType": "D", "amount": 1}}})",
         "unitIds.Daily", "names the unit \"b\""},
        {"{", "", ""},
    };
    // Any problem leaves the settings unset. Only the first problem is compared, so the order of
    // checks counts: the text with "Weekly" also lacks three kinds, yet the unknown name must come
    // first. The message needs only to contain the expected words.
    for (const auto& c : cases) {
        AdSettingsLoad load = ParseAdSettings(c.text);
        EXPECT_FALSE(load.settings) << c.text;
        ASSERT_FALSE(load.problems.empty()) << c.text;
        EXPECT_EQ(load.problems.front().path, c.path) << c.text;
        EXPECT_NE(load.problems.front().message.find(c.message), std::string::npos)
            << load.problems.front().message;
    }
}

}  // namespace
