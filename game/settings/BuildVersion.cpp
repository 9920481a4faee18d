#include "game/settings/BuildVersion.h"

std::string_view BuildVersion() {
    return IDLEFARM_BUILD_COMMIT;
}
