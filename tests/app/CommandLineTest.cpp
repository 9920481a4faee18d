#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "Program.h"

namespace {

using app::testing::Ending;
using app::testing::RunProgram;

// A value that the program would not take whole is refused with exit code 2 and its reason, before anything
// runs.
TEST(CommandLineTest, AValueThatCannotBeTakenWholeIsRefusedWithItsReason) {
    struct Case {
        std::vector<std::string> arguments;
        std::string reason;
    };
    const std::vector<std::string> cost = {"cost", "--level", "1"};
    const Case cases[] = {
        {{"--base", "99999999999999999999", "--growth", "1"}, "a larger base cost goes in --base-text"},
        {{"--base", "-9223372036854775809", "--growth", "1"}, "a larger base cost goes in --base-text"},
        {{"--base", "10", "--growth", "nan"}, "--growth: must be a finite number within single precision"},
        {{"--base", "10", "--growth", "inf"}, "--growth: must be a finite number within single precision"},
        {{"--base", "10", "--growth", "1e40"}, "--growth: must be a finite number within single precision"},
        {{"--base", "10", "--growth-double", "nan"}, "--growth-double: must be a finite number"},
        {{"--base", "10", "--growth-double", "-inf"}, "--growth-double: must be a finite number"},
        {{"--base", "10", "--growth-double", "1e400"}, "--growth-double: must be a finite number"},
        {{"--base", "10", "--growth", "1.5x"}, "--growth: must be a number, not '1.5x'"},
        {{"--base", "10", "--growth", "1", "--level", "2147483648"}, "--level: must be from 0 to 2147483647"},
        {{"--base", "10", "--growth", "1", "--level", "-5"}, "--level: must be a whole number, 0 or more"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = cost;
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const Ending ending = RunProgram(arguments);
        EXPECT_EQ(ending.exitCode, 2) << c.reason;
        EXPECT_NE(ending.err.find(c.reason), std::string::npos) << ending.err;
        EXPECT_EQ(ending.out, "") << c.reason;
    }
    const Ending play = RunProgram({"--headless", "--seconds", "99999999999"});
    EXPECT_EQ(play.exitCode, 2);
    EXPECT_NE(play.err.find("--seconds: must be from 0 to 2147483647"), std::string::npos) << play.err;
    const Ending level = RunProgram({"--log-level", "loud", "--headless"});
    EXPECT_EQ(level.exitCode, 2);
    EXPECT_NE(level.err.find("must be debug, info, warning or error, not 'loud'"), std::string::npos)
        << level.err;
}

// A player style, an absence, a kill or a file name that cannot be played is refused before the run, in one
// line.
TEST(CommandLineTest, AnOptionThatCannotBePlayedIsRefusedInOneLine) {
    struct Case {
        std::vector<std::string> arguments;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {{"--headless", "--autoplay", "lazy"},
         "takes nothing, 'active', 'casual', 'idle', 'harvest' or 'storm'"},
        {{"--autoplay", "casual", "--seconds", "1"}, "casual leaves the game"},
        {{"--autoplay", "storm", "--seconds", "1"}, "storm drives the headless platform"},
        {{"--headless", "--away", "10@x"}, "must be SECONDS or SECONDS@AT"},
        {{"--headless", "--away", "-5"}, "must be SECONDS or SECONDS@AT"},
        {{"--headless", "--away", "1.5"}, "must be SECONDS or SECONDS@AT"},
        {{"--headless", "--away", "10@-1"}, "must be SECONDS or SECONDS@AT"},
        {{"--headless", "--seconds", "60", "--away", "10@61"}, "61 s is not within the run's 60 s"},
        {{"--away", "10", "--seconds", "1"}, "--away: needs --headless"},
        {{"--kill-at", "1", "--seconds", "2"}, "--kill-at: needs --headless"},
        {{"--screenshot", "x.png", "--seconds", "2", "--kill-at", "1"}, "--kill-at: needs --headless"},
        {{"--headless", "--seconds", "5", "--kill-at", "5.5"}, "5.5 is not within the run's 5 s"},
        {{"--headless", "--kill-at", "-1"}, "is not within the run's 60 s"},
        {{"--headless", "--kill-at", "soon"}, "--kill-at: must be a number, not 'soon'"},
        // Five of the longest absences would take the clock some 340 years on, past what a save can hold.
        {{"--headless", "--seconds", "1", "--away", "2147483647", "--away", "2147483647", "--away",
          "2147483647", "--away", "2147483647", "--away", "2147483647"},
         "--away: the absences add up to 10737418235 s, but a run of 1 s can be away"},
        {{"--headless", "--data-dir", ""}, "--data-dir: must name a folder, not ''"},
        {{"--headless", "--report", ""}, "--report: must name a file, not ''"},
        {{"--headless", "--script", ""}, "--script: must name a file, not ''"},
    };
    for (const Case& c : cases) {
        const Ending ending = RunProgram(c.arguments);
        EXPECT_EQ(ending.exitCode, 2) << c.reason;
        EXPECT_NE(ending.err.find(c.reason), std::string::npos) << ending.err;
        EXPECT_EQ(std::count(ending.err.begin(), ending.err.end(), '\n'), 1) << ending.err;
    }
}

// The extremes that fit are taken as they are.
TEST(CommandLineTest, TheLargestValuesThatFitAreTaken) {
    // At level 0 the price must be the base itself, whatever the growth. The base is the largest
    // 64-bit integer, and a detour through double would round it to 9223372036854775808, so the
    // exact text also proves that no digit is lost.
    const Ending ending =
        RunProgram({"cost", "--base", "9223372036854775807", "--growth-double", "1e300", "--level", "0"});
    EXPECT_EQ(ending.exitCode, 0) << ending.err;
    EXPECT_EQ(ending.out, "9223372036854775807\n");
}

// format prints each value with two decimals, a tab, then without, in the notation asked for; myriad when
// none is.
TEST(CommandLineTest, FormatWritesTheValuesInTheNotationAskedFor) {
    const std::vector<std::string> values = {"-5", "999", "12345", "1" + std::string(15, '0')};
    const struct {
        std::vector<std::string> options;
        std::string out;
    } cases[] = {
        {{}, "0\t0\n999\t999\n1.23万\t1万\n1000.00兆\t1000兆\n"},
        {{"--notation", "myriad"}, "0\t0\n999\t999\n1.23万\t1万\n1000.00兆\t1000兆\n"},
        {{"--notation", "short"}, "0\t0\n999\t999\n12.34K\t12K\n1.00aa\t1aa\n"},
        {{"--notation", "scientific"}, "0\t0\n999\t999\n1.23e4\t1e4\n1.00e15\t1e15\n"},
        {{"--notation", "engineering"}, "0\t0\n999\t999\n12.34e3\t12e3\n1.00e15\t1e15\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"format"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.insert(arguments.end(), values.begin(), values.end());
        const Ending ending = RunProgram(arguments);
        EXPECT_EQ(ending.exitCode, 0) << ending.err;
        EXPECT_EQ(ending.out, c.out);
    }
    const Ending wrong = RunProgram({"format", "--notation", "Short", "5"});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.err.find("--notation: must be myriad, short, scientific or engineering, not 'Short'"),
              std::string::npos)
        << wrong.err;
    EXPECT_EQ(wrong.out, "");
}

// The shipped catalogue and layout are checked together; a layout is checked against the shipped catalogue.
TEST(CommandLineTest, ValidateChecksTheShippedDataAndALayout) {
    const Ending shipped = RunProgram({"validate"});
    EXPECT_EQ(shipped.exitCode, 0) << shipped.out << shipped.err;
    EXPECT_NE(shipped.out.find("interface.json: no problems"), std::string::npos) << shipped.out;
    // The catalogue serves as a file that exists but is no layout, which must give 1 and name the
    // absent field. The path is joined to the macro as adjacent string literals, so
    // IDLEFARM_DATA_DIR has to be a literal itself.
    const std::string notALayout = IDLEFARM_DATA_DIR "/catalogue.json";
    const Ending bad = RunProgram({"validate", "--interface", notALayout});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.out.find(notALayout + ": objects: is required"), std::string::npos) << bad.out;
    // A path that cannot be opened counts as a wrong argument, not as a bad layout, hence 2
    // instead of 1.
    const Ending missing = RunProgram({"validate", "--interface", "/nonexistent/interface.json"});
    EXPECT_EQ(missing.exitCode, 2);
}

// On a phone, texts under 12 dp and buttons under 44 dp are named, hidden ones too, with heights that follow
// from their parents' rectangles (or the default 100 units); a transparent text and a button that takes no
// clicks are left alone.
TEST(CommandLineTest, ValidateNamesTextsAndButtonsTooSmallForAPhone) {
    const std::string layout = IDLEFARM_LAYOUTS_DIR "/small-sizes.json";
    const Ending ending = RunProgram({"validate", "--interface", layout});
    EXPECT_EQ(ending.exitCode, 1) << ending.err;
    const std::string text = " tall, under the 36 units (12 dp) a phone needs";
    const std::string button = " tall, under the 132 units (44 dp) a finger needs";
    const std::vector<std::string> expected = {
        layout + ": templates[0].children[0].text.fontSize: Row/Level: a text 30 units (10 dp)" + text,
        layout + ": templates[0].children[1].rect: Row/Buy: a button 130 units (43.3 dp)" + button,
        layout + ": objects[0].children[0].children[2].rect: Canvas/Bar/Ok[1]: a button 120 units (40 dp)" +
            button,
        layout + ": objects[0].children[1].text.fontSize: Canvas/Hint: a text 24 units (8 dp)" + text,
        layout + ": objects[0].children[4].rect: Canvas/Close: a button 100 units (33.3 dp)" + button};
    std::vector<std::string> named;
    std::istringstream lines(ending.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(layout)) named.push_back(line);
    }
    EXPECT_EQ(named, expected) << ending.out;
}

// The shipped ad settings are checked with the rest of the shipped data; --ads checks a given file alone.
TEST(CommandLineTest, ValidateChecksTheShippedAdSettingsAndAGivenFile) {
    const Ending shipped = RunProgram({"validate"});
    EXPECT_NE(shipped.out.find("ads.json: no problems"), std::string::npos) << shipped.out;
    const std::string notAdSettings = IDLEFARM_DATA_DIR "/catalogue.json";
    const Ending bad = RunProgram({"validate", "--ads", notAdSettings});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.out.find(notAdSettings + ": unitIds: is required"), std::string::npos) << bad.out;
    // The layout's name must not appear, which shows that --ads leaves the other shipped data
    // unchecked.
    EXPECT_EQ(bad.out.find("interface.json"), std::string::npos) << bad.out;
    const Ending missing = RunProgram({"validate", "--ads", "/nonexistent/ads.json"});
    EXPECT_EQ(missing.exitCode, 2);
    // Problems found in a file are reported on the output stream, but a failure to open it goes to
    // the error stream.
    EXPECT_NE(missing.err.find("cannot open /nonexistent/ads.json"), std::string::npos) << missing.err;
}

}  // namespace
