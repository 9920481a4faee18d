#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Catalogue.h"
#include "game/core/CatalogueLoader.h"
#include "game/scene/InterfaceLayout.h"

// Loads the interface layout (data/interface.json, described in data/README.md) and checks it against the
// catalogue it will play with: the file's shape (wrong types, unknown or repeated fields), the component
// types and their fields, the actions and their arguments, the paths that fields and panel actions name, the
// component that a button's component action needs on its object or above it, template names, coins, the ids
// of coin tabs and the unlock flags of screen tabs. Every problem is listed with its path, in the catalogue's
// format; nothing here throws, whatever the input.

struct InterfaceLoad {
    std::shared_ptr<const InterfaceLayout> layout;  // null when there are problems or no file
    std::vector<CatalogueProblem> problems;
    bool fileMissing = false;
    std::string openProblem;
};

InterfaceLoad LoadInterface(const std::filesystem::path& file, const Catalogue& catalogue);
// The same from the text of a file, for tests.
InterfaceLoad ParseInterface(std::string_view text, const Catalogue& catalogue);
