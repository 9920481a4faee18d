#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Where the game keeps its save file and log: "$XDG_DATA_HOME/idlefarm", else "$HOME/.local/share/idlefarm",
// or the folder given on the command line (--data-dir). Set and Reset belong to start-up and tests; Path may
// then be read from any thread.
class DataDirectory {
public:
    // From the environment as above. $XDG_DATA_HOME counts only when it is an absolute path, as the XDG rules
    // say; without $HOME it is "idlefarm-data" in the current folder.
    static std::filesystem::path Default();
    // Use this folder instead (command line, tests).
    static void Set(std::filesystem::path folder);
    // The folder in use: the one Set gave, else Default(). The reference stays valid until the next Set or
    // Reset.
    static const std::filesystem::path& Path();
    // Creates the folder, and its parents, when missing. Returns a message naming the folder when that fails.
    static std::optional<std::string> Ensure();
    // Forget the folder Set gave.
    static void Reset();
};

}  // namespace engine
