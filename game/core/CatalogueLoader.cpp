/*
 * Takes the catalogue from a file to checked records: ReadDataFile fetches the text,
 * ParseCatalogue parses it and reads the records, and FormatProblem words a problem for display. A
 * file that cannot be opened is kept apart from problems in its text.
 */
#include "game/core/CatalogueLoader.h"

#include <cerrno>
#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>

#include "game/core/CatalogueJson.h"
#include "game/core/CatalogueReader.h"

std::optional<std::string> ReadDataFile(const std::filesystem::path& file, std::string& openProblem) {
    std::error_code error;
    const bool regular = std::filesystem::is_regular_file(file, error);
    std::ifstream in;
    // Opened only when regular, since some platforms let a directory open as a stream. Binary mode
    // keeps the bytes as they are.
    if (regular) in.open(file, std::ios::binary);
    if (!in.is_open()) {
        if (error) {
            openProblem = error.message();
        } else {
            openProblem = regular ? std::generic_category().message(errno) : "it is not a file";
        }
        return std::nullopt;
    }
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

CatalogueLoad LoadCatalogue(const std::filesystem::path& file) {
    return LoadDataFile<CatalogueLoad>(
        file, [&file](const std::string& text) { return ParseCatalogue(text, file.string()); });
}

// The file name is for the caller's messages; problems carry only paths inside the file.
CatalogueLoad ParseCatalogue(std::string_view text, std::string_view) {
    CatalogueLoad load;
    try {
        auto document = ParseDocument(text, load.problems);
        if (!document) return load;
        auto catalogue = ReadCatalogue(*document, load.problems);
        // One problem is enough to withhold the catalogue, so a result never carries both.
        if (load.problems.empty()) load.catalogue = std::move(catalogue);
    } catch (const std::exception& error) {
        // Problems found before the exception stay in the list ahead of this one.
        load.problems.push_back({"", std::string("cannot be read: ") + error.what()});
    }
    return load;
}

std::string FormatProblem(const std::filesystem::path& file, const CatalogueProblem& problem) {
    std::string text = file.string() + ": ";
    if (!problem.path.empty()) text += problem.path + ": ";
    return text + problem.message;
}
