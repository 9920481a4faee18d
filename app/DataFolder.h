#pragma once

#include <filesystem>
#include <optional>

// The shipped data/ folder, found from where the program lies (ProgramFile.h: the build tree, or an installed
// copy with data/ beside or above it), so that the game starts from any working directory.
std::optional<std::filesystem::path> FindShippedDataFolder();
// The catalogue in that folder: what the program plays and checks unless told another.
std::optional<std::filesystem::path> FindShippedCatalogue();
// The interface layout in that folder, read with the catalogue.
std::optional<std::filesystem::path> FindShippedInterface();
// The ad settings in that folder: the ad units and the simulated ad network's console.
std::optional<std::filesystem::path> FindShippedAds();
