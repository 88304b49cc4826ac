// Lunch, had its enumeration gained an exit that only a default catches. The build must refuse it, and say which
// screen and which exit; only the test that expects so builds this.

#include "game/scenes/common/Exits.h"

namespace game {

class SceneLunch final : public Layer {
public:
    SceneLunch() : exits(*this, frozen, {.ways = wayOut, .back = Exit::Home, .play = Exit::Nap}) {}

private:
    enum class Exit { Home, Nap, Dessert };
    static std::optional<Way> wayOut(Exit exit);

    bool frozen = false;
    Exits<Exit> exits;
};

std::unique_ptr<Scene> makeScene() {
    return std::make_unique<Scene>("Next");
}

std::optional<Way> SceneLunch::wayOut(Exit exit) {
    switch (exit) {
    case Exit::Home:
        return Way{makeScene, leaveWithMainTheme};
    case Exit::Nap:
    default:
        return Way{makeScene, leaveWithInterstitial};
    }
}

} // namespace game
