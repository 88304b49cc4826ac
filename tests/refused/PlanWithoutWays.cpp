// Lunch, had its plan left out the ways. The build must refuse it, and say which screen; only the test that expects so
// builds this.

#include "game/scenes/common/Exits.h"

namespace game {

class SceneLunch final : public Layer {
public:
    SceneLunch() : exits(*this, frozen, {.back = Exit::Home, .play = Exit::Nap}) {}

private:
    enum class Exit { Home, Nap };
    static std::optional<Way> wayOut(Exit exit);

    bool frozen = false;
    Exits<Exit> exits;
};

} // namespace game
