#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/services/Log.h"
#include "game/progress/Flag.h"

using engine::BigInteger;
using engine::Log;
using engine::LogCapture;

namespace {

struct Texts {
    std::string score, earth, sun, achieved;
    bool operator==(const Texts&) const = default;
};

// Takes the raw texts, not the parsing accessors, so that an empty text and "0" stay
// distinguishable.
Texts TextsOf(const Flag& flag) {
    return {flag.scoreToString, flag.earthScore, flag.sunScore, flag.achievedScore};
}

// GoogleTest finds this overload through the argument's namespace and uses it to print both sides
// of a failed comparison.
void PrintTo(const Texts& texts, std::ostream* out) {
    *out << "score " << texts.score << ", earth " << texts.earth << ", sun " << texts.sun << ", achieved "
         << texts.achieved;
}

// Records the values a flag reports.
struct Listener {
    std::vector<BigInteger> seen;
    void Seen(const BigInteger& value) { seen.push_back(value); }
    // Each call builds a new handler, but two built from the same listener compare as equal, so a
    // later call can remove what an earlier one added.
    Flag::Handler Handler() { return Flag::Handler(this, &Listener::Seen); }
};

TEST(Flag, ANewFlagIsZeroWithAnEmptyLifetimeTotal) {
    const Flag flag("Carrot");
    EXPECT_EQ(flag.ID(), "Carrot");
    EXPECT_EQ(TextsOf(flag), (Texts{"0", "0", "0", ""}));
    EXPECT_EQ(flag.AchievedScore(), 0);
}

// One flag through a run of adds, writes, ascensions and restores; each row is the state after its step.
TEST(Flag, SnapshotsFollowTheValueUpAndSurviveAscensions) {
    struct Step {
        const char* what;
        std::function<void(Flag&)> act;
        Texts after;
    };
    // The rows build on each other, so their order matters. After the Sun ascension, adding 2
    // leaves the snapshots at 6, since 2 is lower, but takes the lifetime total from 6 to 8. The
    // Earth ascension also zeroes Sun, so restoring Sun brings back 0, while restoring Earth
    // returns 6 to the score and lifts Sun to 6 again. Setting 20 passes even the lifetime 8 and
    // raises all four texts.
    const std::vector<Step> steps{
        {"add 3", [](Flag& f) { f.AddFlag(3); }, {"3", "3", "3", "3"}},
        {"add 3 again", [](Flag& f) { f.AddFlag(3); }, {"6", "6", "6", "6"}},
        {"sun ascension", [](Flag& f) { f.Ascension(AscensionType::Sun); }, {"0", "6", "6", "6"}},
        {"add 2", [](Flag& f) { f.AddFlag(2); }, {"2", "6", "6", "8"}},
        {"earth ascension", [](Flag& f) { f.Ascension(AscensionType::Earth); }, {"0", "6", "0", "8"}},
        {"restore sun", [](Flag& f) { f.RestoreAscension(AscensionType::Sun); }, {"0", "6", "0", "8"}},
        {"restore earth", [](Flag& f) { f.RestoreAscension(AscensionType::Earth); }, {"6", "6", "6", "8"}},
        {"restore default",
         [](Flag& f) { f.RestoreAscension(AscensionType::Default); },
         {"6", "6", "6", "8"}},
        {"restore achieved",
         [](Flag& f) { f.RestoreAscension(AscensionType::Achieved); },
         {"6", "6", "6", "8"}},
        {"set lower", [](Flag& f) { f.SetFlag(-1); }, {"-1", "6", "6", "8"}},
        {"set higher", [](Flag& f) { f.SetFlag(20); }, {"20", "20", "20", "20"}},
        {"set sun snapshot", [](Flag& f) { f.SetSunScore(3); }, {"20", "20", "3", "20"}},
    };
    Flag flag("Sales");
    for (const Step& step : steps) {
        step.act(flag);
        EXPECT_EQ(TextsOf(flag), step.after) << "after " << step.what;
        EXPECT_EQ(flag.Score(), *BigInteger::Parse(step.after.score)) << "after " << step.what;
    }
}

TEST(Flag, AStoreLevelSetToMinusOneKeepsItsSnapshots) {
    Flag store("Farm");
    store.SetFlag(5);
    store.SetFlag(-1);
    EXPECT_EQ(TextsOf(store), (Texts{"-1", "5", "5", "5"}));
}

TEST(Flag, AnUnreadableValueReadsAsZeroAndStaysCached) {
    using namespace std::string_literals;
    Flag flag;
    // The text is written before anything has read the score, so the first Score() parses it.
    // "12a" gives 0, not 12, and that 0 is what later reads return.
    flag.scoreToString = "12a"s;
    EXPECT_EQ(flag.Score(), 0);
    flag.scoreToString = "7"s;  // the reader fills texts only before the first read
    EXPECT_EQ(flag.Score(), 0);
}

TEST(Flag, UnreadableSnapshotsReadAsZero) {
    Flag flag;
    flag.earthScore = "";
    flag.sunScore = "x";
    flag.achievedScore = "1.5";
    EXPECT_EQ(flag.EarthScore(), 0);
    EXPECT_EQ(flag.SunScore(), 0);
    EXPECT_EQ(flag.AchievedScore(), 0);
    flag.SetScore(4);  // an unreadable snapshot is replaced by the value
    EXPECT_EQ(TextsOf(flag), (Texts{"4", "4", "4", "4"}));
}

TEST(Flag, AddingToAnUnreadableLifetimeTotalStartsItAtTheAmount) {
    Flag flag("Sales");
    flag.SetFlag(10);
    flag.achievedScore = "lost";
    flag.AddFlag(2);
    // The lifetime total ends at 12, not at the 2 just added: it is not left below the new score
    // of 10 + 2.
    EXPECT_EQ(TextsOf(flag), (Texts{"12", "12", "12", "12"}));
}

// The error line of the repair names nothing; the warning beside it names the flag and what it held.
TEST(Flag, RestoringAnUnreadableSnapshotLogsAndResetsIt) {
    struct Case {
        AscensionType type;
        std::string Flag::*snapshot;
        const char* message;
        const char* warning;
    };
    for (const Case& c :
         {Case{AscensionType::Earth, &Flag::earthScore, "Cant Restored by achieved",
               R"(The flag "Sales": its earthScore ("nine") is not a decimal integer and is now 0)"},
          Case{AscensionType::Sun, &Flag::sunScore, "Cant Restored by secondary",
               R"(The flag "Sales": its sunScore ("nine") is not a decimal integer and is now 0)"}}) {
        LogCapture log;
        Flag flag("Sales");
        flag.SetFlag(9);
        flag.*c.snapshot = "nine";
        flag.RestoreAscension(c.type);
        EXPECT_EQ(log.Count(Log::Level::Error, c.message), 1) << c.message;
        EXPECT_EQ(log.Count(Log::Level::Warning, c.warning), 1) << c.message;
        EXPECT_EQ(flag.*c.snapshot, "0") << c.message;
        EXPECT_EQ(flag.Score(), 9) << c.message;
    }
}

TEST(Flag, HandlersHearSetsAddsAndCallBacksButNotAscensions) {
    Flag flag("Sales");
    Listener listener;
    flag.AddCallBack(listener.Handler());
    flag.AddCallBack(listener.Handler());  // the same owner and method: still one handler
    flag.SetFlag(4);
    flag.AddFlag(3);
    flag.CallBack();
    flag.SetScore(100);
    flag.Ascension(AscensionType::Earth);
    flag.RestoreAscension(AscensionType::Earth);
    // 4 comes from SetFlag, the first 7 from AddFlag (4 + 3), and the second from CallBack, which
    // sends the current value again. SetScore(100), the ascension and the restore add nothing, and
    // the double registration doubles nothing.
    EXPECT_EQ(listener.seen, (std::vector<BigInteger>{4, 7, 7}));

    flag.RemoveCallBack(listener.Handler());
    flag.RemoveCallBack(listener.Handler());  // absent: nothing happens
    flag.AddFlag(1);
    EXPECT_EQ(listener.seen.size(), 3u);
}

}  // namespace
