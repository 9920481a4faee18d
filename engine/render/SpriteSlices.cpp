/*
 * Reads the nine-slice borders of sprites from a JSON file and scales them to fit a panel. Load
 * checks each entry on its own and stores the good ones through Set; Find looks them up, and
 * FitSliceBorders works out the drawn sizes without needing the table.
 */
#include "engine/render/SpriteSlices.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/services/Log.h"

namespace engine {

namespace {

// Four numbers, each 0 or more.
bool ReadBorders(const nlohmann::json& value, SliceBorders& borders) {
    if (!value.is_array() || value.size() != 4) return false;
    // `borders` is written only after all four sides have passed, so a refused entry leaves it
    // unchanged.
    for (const auto& side : value) {
        if (!side.is_number() || side.get<double>() < 0) return false;
    }
    borders = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
    return true;
}

}  // namespace

SpriteSlices SpriteSlices::Load(const std::filesystem::path& file) {
    SpriteSlices slices;
    std::error_code error;
    // A failed existence check also ends here, with an empty table and no log line.
    if (!std::filesystem::exists(file, error)) return slices;
    std::ifstream in(file);
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
    // is caught by the next check.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (!document.is_object()) {
        Log::Error(file.string() + ": not a JSON object of sprite names; no sprite is drawn as nine slices");
        return slices;
    }
    for (const auto& [sprite, value] : document.items()) {
        SliceBorders borders;
        if (!ReadBorders(value, borders)) {
            Log::Error(file.string() + ": " + sprite + ": wants [left, top, right, bottom], each 0 or more");
            continue;
        }
        slices.Set(sprite, borders);
    }
    return slices;
}

const SliceBorders* SpriteSlices::Find(std::string_view sprite) const {
    auto found = borders.find(sprite);
    // The pointer leads into the table: it must not outlive it, and a later Set of the same name
    // changes what it shows.
    return found == borders.end() ? nullptr : &found->second;
}

SliceBorders FitSliceBorders(const SliceBorders& source, float scale, float width, float height) {
    SliceBorders borders{source.left * scale, source.top * scale, source.right * scale,
                         source.bottom * scale};
    // Borders of 8 and 8 at scale 2 take 32 pixels; on a width of 24 each shrinks from 16 to 12.
    // The test for above 0 prevents a division by zero.
    if (const float across = borders.left + borders.right; across > width && across > 0) {
        borders.left *= width / across;
        borders.right *= width / across;
    }
    // Height is fitted separately, so the top and bottom may shrink while the left and right keep
    // their size.
    if (const float down = borders.top + borders.bottom; down > height && down > 0) {
        borders.top *= height / down;
        borders.bottom *= height / down;
    }
    return borders;
}

}  // namespace engine
