/*
 * Hands screen views and actions to the bridge unchanged, and keeps nothing itself.
 */
#include "game/platform/KirwaAnalytics.h"

#include "game/platform/Bridge.h"

namespace game {

void KirwaAnalytics::logScreen(const char* name) {
    bridge::logScreen(name);
}

void KirwaAnalytics::logAction(const char* event, const char* detail) {
    bridge::logAction(event, detail);
}

} // namespace game
