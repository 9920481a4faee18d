#pragma once

#include <filesystem>
#include <optional>
#include <string>

// What the readers of the designer data files share: the text of a file, and the problems found in it, each
// named by its file and its path inside.

// One thing wrong with a data file, at a path such as "gameData.dropDatas[3].dropTime" (empty: the whole
// file).
struct CatalogueProblem {
    std::string path;
    std::string message;
};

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

// "data/catalogue.json: gameData.dropDatas[3].dropTime: must be above 0"
std::string FormatProblem(const std::filesystem::path& file, const CatalogueProblem& problem);
