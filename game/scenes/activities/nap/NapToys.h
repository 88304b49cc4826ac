#pragma once

#include "game/scenes/common/ToyWorld.h"

namespace game {

/// The nine toys that lie about the bedroom, to be thrown around for fun. A toy that has not been won yet cannot be
/// seen or touched, but its body is there. Making them builds their world, for the number of babies already loaded.
class NapToys {
public:
    explicit NapToys(Layer& layer) : layer_(layer) { initPhysics(); }

    /// Brings in the toys, each with its body, at its start. One that would start under `panel`, which a narrow screen
    /// brings over the owl, starts in the middle of the room instead, between the back cradles.
    void addNewSpriteAtPosition(const Rect& panel);
    /// One frame. A toy above `cradleTop` goes behind the front cradles.
    void step(float cradleTop);

    void pickUpAt(Vec2 point);
    bool toyDragging() const { return draggedToy != nullptr; }
    void dragTo(Vec2 point);
    void dropAt(Vec2 point);

private:
    /// Builds the room's walls, with a ledge for each of the day's cradles.
    void initPhysics();

    Layer& layer_;
    ToyWorld world_;
    std::vector<PhysicsSprite*> toySprite;
    /// Stands in for the dragged toy, whose body stays behind, unseen.
    Sprite* toyDragCopy = nullptr;
    PhysicsSprite* draggedToy = nullptr;
};

} // namespace game
