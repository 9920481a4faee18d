#pragma once

#include <filesystem>
#include <optional>

// The file of the running program, from which the shipped data is found: the executable on the desktop; the
// JavaScript file that node started in the browser build (ProgramFileNode.cpp). Nothing when it is unknown.
std::optional<std::filesystem::path> ProgramFile();
