#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/PhysicsSprite.h"
#include "game/core/Prelude.h"

#include <chipmunk/chipmunk.h>

#include <vector>

namespace game {

/// The world in which a room's toys fall and bounce: a Chipmunk2D space, its walls and one box for each toy. It frees
/// all that it makes, so the pictures bound to it must not be used after it has gone.
class ToyWorld {
public:
    struct Wall {
        Vec2 from;
        Vec2 to;
    };

    ToyWorld();

    /// The right, left and top edges of the visible area.
    void addEdges();
    /// A line across the whole visible area, that far above its bottom edge.
    void addFloorLine(float height);
    void addWall(const Wall& wall);
    /// Binds the picture to a new box, where the picture stands.
    void addToy(PhysicsSprite& picture, Size box);

    /// Lets one frame interval pass in that many steps, however long the frame really took.
    void advance(int steps);

private:
    using Shape = Handle<cpShape, cpShapeFree>;

    Shape addShape(cpShape* shape, double bounceAndGrip);

    std::vector<Handle<cpBody, cpBodyFree>> toyBody;
    std::vector<Shape> toyShape;
    std::vector<Shape> walls;
    // Last, so that it goes first: a space still looks at its bodies while it is freed.
    Handle<cpSpace, cpSpaceFree> space;
};

} // namespace game
