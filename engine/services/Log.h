#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's log. Plain lines report progress ("Saved", "load complete"); debug lines report progress that
// repeats many times a minute ("interest") and are dropped unless asked for; errors report failures that the
// game survives with a safe value ("There are two instance"). Everything goes to stderr and, once a file is
// opened, to that file too; stdout stays free for what the program itself prints. Safe from any thread.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };

    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    // How large the file may grow before it is set aside, and how many set-aside files are kept: a phone's
    // storage must not fill up with the log of months of play.
    static constexpr std::size_t defaultFileBytes = 1024 * 1024;
    static constexpr std::size_t keptOldFiles = 2;

    // Also write every later line to this file (appended). Once it passes `maxBytes` it becomes <name>.1<ext>
    // (and an older one <name>.2<ext>) and a new file begins. Returns false, with a warning on stderr, when
    // the file cannot be opened; the log then goes on without it.
    static bool OpenFile(const std::filesystem::path& file, std::size_t maxBytes = defaultFileBytes);
    static void CloseFile();

    // Lines below this level are dropped everywhere (Info unless set; the command line and tests set it).
    static void SetLevel(Level level);
};

// Records every line logged while it lives, for tests that check what was logged. Nestable; safe from any
// thread.
class LogCapture {
public:
    struct Line {
        Log::Level level;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    // How many lines of this level carry exactly this message.
    int Count(Log::Level level, std::string_view message) const;

private:
    struct Sink;
    std::shared_ptr<Sink> sink;
};

}  // namespace engine
