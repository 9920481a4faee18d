#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/settings/Settings.h"

namespace {

struct TextCase {
    std::string key;
    std::string text;
    bool taken;
};

TEST(Settings, TakesEachKeysOwnValuesFromTexts) {
    const std::vector<TextCase> cases{
        {"notation", "engineering", true},
        {"notation", "Short", false},
        {"notation", "", false},
        {"sound", "0", true},
        {"sound", "100", true},
        {"sound", "101", false},
        {"sound", "-1", false},
        {"sound", "40%", false},
        {"sound", "loud", false},
        {"music", "25", true},
        {"effects", "reduced", true},
        {"effects", "none", false},
        {"confirmDiamonds", "off", true},
        {"confirmDiamonds", "no", false},
        {"volume", "50", false},
    };
    for (const TextCase& test : cases) {
        Settings settings;
        const auto problem = settings.SetText(test.key, test.text);
        EXPECT_EQ(!problem, test.taken) << test.key << "=" << test.text;
        if (problem) {
            EXPECT_EQ(settings, Settings{}) << "a refused value changed " << test.key;
        }
    }
}

TEST(Settings, WritesEveryKeyInItsOrder) {
    Settings settings;
    settings.SetText("notation", "scientific");
    settings.SetText("sound", "30");
    settings.SetText("effects", "reduced");
    settings.SetText("confirmDiamonds", "off");
    EXPECT_EQ(settings.ToJson().dump(), R"({"notation":"scientific","sound":30,"music":100,)"
                                        R"("effects":"reduced","confirmDiamonds":"off"})");
    EXPECT_EQ(Settings{}.ToJson().dump(), R"({"notation":"myriad","sound":100,"music":100,)"
                                          R"("effects":"full","confirmDiamonds":"on"})");
}

// In the file a volume is a JSON number and a name a JSON string: "50" and 1.5 are not volumes, 50 no name.
TEST(Settings, RefusesValuesOfTheWrongJsonType) {
    Settings settings;
    EXPECT_TRUE(settings.Set("sound", nlohmann::json("50")));
    EXPECT_TRUE(settings.Set("sound", nlohmann::json(1.5)));
    EXPECT_TRUE(settings.Set("notation", nlohmann::json(1)));
    EXPECT_TRUE(settings.Set("confirmDiamonds", nlohmann::json(true)));
    EXPECT_EQ(settings, Settings{});
    EXPECT_FALSE(settings.Set("music", nlohmann::json(0)));
    EXPECT_EQ(settings.music, 0);
}

}  // namespace
