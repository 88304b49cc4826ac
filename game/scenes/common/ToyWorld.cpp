#include "game/scenes/common/ToyWorld.h"

#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "game/core/VisibleRect.h"

#include <utility>

namespace game {
namespace {

constexpr cpVect kGravity{0, -1000};
constexpr double kToyMass = 1;
// Elasticity and friction alike. Chipmunk2D multiplies those of the two shapes that meet.
constexpr double kWallBounceAndGrip = 1.5;
constexpr double kToyBounceAndGrip = 0.5;

/// Debian builds Chipmunk2D with its debug checks on, and then the first space of a process prints two lines on the
/// standard output, which read like a fault on a parent's terminal. They go to the debug log instead.
cpSpace* newSpace() {
    static bool heard = false;
    if (std::exchange(heard, true))
        return cpSpaceNew();
    cpSpace* space = nullptr;
    log::debugWhatItPrints("Chipmunk2D", [&space] { space = cpSpaceNew(); });
    return space;
}

} // namespace

ToyWorld::ToyWorld() : space(newSpace()) {
    cpSpaceSetGravity(space.get(), kGravity);
}

void ToyWorld::addEdges() {
    addWall({VisibleRect::rightBottom(), VisibleRect::rightTop()});
    addWall({VisibleRect::leftBottom(), VisibleRect::leftTop()});
    addWall({VisibleRect::leftTop(), VisibleRect::rightTop()});
}

void ToyWorld::addFloorLine(float height) {
    addWall({VisibleRect::leftBottom() + Vec2{0, height}, VisibleRect::rightBottom() + Vec2{0, height}});
}

void ToyWorld::addWall(const Wall& wall) {
    cpBody* room = cpSpaceGetStaticBody(space.get());
    walls.push_back(
        addShape(cpSegmentShapeNew(room, {wall.from.x, wall.from.y}, {wall.to.x, wall.to.y}, 0), kWallBounceAndGrip));
}

void ToyWorld::addToy(PhysicsSprite& picture, Size box) {
    cpBody* body = toyBody.emplace_back(cpBodyNew(kToyMass, cpMomentForBox(kToyMass, box.width, box.height))).get();
    const Vec2 place = picture.position();
    picture.setBody(body);
    picture.setPosition(place);
    cpSpaceAddBody(space.get(), body);
    toyShape.push_back(addShape(cpBoxShapeNew(body, box.width, box.height, 0), kToyBounceAndGrip));
}

ToyWorld::Shape ToyWorld::addShape(cpShape* shape, double bounceAndGrip) {
    cpShapeSetElasticity(shape, bounceAndGrip);
    cpShapeSetFriction(shape, bounceAndGrip);
    return Shape(cpSpaceAddShape(space.get(), shape));
}

void ToyWorld::advance(int steps) {
    for (int step = 0; step < steps; ++step)
        cpSpaceStep(space.get(), Engine::get().frameInterval() / steps);
}

} // namespace game
