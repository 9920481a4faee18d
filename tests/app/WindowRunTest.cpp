/*
 * Starts the program through RunProgram with different command lines and checks what comes back:
 * the exit code, the error text and the files left behind. The fixtures set environment variables
 * and make a temporary folder for each test. The window tests drive a run with a JSON script of
 * timed steps or start it under a broken setup, while the screenshot tests compare the pictures
 * and the list of draw commands.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Program.h"
#include "RunFiles.h"
#include "tests/engine/services/ScopedEnv.h"
#include "tests/engine/services/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using app::testing::Contents;
using app::testing::Ending;
using app::testing::RunProgram;
using engine::ScopedEnv;

// The search goes on one character after each hit, so overlapping matches count too: "aaa" holds
// "aa" twice.
int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The window runs under SDL's dummy video driver, and with an audio driver that SDL does not have: a machine
// without a sound card.
class WindowRunTest : public ::testing::Test {
protected:
    // The stream is a temporary, so the file is flushed and closed at the end of that statement,
    // before the program reads it. A second call in the same test would overwrite the first
    // script.
    fs::path Script(const std::string& steps) const {
        const fs::path file = folder.Path() / "script.json";
        std::ofstream(file) << steps;
        return file;
    }

    ScopedEnv video{"SDL_VIDEODRIVER", "dummy"};
    ScopedEnv audio{"SDL_AUDIODRIVER", "no-such-driver"};
    engine::TempFolder folder;
    // Built from folder, so it must stay declared after it. Nothing here creates the directory,
    // which lets a test tell from its existence whether the program saved.
    fs::path data = folder.Path() / "data";
};

// Each change that hides the game saves it: losing the focus, minimising, and closing the window.
TEST_F(WindowRunTest, FocusMinimiseAndCloseSave) {
    // Three of the five steps hide the game. Restored and focus-gained show that coming back adds
    // no save, or the count below would pass 4.
    const fs::path script = Script(R"([{"at": 1, "window": "focus-lost"}, {"at": 1.5, "window": "minimised"},
        {"at": 2, "window": "restored"}, {"at": 2, "window": "focus-gained"}, {"at": 3, "window": "closed"}])");
    const Ending ending = RunProgram({"--script", script.string(), "--data-dir", data.string()});
    EXPECT_EQ(ending.exitCode, 0) << ending.err;
    // The new game's first save, then one for each.
    EXPECT_EQ(CountOf(ending.err, "[info] Saved"), 4) << ending.err;
    EXPECT_TRUE(fs::exists(data / "data.json"));
    // The fixture's audio driver does not exist, so the run has to go on without sound and say so
    // exactly once.
    EXPECT_EQ(CountOf(ending.err, "the game plays silently"), 1);
}

TEST_F(WindowRunTest, AClickOnAPathThatNamesNothingEndsTheRunWithItsSaveAndCode2) {
    const fs::path script = Script(R"([{"at": 0.5, "click": "Canvas/Nothing"}])");
    const Ending ending = RunProgram({"--script", script.string(), "--data-dir", data.string()});
    EXPECT_EQ(ending.exitCode, 2);
    // Steps are counted from 0, so the script's single step is step 0.
    EXPECT_NE(ending.err.find("the script's step 0 clicks Canvas/Nothing, which names no active object"),
              std::string::npos)
        << ending.err;
    EXPECT_TRUE(fs::exists(data / "data.json"));
}

TEST_F(WindowRunTest, WithoutADisplayItSaysSoInOneLineAndExitsWith2) {
    // Takes the place of the fixture's dummy driver. With no driver chosen and neither an X nor a
    // Wayland display named, there is no screen to open a window on.
    ScopedEnv noDriver("SDL_VIDEODRIVER", std::nullopt);
    ScopedEnv noX("DISPLAY", std::nullopt);
    ScopedEnv noWayland("WAYLAND_DISPLAY", std::nullopt);
    const Ending ending = RunProgram({"--data-dir", data.string()});
    EXPECT_EQ(ending.exitCode, 2);
    EXPECT_EQ(CountOf(ending.err, "\n"), 1) << ending.err;
    EXPECT_NE(ending.err.find("--headless"), std::string::npos);
    EXPECT_NE(ending.err.find("xvfb-run ./farm play"), std::string::npos);
}

// Fontconfig that knows only DejaVu answers IPA P Gothic with a font that has no 万.
TEST_F(WindowRunTest, AFontWithoutTheUnitCharactersStopsTheGameNamingThePackage) {
    const fs::path config = folder.Path() / "fonts.conf";
    // The cache lies in the temporary folder as well, so the run does not depend on the user's own
    // font cache.
    std::ofstream(config) << "<?xml version=\"1.0\"?><fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir>"
                          << "<cachedir>" << (folder.Path() / "cache").string() << "</cachedir></fontconfig>";
    ScopedEnv onlyDejaVu("FONTCONFIG_FILE", config.string());
    // A windowed game and a screenshot both draw text, so both have to refuse the font.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--data-dir", data.string()},
          std::vector<std::string>{"--screenshot", (folder.Path() / "shot.png").string(), "--seconds",
                                   "1"}}) {
        const Ending ending = RunProgram(arguments);
        EXPECT_EQ(ending.exitCode, 2);
        EXPECT_NE(ending.err.find("万"), std::string::npos) << ending.err;
        EXPECT_NE(ending.err.find("fonts-ipafont-gothic"), std::string::npos) << ending.err;
    }
    // The first run was given this directory. That it does not exist shows the game stopped before
    // its first save.
    EXPECT_FALSE(fs::exists(data));
}

class ScreenshotTest : public ::testing::Test {
protected:
    // A picture that is missing or cannot be read gives 0 by 0, so the size comparison fails
    // instead of the test crashing. The size is copied out before the surface is freed.
    static std::pair<int, int> SizeOf(const fs::path& png) {
        SDL_Surface* picture = IMG_Load(png.c_str());
        if (!picture) return {0, 0};
        const std::pair<int, int> size{picture->w, picture->h};
        SDL_FreeSurface(picture);
        return size;
    }

    // Declared first because both variables below take their paths from it.
    engine::TempFolder folder;
    // A screenshot must never touch the player's save, wherever that is.
    ScopedEnv home{"HOME", folder.Path().string()};
    ScopedEnv dataHome{"XDG_DATA_HOME", (folder.Path() / "share").string()};
};

TEST_F(ScreenshotTest, TheSameRunGivesTheSameBytesAndLeavesThePlayersSaveAlone) {
    const fs::path first = folder.Path() / "first.png";
    const fs::path second = folder.Path() / "second.png";
    for (const fs::path& file : {first, second}) {
        // Each run leaves two pictures: the one named here and, for --screenshot-at, an earlier
        // one with .1 before the extension.
        const Ending ending =
            RunProgram({"--screenshot", file.string(), "--seconds", "3", "--screenshot-at", "1"});
        ASSERT_EQ(ending.exitCode, 0) << ending.err;
    }
    // Compared whole, not printed: a picture's bytes say nothing to a reader.
    EXPECT_TRUE(Contents(first) == Contents(second));
    EXPECT_TRUE(Contents(folder.Path() / "first.1.png") == Contents(folder.Path() / "second.1.png"));
    EXPECT_FALSE(Contents(first) == Contents(folder.Path() / "first.1.png"));  // the crops moved on
    // No --window is given, so this is the default size.
    EXPECT_EQ(SizeOf(first), (std::pair<int, int>{540, 960}));
    // XDG_DATA_HOME points at share, so a run that wrote to the player's save would leave this
    // folder behind.
    EXPECT_FALSE(fs::exists(folder.Path() / "share" / "idlefarm"));
}

TEST_F(ScreenshotTest, TheWindowSizeSetsThePictureAndTheDrawListShowsTheFieldFirst) {
    const fs::path picture = folder.Path() / "large.png";
    const fs::path list = folder.Path() / "draw.json";
    const Ending ending =
        RunProgram({"--screenshot", picture.string(), "--window", "1080x1920", "--seconds", "2",
                    "--dump-draw", list.string(), "--data-dir", (folder.Path() / "d").string()});
    ASSERT_EQ(ending.exitCode, 0) << ending.err;
    EXPECT_EQ(SizeOf(picture), (std::pair<int, int>{1080, 1920}));
    const nlohmann::json drawn = nlohmann::json::parse(Contents(list));
    EXPECT_EQ(drawn["screen"], nlohmann::json::parse("[1080, 1920]"));
    // The commands stand in drawing order, so the field at 0 lies beneath the rest. With an empty
    // list, at() throws and the test fails here.
    const nlohmann::json& field = drawn["commands"].at(0);
    EXPECT_EQ(field["sprite"], "field");
    EXPECT_EQ(field["size"], nlohmann::json::parse("[1080.0, 1920.0]"));
}

TEST_F(ScreenshotTest, AScreenIsRefusedBesideAScreenshot) {
    const Ending ending = RunProgram(
        {"--screenshot", (folder.Path() / "a.png").string(), "--screen", "100x100", "--seconds", "1"});
    EXPECT_EQ(ending.exitCode, 2);
    // The message has to point to the option that does set a screenshot's size.
    EXPECT_NE(ending.err.find("--window"), std::string::npos) << ending.err;
}

}  // namespace
