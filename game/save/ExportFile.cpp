#include "game/save/ExportFile.h"

#include <cerrno>
#include <system_error>

#include <fmt/format.h>

#include "game/save/FileIo.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveStorage.h"

namespace fs = std::filesystem;

namespace export_file {

fs::path PathIn(const fs::path& folder) {
    return folder / fileName;
}

std::optional<std::string> Write(const fs::path& folder, std::string_view text) {
    return SaveStorage(folder, std::string(fileName)).WriteWithReason(text);
}

// The size is looked at before the text is read, so that a huge file is refused without filling memory. The
// player is told the file's name alone: the settings popup shows the folder.
std::optional<std::string> Read(const fs::path& folder, std::string& problem) {
    const fs::path file = PathIn(folder);
    if (const auto kind = file_io::NonRegularKind(file)) {
        problem = fmt::format("{} is {}, not a file", fileName, *kind);
        return std::nullopt;
    }
    std::error_code sizeError;
    const std::uintmax_t size = fs::file_size(file, sizeError);
    if (!sizeError && size > SaveManager::maxImportBytes) {
        problem = fmt::format("{} is {} bytes long, longer than any save", fileName, size);
        return std::nullopt;
    }
    std::string text;
    const int error = file_io::ReadAll(file, text);
    if (error == ENOENT) problem = fmt::format("there is no {} in the data folder", fileName);
    if (error != 0 && error != ENOENT) problem = file_io::Describe("read", file, error);
    if (error != 0) return std::nullopt;
    return text;
}

}  // namespace export_file
