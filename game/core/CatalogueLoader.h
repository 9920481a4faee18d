#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Catalogue.h"
#include "game/core/DataFile.h"

// Loads the designer data file (data/catalogue.json, described in data/README.md) into a Catalogue. The file
// is checked thoroughly on the way: a wrong type, an unknown field or name, a missing id, an id used twice, a
// value the game cannot run with. Every problem is listed, so that a designer fixes them all in one round.
// Nothing here throws, whatever the input.

struct CatalogueLoad {
    std::unique_ptr<Catalogue> catalogue;    // null when there are problems or no file
    std::vector<CatalogueProblem> problems;  // every problem found, in file order
    bool fileMissing = false;                // the file could not be opened (then there are no problems)
    std::string openProblem;                 // why not: "No such file or directory", "it is not a file"
};

CatalogueLoad LoadCatalogue(const std::filesystem::path& file);

// The same from the text of a file, for tests.
CatalogueLoad ParseCatalogue(std::string_view text, std::string_view fileName);
