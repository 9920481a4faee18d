/*
 * Caches the sprites of a folder by name, together with the scales set for single names. Get fills
 * the cache, and SetPixelsPerUnit drops an entry whose scale no longer fits, so the next Get reads
 * the file again. Names looks at the folder itself and not at the cache.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <system_error>

#include "engine/services/Log.h"

namespace engine {

SpriteLibrary::SpriteLibrary(std::filesystem::path folder, float pixelsPerUnit)
    : spriteFolder(std::move(folder)), pixelsPerUnit(pixelsPerUnit) {}

std::shared_ptr<const Sprite> SpriteLibrary::Get(std::string_view name) {
    if (auto found = loaded.find(name); found != loaded.end()) return found->second;
    auto own = ownPixelsPerUnit.find(name);
    auto sprite = Sprite::Load(spriteFolder / (std::string(name) + ".png"),
                               own != ownPixelsPerUnit.end() ? own->second : pixelsPerUnit);
    // A failed load is stored as nullptr too, which stops later calls from trying the file again.
    loaded.emplace(std::string(name), sprite);
    return sprite;
}

void SpriteLibrary::SetPixelsPerUnit(std::string_view name, float scale) {
    ownPixelsPerUnit.insert_or_assign(std::string(name), scale);
    // A stored nullptr stays, so a new scale does not retry a failed file. Holders of the erased
    // sprite keep their old copy through their own shared_ptr.
    if (auto found = loaded.find(name);
        found != loaded.end() && found->second && found->second->pixelsPerUnit() != scale) {
        loaded.erase(found);
    }
}

std::vector<std::string> SpriteLibrary::Names() const {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator entry(spriteFolder, error);
    // Both the constructor and increment report through `error`, so a failure midway ends the loop
    // and the names found before it are still returned.
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (entry->path().extension() == ".png") names.push_back(entry->path().stem().string());
    }
    if (error) Log::Error("cannot list the sprites in " + spriteFolder.string() + ": " + error.message());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
