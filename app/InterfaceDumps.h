#pragma once

#include <filesystem>

// Writes what the interface shows as a JSON object: "time" (game seconds) and "objects", the active objects
// of every canvas, each with its name, path, rect, scale and what it has of text, image, colour, sprite and
// button. False when the file cannot be written (the log says why).
bool WriteInterfaceDump(const std::filesystem::path& file);
