#include "game/core/CatalogueLoader.h"

#include <cerrno>
#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>

#include "game/core/CatalogueJson.h"
#include "game/core/CatalogueReader.h"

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
