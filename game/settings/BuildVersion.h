#pragma once

#include <string_view>

// The commit the program was built from, as `git rev-parse --short HEAD` gave it when the build was
// configured; "unknown" for a build outside a git checkout.
std::string_view BuildVersion();
