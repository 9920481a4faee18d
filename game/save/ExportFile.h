#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The save exported as a file, "export.json" in the data folder beside the save: written as crash-safely as
// the save (with its own temporary file, and the export before it as "export.json.bak"), and never over
// "data.json". A player copies it elsewhere to keep it, or puts another save there to import it.
namespace export_file {

constexpr std::string_view fileName = "export.json";

std::filesystem::path PathIn(const std::filesystem::path& folder);
// Why the text was not written, or nothing.
std::optional<std::string> Write(const std::filesystem::path& folder, std::string_view text);
// The file's text; nothing, with `problem` set, when it is missing, not a file, unreadable or longer than
// any save.
std::optional<std::string> Read(const std::filesystem::path& folder, std::string& problem);

}  // namespace export_file
