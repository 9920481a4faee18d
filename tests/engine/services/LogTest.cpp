/*
 * Exercises the static Log front end through the places its lines can go: LogCapture objects,
 * standard error and an optional file. Log keeps its level and open file for the whole process, so
 * the fixture closes the file and restores the Info level after each test. Tests that read text
 * back split it into lines and strip the time stamp before comparing, because the stamp differs on
 * every run. Captured lines carry a level and a bare message, so they are compared directly.
 */
#include "engine/services/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "TempFolder.h"

namespace engine {
namespace {

using Level = Log::Level;

void Write(Level level, std::string_view message) {
    switch (level) {
        case Level::Debug:
            return Log::Debug(message);
        case Level::Info:
            return Log::Info(message);
        case Level::Warning:
            return Log::Warning(message);
        case Level::Error:
            return Log::Error(message);
    }
}

// The newline is dropped from each line, and a final newline adds no empty entry: "a\nb\n" gives
// two lines. Empty text gives an empty vector.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// A file that cannot be opened reads as no lines at all, so callers that use back() rely on the
// file having content.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return SplitLines(text.str());
}

// "[12:34:56.789] [error] There are two instance" becomes "[error] There are two instance"; a line without
// a well-formed time stamp is returned whole, so it never matches what a test expects.
std::string WithoutStamp(const std::string& line) {
    static const std::regex stamp(R"(^\[[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}\] )");
    if (!std::regex_search(line, stamp)) return line;
    // The stamp is 15 characters long: a bracket, 12 for the time, a bracket and a space.
    return line.substr(15);
}

std::vector<std::string> WithoutStamps(const std::vector<std::string>& lines) {
    std::vector<std::string> bodies;
    for (const auto& line : lines) bodies.push_back(WithoutStamp(line));
    return bodies;
}

std::vector<std::string> Messages(const LogCapture& capture) {
    std::vector<std::string> messages;
    for (const auto& line : capture.Lines()) messages.push_back(line.message);
    return messages;
}

class LogTest : public testing::Test {
protected:
    // Runs after the test body, when a local TempFolder has already removed its folder; the log
    // may still hold a file in it open until this point.
    void TearDown() override {
        Log::CloseFile();
        Log::SetLevel(Level::Info);
    }
};

TEST_F(LogTest, CaptureKeepsEachLevelAndMessageVerbatim) {
    const LogCapture::Line written[] = {
        {Level::Info, "Saved"},
        {Level::Error, "There are two instance"},
        {Level::Warning, "{} and {0} are not placeholders"},
        {Level::Info, ""},
        {Level::Info, "Ernte fertig: 12 Äpfel ✓"},
        {Level::Error, "There are two instance"},
    };
    // A capture receives only what is logged during its lifetime, so it has to exist before the
    // first Write.
    LogCapture capture;
    for (const auto& line : written) Write(line.level, line.message);

    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), std::size(written));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].level, written[i].level) << i;
        EXPECT_EQ(lines[i].message, written[i].message) << i;
    }
    // Count needs both the level and the whole message to match. The error was written twice, so
    // it counts 2; the same text as Info counts 0, and "Save" does not match "Saved".
    EXPECT_EQ(capture.Count(Level::Error, "There are two instance"), 2);
    EXPECT_EQ(capture.Count(Level::Info, "There are two instance"), 0);
    EXPECT_EQ(capture.Count(Level::Info, "Save"), 0);
}

TEST_F(LogTest, NestedCapturesBothSeeLinesWhileTheyLive) {
    LogCapture outer;
    Log::Info("before");
    {
        // The inner capture starts after "before" and ends ahead of "after", so it holds one line
        // while the outer one, which is not cut off by it, holds all three.
        LogCapture inner;
        Log::Info("during");
        EXPECT_EQ(Messages(inner), std::vector<std::string>{"during"});
    }
    Log::Info("after");
    EXPECT_EQ(Messages(outer), (std::vector<std::string>{"before", "during", "after"}));
}

TEST_F(LogTest, StderrGetsStampedLinesAndStdoutStaysEmpty) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Log::Info("load complete");
    Log::Error("There are two instance");
    // Fetching the captured text also ends the redirection, so it comes before the checks.
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_EQ(out, "");
    EXPECT_EQ(WithoutStamps(SplitLines(err)),
              (std::vector<std::string>{"[info] load complete", "[error] There are two instance"}));
}

TEST_F(LogTest, SetLevelDropsLowerLinesEverywhere) {
    TempFolder temp;
    ASSERT_TRUE(Log::OpenFile(temp.Path() / "idlefarm.log"));
    LogCapture capture;
    Log::Debug("dropped");  // below the level a program starts with
    // The level is a minimum that lets its own lines through: at Warning, Info is dropped and
    // Warning is kept.
    Log::SetLevel(Level::Warning);
    Log::Info("dropped");
    Log::Warning("kept warning");
    Log::SetLevel(Level::Error);
    Log::Warning("dropped");
    Log::Error("kept error");
    Log::SetLevel(Level::Info);
    Log::Debug("dropped");
    Log::Info("kept info");
    Log::SetLevel(Level::Debug);
    Log::Debug("kept debug");

    // The capture and the file must hold the same four lines, so the level applies to both alike.
    EXPECT_EQ(Messages(capture),
              (std::vector<std::string>{"kept warning", "kept error", "kept info", "kept debug"}));
    EXPECT_EQ(WithoutStamps(ReadLines(temp.Path() / "idlefarm.log")),
              (std::vector<std::string>{"[warning] kept warning", "[error] kept error", "[info] kept info",
                                        "[debug] kept debug"}));
}

TEST_F(LogTest, FileIsAppendedToAndHoldsEachLineAtOnce) {
    TempFolder temp;
    const auto file = temp.Path() / "idlefarm.log";
    // The temporary stream is destroyed at the end of this statement, which puts its line on disk
    // before the log opens the file.
    std::ofstream(file) << "from the last run\n";

    ASSERT_TRUE(Log::OpenFile(file));
    Log::Info("Saved");
    Log::Error("There are two instance");
    // Read while the log still has the file open: a line left in a buffer until closing would be
    // absent here.
    const auto whileOpen = ReadLines(file);
    Log::CloseFile();
    Log::Info("not in the file");

    // The first line has no stamp, so WithoutStamp leaves it as it is.
    EXPECT_EQ(WithoutStamps(whileOpen), (std::vector<std::string>{"from the last run", "[info] Saved",
                                                                  "[error] There are two instance"}));
    EXPECT_EQ(ReadLines(file), whileOpen);
}

TEST_F(LogTest, AFullFileIsSetAsideAndOnlyTheNewestOldOnesAreKept) {
    TempFolder temp;
    const auto file = temp.Path() / "idlefarm.log";
    constexpr std::size_t maxBytes = 1000;
    ASSERT_TRUE(Log::OpenFile(file, maxBytes));
    // A line is 33 to 35 bytes, for example 15 for the stamp, 7 for "[info] ", 12 for "interest
    // 199" and 1 for the newline. The 200 lines come to 6890 bytes, more than three files of 1000
    // bytes can hold, so old lines have to be discarded.
    for (int i = 0; i < 200; ++i) Log::Info("interest " + std::to_string(i));
    Log::CloseFile();

    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(temp.Path())) {
        files.push_back(entry.path().filename().string());
        // The limit holds for the files set aside as well as for the current one.
        EXPECT_LE(std::filesystem::file_size(entry.path()), maxBytes) << files.back();
    }
    // Directory iteration has no specified order, so the names are sorted before the comparison.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"idlefarm.1.log", "idlefarm.2.log", "idlefarm.log"}));
    EXPECT_EQ(WithoutStamp(ReadLines(file).back()), "[info] interest 199");
}

TEST_F(LogTest, OpeningAnotherFileMovesTheLogThere) {
    TempFolder temp;
    ASSERT_TRUE(Log::OpenFile(temp.Path() / "first.log"));
    Log::Info("one");
    // The first file is not closed by hand; opening the second must stop writes to it.
    ASSERT_TRUE(Log::OpenFile(temp.Path() / "second.log"));
    Log::Info("two");

    EXPECT_EQ(WithoutStamps(ReadLines(temp.Path() / "first.log")), std::vector<std::string>{"[info] one"});
    EXPECT_EQ(WithoutStamps(ReadLines(temp.Path() / "second.log")), std::vector<std::string>{"[info] two"});
}

TEST_F(LogTest, UnopenableFileGivesFalseAndAWarningAndKeepsTheCurrentFile) {
    TempFolder temp;
    const auto good = temp.Path() / "idlefarm.log";
    std::ofstream(temp.Path() / "plain-file") << "not a folder";
    ASSERT_TRUE(Log::OpenFile(good));

    // Three different failures: the parent folder does not exist, the parent is a regular file,
    // and the path is itself a folder.
    const std::filesystem::path unopenable[] = {
        temp.Path() / "missing" / "idlefarm.log",
        temp.Path() / "plain-file" / "idlefarm.log",
        temp.Path(),
    };
    for (const auto& file : unopenable) {
        SCOPED_TRACE(file.string());
        // A new capture for each path, so the single expected warning must come from this call.
        LogCapture capture;
        EXPECT_FALSE(Log::OpenFile(file));
        const auto lines = capture.Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, Level::Warning);
        EXPECT_NE(lines[0].message.find(file.string()), std::string::npos) << lines[0].message;
    }
    // A failed open must not leave the missing parent folder behind.
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "missing"));

    Log::Info("still here");
    EXPECT_EQ(WithoutStamp(ReadLines(good).back()), "[info] still here");
}

// Workers log while captures come and go and the file is swapped; every line must arrive whole.
TEST_F(LogTest, LinesFromManyThreadsArriveWholeAndOnce) {
    constexpr int kThreads = 4, kLinesEach = 200;
    TempFolder temp;
    LogCapture capture;
    testing::internal::CaptureStderr();

    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while the workers run.
        workers.emplace_back([t] {
            for (int i = 0; i < kLinesEach; ++i) Log::Info("worker " + std::to_string(t));
        });
    }
    for (int i = 0; i < 50; ++i) {
        LogCapture passing;
        // i % 2 alternates between log-0 and log-1, so each is opened 25 times, and the passing
        // capture is registered and removed in each round.
        EXPECT_TRUE(Log::OpenFile(temp.Path() / ("log-" + std::to_string(i % 2))));
    }
    // Joining first means no line is still being written when the file is closed and the results
    // are read.
    for (auto& worker : workers) worker.join();
    Log::CloseFile();
    const auto err = SplitLines(testing::internal::GetCapturedStderr());

    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(capture.Count(Level::Info, "worker " + std::to_string(t)), kLinesEach) << t;
    }
    // 4 threads with 200 lines each make 800; a lost line or one delivered twice changes the
    // total.
    EXPECT_EQ(capture.Lines().size(), std::size_t{kThreads * kLinesEach});
    EXPECT_EQ(err.size(), std::size_t{kThreads * kLinesEach});
    static const std::regex whole(R"(\[info\] worker [0-9])");
    // Only the shape of the file lines is checked, not their number, since timing decides which
    // file, if any, is open for a given line.
    for (const auto& name : {"log-0", "log-1"}) {
        for (const auto& line : ReadLines(temp.Path() / name)) {
            EXPECT_TRUE(std::regex_match(WithoutStamp(line), whole)) << line;
        }
    }
    for (const auto& line : err) EXPECT_TRUE(std::regex_match(WithoutStamp(line), whole)) << line;
}

}  // namespace
}  // namespace engine
