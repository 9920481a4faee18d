/*
 * Asks the kernel which executable this process runs; a failed read gives nothing.
 */
#include "app/ProgramFile.h"

#include <system_error>

std::optional<std::filesystem::path> ProgramFile() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    return executable;
}
