/*
 * Makes a uniquely named folder and ties its life to one object, whose destructor removes it.
 */
#include "app/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

std::optional<TemporaryFolder> TemporaryFolder::Make(std::string& problem) {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) {
        problem = "no temporary folder: " + error.message();
        return std::nullopt;
    }
    // mkdtemp replaces the six X's in place, so the string must be writable and then holds the
    // real name.
    std::string pattern = (base / "idlefarm-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        problem = "cannot make a folder in " + base.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    return TemporaryFolder(pattern);
}

TemporaryFolder::~TemporaryFolder() {
    // Empty after a move: the other object removes the folder.
    if (folder.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
