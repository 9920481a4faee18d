#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

// Writes `document` to `file` (indented, a line end at the end). False, with an error in the log that names
// the `what`, the file and the operating system's reason, when it did not reach the file.
bool WriteJsonFile(const std::filesystem::path& file, const nlohmann::ordered_json& document,
                   std::string_view what);
