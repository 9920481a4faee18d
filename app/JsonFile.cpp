/*
 * Writes a JSON document as text through C streams and turns a failure at any stage into one
 * logged error and a false result. The target is opened for writing directly, so its old content
 * is gone even if the write then fails.
 */
#include "app/JsonFile.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>

#include "engine/services/Log.h"

namespace {

// The operating system's reason when the text did not reach the file, or nothing.
std::optional<std::string> WriteText(const std::filesystem::path& file, const std::string& text) {
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (!out) return std::generic_category().message(errno);
    // The flush brings errors of the buffered text, such as a full disk, to light here.
    const bool written =
        std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
    // Kept now because fclose may change errno; the close still runs after a failed write, to
    // release the stream.
    const int writeError = errno;
    const bool closed = std::fclose(out) == 0;
    if (written && closed) return std::nullopt;
    return std::generic_category().message(written ? errno : writeError);
}

}  // namespace

bool WriteJsonFile(const std::filesystem::path& file, const nlohmann::ordered_json& document,
                   std::string_view what) {
    const std::optional<std::string> problem = WriteText(file, document.dump(2) + '\n');
    if (problem) engine::Log::Error(fmt::format("Cannot write the {} {}: {}", what, file.string(), *problem));
    return !problem;
}
