#include "app/ProgramFile.h"

#include <emscripten.h>

#include <string>

// Node's own executable is what /proc/self/exe names there; the program is the script node was given, which
// its module scope names. A page in a browser is the script at the root of its file system, where the page
// packs data/ (--preload-file).
std::optional<std::filesystem::path> ProgramFile() {
    const std::string script = emscripten_run_script_string(
        "typeof __filename === 'string' ? __filename : (typeof document === 'object' ? '/idlefarm.js' : '')");
    if (script.empty()) return std::nullopt;
    return std::filesystem::path(script);
}
