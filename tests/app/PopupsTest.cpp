#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Program.h"
#include "RunFiles.h"
#include "tests/engine/services/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using app::testing::DumpedObject;
using app::testing::ReadJson;
using app::testing::RunProgram;
using Json = nlohmann::json;

constexpr const char* effects = "Canvas/Effects/";
constexpr const char* notice = "Canvas/Effects/PopupWindowMessage(Clone)";
constexpr const char* storePanel = "Canvas/SafeAreaPanel/---Store---";
constexpr const char* diamondShop = "Canvas/SafeAreaPanel/---Store---/DiamondScreen/Scroll/CoinShop/";

// The dumped object at this path, searched from every root; none when it is not shown.
std::optional<Json> Shown(const Json& dump, const std::string& path) {
    return DumpedObject(dump, path);
}

// The names of the popups under the effect parent, in drawing order.
std::vector<std::string> Popups(const Json& dump) {
    std::vector<std::string> names;
    const auto parent = Shown(dump, "Canvas/Effects");
    if (!parent) return names;
    for (const Json& child : parent->at("children")) {
        const std::string name = child.at("name");
        if (name.rfind("PopupWindow", 0) == 0) names.push_back(name);
    }
    return names;
}

// A headless run from a data folder of its own, with a script written beside it, its report and its
// interface dumps at the given seconds.
class PopupRun {
public:
    PopupRun(const Json& script, std::vector<std::string> arguments,
             const std::vector<std::string>& dumpsAt) {
        fs::create_directories(data());
        std::ofstream(folder.Path() / "script.json") << script.dump();
        arguments.insert(arguments.end(), {"--headless", "--seed", "1", "--data-dir", data().string(),
                                           "--script", (folder.Path() / "script.json").string(), "--report",
                                           (folder.Path() / "report.json").string(), "--dump-ui",
                                           (folder.Path() / "ui.json").string()});
        for (const std::string& seconds : dumpsAt)
            arguments.insert(arguments.end(), {"--dump-ui-at", seconds});
        this->arguments = std::move(arguments);
    }

    fs::path data() const { return folder.Path() / "data"; }
    // Another ad settings file than the shipped one, beside the run's other files.
    void PlayWithAds(const Json& ads) {
        const fs::path file = folder.Path() / "ads.json";
        std::ofstream(file) << ads.dump();
        arguments.insert(arguments.end(), {"--ads", file.string()});
    }
    // A save that cannot be read: the game starts anew and tells the player with a notice.
    void CorruptSave() const { std::ofstream(data() / "data.json") << "not a save"; }

    void Run() {
        const auto ending = RunProgram(arguments);
        ASSERT_EQ(ending.exitCode, 0) << ending.err;
    }
    Json DumpAt(const std::string& seconds) const {
        return ReadJson(folder.Path() / ("ui." + seconds + ".json"));
    }
    Json Report() const { return ReadJson(folder.Path() / "report.json"); }

private:
    engine::TempFolder folder;
    std::vector<std::string> arguments;
};

Json Key(double at, const char* key) {
    return {{"at", at}, {"key", key}};
}

Json Click(double at, const std::string& path) {
    return {{"at", at}, {"click", path}};
}

// The developer key pays 50 diamonds a press: ten presses reach the review milestone of 500 diamonds
// earned, whose review request comes 3 seconds later.
Json DiamondsForAReview() {
    Json steps = Json::array();
    for (int press = 1; press <= 10; ++press) steps.push_back(Key(press * 0.5, "D"));
    return steps;
}

// The review request comes due at 8 s while the notice of the unreadable save is open: the prompt waits for
// it to close, then opens in the popups' own look (panel, title, button sprites).
TEST(PopupsTest, TheReviewPromptWaitsForTheNoticeAndLooksLikeAPopup) {
    Json script = DiamondsForAReview();
    script.push_back(Click(11, std::string(notice) + "/Button2"));
    PopupRun run(script, {"--dev", "--review-prompt", "--seconds", "13"}, {"10", "12"});
    run.CorruptSave();
    run.Run();

    EXPECT_EQ(Popups(run.DumpAt("10")), std::vector<std::string>{"PopupWindowMessage(Clone)"})
        << "the prompt does not open over the notice";
    const Json after = run.DumpAt("12");
    EXPECT_EQ(Popups(after), std::vector<std::string>{"PopupWindowReview(Clone)"});
    const std::string prompt = std::string(effects) + "PopupWindowReview(Clone)";
    const auto panel = Shown(after, prompt);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->value("sprite", ""), "ui_popup");
    EXPECT_EQ(Shown(after, prompt + "/Title")->value("text", ""), "Rate the game");
    for (const auto& [button, label] : {std::pair{"/Button1", "Rate"}, std::pair{"/Button2", "Not now"}}) {
        EXPECT_EQ(Shown(after, prompt + button)->value("sprite", ""), "ui_button") << label;
        EXPECT_EQ(Shown(after, prompt + button + "/Text")->value("text", ""), label);
    }
    EXPECT_EQ(run.Report().at("reviews").at("launched"), 1);
}

// An absence paid at 3 s while the notice is open: its popup waits for the notice, which has one button.
TEST(PopupsTest, TheAbsencePopupWaitsForTheNoticeWhoseOneButtonCloses) {
    PopupRun run(Json::array({Click(6, std::string(notice) + "/Button2")}),
                 {"--seconds", "8", "--away", "600@3"}, {"5", "7"});
    run.CorruptSave();
    run.Run();

    const Json during = run.DumpAt("5");
    EXPECT_EQ(Popups(during), std::vector<std::string>{"PopupWindowMessage(Clone)"})
        << "the absence popup does not replace the notice";
    EXPECT_FALSE(Shown(during, std::string(notice) + "/Button1")) << "one button, not two that do the same";
    EXPECT_EQ(Shown(during, std::string(notice) + "/Button2/Text")->value("text", ""), "OK");
    EXPECT_EQ(Popups(run.DumpAt("7")), std::vector<std::string>{"PopupWindowOfflineReward(Clone)"});
    EXPECT_EQ(run.Report().at("offline").size(), 1u)
        << "the absence is paid when it ends, only its popup waits";
}

// The diamond ad's confirmation over the open Diamond screen.
Json OpenDiamondConfirm() {
    return Json::array({Key(0.5, "D"), Key(1, "D"), Click(3, "Canvas/SafeAreaPanel/TabBar/DiamondTab"),
                        Click(4, std::string(diamondShop) + "PermaDiamondAd/Button")});
}

// Back closes the confirmation as its "Not now" would (no ad), then slides the store panel out, then, at the
// Farm screen with nothing open, does nothing.
TEST(PopupsTest, EscapeClosesThePopupThenThePanelThenNothing) {
    Json script = OpenDiamondConfirm();
    for (double at : {5.0, 6.0, 7.0}) script.push_back(Key(at, "Escape"));
    PopupRun run(script, {"--dev", "--ad-failure-rate", "0", "--seconds", "8"}, {"4.5", "5.5", "6.5", "7.5"});
    run.Run();

    const Json open = run.DumpAt("4.5");
    EXPECT_EQ(Popups(open), std::vector<std::string>{"PopupWindowDiamondConfirm(Clone)"});
    const Json first = run.DumpAt("5.5");
    EXPECT_TRUE(Popups(first).empty());
    EXPECT_TRUE(Shown(first, storePanel)) << "the panel the popup hid is back";
    const Json second = run.DumpAt("6.5");
    EXPECT_FALSE(Shown(second, storePanel));
    const Json third = run.DumpAt("7.5");
    EXPECT_TRUE(Popups(third).empty());
    EXPECT_FALSE(Shown(third, storePanel));
    EXPECT_TRUE(Shown(third, "Canvas/SafeAreaPanel/TabBar")) << "the game is still there";
    EXPECT_EQ(run.Report().at("ads").at("Diamond").at("shown"), 0)
        << "Back is the confirmation's \"Not now\"";
}

// The diamond ad takes 8 s to load: asked for at 5 s, it is awaited behind the loading popup, whose one
// button, "Cancel", stops the wait, so the ad that loads later is neither shown nor paid.
TEST(PopupsTest, CancelOnTheLoadingPopupShowsNoAdAndPaysNothing) {
    Json ads = ReadJson(IDLEFARM_DATA_DIR "/ads.json");
    ads["units"]["local/diamond"]["loadSeconds"] = 8;
    Json script = OpenDiamondConfirm();
    script.push_back(Click(5, std::string(effects) + "PopupWindowDiamondConfirm(Clone)/Button1"));
    script.push_back(Click(6, std::string(effects) + "PopupWindowLoad(Clone)/Button1"));
    PopupRun run(script, {"--dev", "--ad-failure-rate", "0", "--seconds", "14"}, {"5.5", "6.5"});
    run.PlayWithAds(ads);
    run.Run();

    const Json waiting = run.DumpAt("5.5");
    const std::string load = std::string(effects) + "PopupWindowLoad(Clone)";
    EXPECT_EQ(Popups(waiting), std::vector<std::string>{"PopupWindowLoad(Clone)"});
    EXPECT_EQ(Shown(waiting, load + "/Button1/Text")->value("text", ""), "Cancel");
    EXPECT_FALSE(Shown(waiting, load + "/Button2")) << "one button, not two that do the same";
    EXPECT_TRUE(Popups(run.DumpAt("6.5")).empty());
    const Json report = run.Report();
    EXPECT_EQ(report.at("ads").at("Diamond").at("shown"), 0);
    EXPECT_EQ(report.at("ads").at("Diamond").at("earned"), 0);
    EXPECT_EQ(report.at("coins").at("Diamond").at("amount"), "100") << "the key's 100, no ad's 10";
}

// The tallest popups, the settings and the statistics, fit a phone turned to landscape whole, drawn smaller,
// and keep their size where there is room: their close buttons stay on the screen.
TEST(PopupsTest, APopupTallerThanTheScreenIsDrawnSmallerAndWhole) {
    struct Case {
        std::string screen;
        float width, height;
        bool scaledDown;
    };
    const std::vector<Case> cases{{"1920x1080", 1920, 1080, true}, {"1080x1920", 1080, 1920, false}};
    const std::string settings = std::string(effects) + "PopupWindowSettings(Clone)";
    const std::string statistics = std::string(effects) + "PopupWindowStatistics(Clone)";
    for (const Case& c : cases) {
        PopupRun run(Json::array({Click(1, "Canvas/SafeAreaPanel/SettingsButton"),
                                  Click(3, settings + "/Statistics")}),
                     {"--seconds", "5", "--screen", c.screen}, {"2", "4"});
        run.Run();
        for (const auto& [at, popup] : {std::pair{"2", settings}, std::pair{"4", statistics}}) {
            const auto shown = Shown(run.DumpAt(at), popup);
            ASSERT_TRUE(shown) << c.screen << ": " << popup;
            EXPECT_EQ(shown->at("scale")[0].get<float>() < 1, c.scaledDown) << c.screen << ": " << popup;
            for (const std::string& part : {popup, popup + "/Button2"}) {
                const Json rect = Shown(run.DumpAt(at), part)->at("rect");
                const float x = rect.at("x"), y = rect.at("y"), w = rect.at("width"), h = rect.at("height");
                EXPECT_GE(x, 0) << c.screen << ": " << part;
                EXPECT_GE(y, 0) << c.screen << ": " << part;
                EXPECT_LE(x + w, c.width + 0.5f) << c.screen << ": " << part;
                EXPECT_LE(y + h, c.height + 0.5f) << c.screen << ": " << part;
            }
        }
    }
}

}  // namespace
