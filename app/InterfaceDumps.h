#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

// What the interface shows as a JSON object: "time" (game seconds) and "objects", the active objects
// of every canvas, each with its name, path, rect, scale and what it has of text, image, colour, sprite and
// button.
nlohmann::ordered_json InterfaceDump();
// Writes it; false when the file cannot be written (the log says why).
bool WriteInterfaceDump(const std::filesystem::path& file);
