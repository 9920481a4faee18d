#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "app/Script.h"
#include "game/core/Catalogue.h"
#include "game/scene/InterfaceLayout.h"
#include "game/services/AdSettings.h"

// What a play needs read and checked before anything runs: the catalogue, the interface layout checked
// against it, the ad settings, the shipped data folder with the sprites and sounds, and the script.
struct PlayInputs {
    std::unique_ptr<Catalogue> catalogue;
    std::shared_ptr<const InterfaceLayout> interface;
    AdSettings ads;
    std::filesystem::path dataFolder;
    Script script;
};

// Reads them all; nothing when one has problems, each printed on stderr with its file and path.
std::optional<PlayInputs> LoadPlayInputs(const CommandLine& commandLine);
