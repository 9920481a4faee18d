#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Catalogue.h"

// Loads the designer data file (data/catalogue.json, described in data/README.md) into a Catalogue. The file
// is checked thoroughly on the way: a wrong type, an unknown field or name, a missing id, an id used twice, a
// value the game cannot run with. Every problem is listed, so that a designer fixes them all in one round.
// Nothing here throws, whatever the input.

// One thing wrong with the file, at a path such as "gameData.dropDatas[3].dropTime" (empty: the whole file).
struct CatalogueProblem {
    std::string path;
    std::string message;
};

struct CatalogueLoad {
    std::unique_ptr<Catalogue> catalogue;    // null when there are problems or no file
    std::vector<CatalogueProblem> problems;  // every problem found, in file order
    bool fileMissing = false;                // the file could not be opened (then there are no problems)
    std::string openProblem;                 // why not: "No such file or directory", "it is not a file"
};

CatalogueLoad LoadCatalogue(const std::filesystem::path& file);

// The whole text of a designer data file; nothing, with the reason in `openProblem`, when it cannot be
// opened.
std::optional<std::string> ReadDataFile(const std::filesystem::path& file, std::string& openProblem);

// Reads a designer data file and hands its text to `parse`; a file that cannot be opened gives a result
// marked missing, with the reason.
template <typename Load, typename Parse>
Load LoadDataFile(const std::filesystem::path& file, Parse parse) {
    std::string openProblem;
    std::optional<std::string> text = ReadDataFile(file, openProblem);
    if (text) return parse(*text);
    Load missing;
    missing.fileMissing = true;
    missing.openProblem = openProblem;
    return missing;
}
// The same from the text of a file, for tests.
CatalogueLoad ParseCatalogue(std::string_view text, std::string_view fileName);

// "data/catalogue.json: gameData.dropDatas[3].dropTime: must be above 0"
std::string FormatProblem(const std::filesystem::path& file, const CatalogueProblem& problem);
