#pragma once

#include <memory>

#include "game/core/Catalogue.h"
#include "game/core/CatalogueJson.h"

// Builds the catalogue's records from its JSON document and checks them on the way; every problem goes to
// `problems` with its path, in file order. The catalogue returned is only complete when none was found.
std::unique_ptr<Catalogue> ReadCatalogue(const Json& document, Problems& problems);
