/*
 * Sends log lines from the whole process through one spdlog logger to the console, an optional
 * rotating file and any live captures. The Log functions pass through a single Backend, whose
 * fan-out sink gains and loses targets at run time. LogCapture adds its own sink on construction
 * and removes it on destruction, so it holds only lines logged in between.
 */
#include "engine/services/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>

namespace engine {

// Keeps every line in memory; the lock is the sink's own, so readers never see a line half added.
struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<Line> lines;

    // Returns a copy, so the caller can go through the lines without the lock while other threads
    // go on logging.
    std::vector<Line> Copy() {
        std::lock_guard lock(mutex_);
        return lines;
    }

protected:
    // base_sink calls this with mutex_ already held; locking it again here would deadlock.
    void sink_it_(const spdlog::details::log_msg& msg) override;
    void flush_() override {}
};

namespace {

constexpr const char* kPattern = "[%H:%M:%S.%e] [%l] %v";

spdlog::level::level_enum ToSpdlog(Log::Level level) {
    switch (level) {
        case Log::Level::Debug:
            return spdlog::level::debug;
        case Log::Level::Info:
            return spdlog::level::info;
        case Log::Level::Warning:
            return spdlog::level::warn;
        case Log::Level::Error:
            return spdlog::level::err;
    }
    // Reached only by a value outside the enum, which is then logged as an error.
    return spdlog::level::err;
}

// spdlog has more levels than Log: critical becomes Error and trace becomes Debug. The four levels
// of Log survive the trip through ToSpdlog and back.
Log::Level FromSpdlog(spdlog::level::level_enum level) {
    if (level >= spdlog::level::err) return Log::Level::Error;
    if (level == spdlog::level::warn) return Log::Level::Warning;
    if (level == spdlog::level::info) return Log::Level::Info;
    return Log::Level::Debug;
}

// One logger for the whole process. Its only sink fans out to the others, because that fan-out can gain and
// lose sinks safely while other threads are logging; the logger's own sink list cannot.
class Backend {
public:
    Backend() : sinks(std::make_shared<spdlog::sinks::dist_sink_mt>()), logger("idlefarm", sinks) {
        auto console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        console->set_pattern(kPattern);
        sinks->add_sink(console);
        // The level is checked before any sink is reached, so Debug lines are missing from
        // captures too until SetLevel lowers it.
        logger.set_level(spdlog::level::info);
        // The file must hold the last lines before a crash.
        logger.flush_on(spdlog::level::debug);
    }

    void Write(Log::Level level, std::string_view message) {
        // The view carries its length, so the message needs no terminating null. It is passed as
        // finished text and not as a format string, so braces in it are printed as they are.
        logger.log(ToSpdlog(level), spdlog::string_view_t(message.data(), message.size()));
    }

    void SetLevel(Log::Level level) { logger.set_level(ToSpdlog(level)); }

    void Add(const std::shared_ptr<spdlog::sinks::sink>& sink) { sinks->add_sink(sink); }
    void Remove(const std::shared_ptr<spdlog::sinks::sink>& sink) { sinks->remove_sink(sink); }

    // The new file joins before the old one leaves, so no line logged meanwhile is lost.
    void ReplaceFile(std::shared_ptr<spdlog::sinks::sink> next) {
        // Without this lock, two swaps at once could both remove the same old file and leave one
        // of the new ones attached for good.
        std::lock_guard lock(fileMutex);
        // While both files are attached, a line from another thread may land in both. With a null
        // `next`, this only detaches the current file.
        if (next) Add(next);
        if (file) Remove(file);
        file = std::move(next);
    }

private:
    // Must be declared before `logger`, which is constructed from it.
    std::shared_ptr<spdlog::sinks::dist_sink_mt> sinks;
    spdlog::logger logger;
    std::mutex fileMutex;
    std::shared_ptr<spdlog::sinks::sink> file;
};

Backend& TheBackend() {
    static Backend backend;
    return backend;
}

// spdlog would create a missing folder itself; the log only writes into folders that already exist.
std::optional<std::string> FolderProblem(const std::filesystem::path& file) {
    // A bare file name has no parent path and means the current folder.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    // An error while looking counts as no folder; its own text is not passed on.
    if (std::filesystem::is_directory(folder, error)) return std::nullopt;
    return folder.string() + " is not an existing folder";
}

std::shared_ptr<spdlog::sinks::sink> OpenFileSink(const std::filesystem::path& file, std::size_t maxBytes) {
    // The warning goes to the sinks attached at this moment, including a log file opened earlier.
    if (const auto problem = FolderProblem(file)) {
        Log::Warning("cannot open the log file " + file.string() + ": " + *problem);
        return nullptr;
    }
    // The sink's constructor throws when it cannot open the file; here that becomes a warning and
    // a null result.
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), maxBytes,
                                                                           Log::keptOldFiles);
        sink->set_pattern(kPattern);
        return sink;
    } catch (const std::exception& error) {
        Log::Warning("cannot open the log file " + file.string() + ": " + error.what());
        return nullptr;
    }
}

}  // namespace

void LogCapture::Sink::sink_it_(const spdlog::details::log_msg& msg) {
    // The payload is only a view that ends with the call, so the text is copied. It is the bare
    // message without the time and level of kPattern, which lets Count compare it directly.
    lines.push_back({FromSpdlog(msg.level), std::string(msg.payload.data(), msg.payload.size())});
}

void Log::Debug(std::string_view message) {
    TheBackend().Write(Level::Debug, message);
}

void Log::Info(std::string_view message) {
    TheBackend().Write(Level::Info, message);
}

void Log::Warning(std::string_view message) {
    TheBackend().Write(Level::Warning, message);
}

void Log::Error(std::string_view message) {
    TheBackend().Write(Level::Error, message);
}

bool Log::OpenFile(const std::filesystem::path& file, std::size_t maxBytes) {
    auto sink = OpenFileSink(file, maxBytes);
    // Leaving before the swap keeps a file opened earlier in use when the new one fails.
    if (!sink) return false;
    TheBackend().ReplaceFile(std::move(sink));
    return true;
}

void Log::CloseFile() {
    TheBackend().ReplaceFile(nullptr);
}

void Log::SetLevel(Level level) {
    TheBackend().SetLevel(level);
}

LogCapture::LogCapture() : sink(std::make_shared<Sink>()) {
    // The backend shares ownership of the sink, so the destructor must remove it or it would go on
    // collecting lines.
    TheBackend().Add(sink);
}

LogCapture::~LogCapture() {
    TheBackend().Remove(sink);
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    return sink->Copy();
}

int LogCapture::Count(Log::Level level, std::string_view message) const {
    // Counts in a snapshot, so lines logged meanwhile are left out. Level and whole text must both
    // match; part of a message is not enough.
    const auto lines = Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const Line& line) {
        return line.level == level && line.message == message;
    }));
}

}  // namespace engine
