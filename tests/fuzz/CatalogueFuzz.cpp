#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/services/Log.h"
#include "game/core/CatalogueLoader.h"

// The catalogue reader on any text: problems are fine, a crash or a sanitizer finding is not.

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetLevel(engine::Log::Level::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ParseCatalogue(std::string_view(reinterpret_cast<const char*>(data), size), "catalogue.json");
    return 0;
}
