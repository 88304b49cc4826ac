/*
 * Keeps the one settings object, built on the first call.
 */
#include "game/platform/Settings.h"

namespace game {

Settings& settings() {
    static Settings current{
#include "BuildSettings.inc"
    };
    return current;
}

} // namespace game
