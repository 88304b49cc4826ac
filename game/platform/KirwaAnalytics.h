#pragma once

namespace game {

/// Reports screen views and events to the analytics of the app's Java part.
class KirwaAnalytics {
public:
    static void logScreen(const char* name);
    static void logAction(const char* event, const char* detail);
};

} // namespace game
