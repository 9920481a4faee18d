#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// How many pixels of each side of a sprite are its border, which a stretched interface panel keeps at its
// size.
struct SliceBorders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend bool operator==(const SliceBorders&, const SliceBorders&) = default;
};

// The borders as drawn on a panel `width` by `height` pixels, at `scale` pixels a sprite pixel: shrunk alike
// where two would overlap.
SliceBorders FitSliceBorders(const SliceBorders& source, float scale, float width, float height);

// The sprites drawn as nine-slice panels, with their borders, by sprite name. The art keeps them in a JSON
// object beside the pictures, {"panel": [left, top, right, bottom], ...}; a sprite not named there is
// stretched whole.
class SpriteSlices {
public:
    // The table in `file`; empty when there is no such file. A file that cannot be read is logged as an
    // error, naming what is wrong, and gives an empty table too.
    static SpriteSlices Load(const std::filesystem::path& file);

    void Set(std::string sprite, SliceBorders sides) { borders.insert_or_assign(std::move(sprite), sides); }
    // The borders of this sprite; nullptr when it is stretched whole.
    const SliceBorders* Find(std::string_view sprite) const;

private:
    std::map<std::string, SliceBorders, std::less<>> borders;
};

}  // namespace engine
