/*
 * Draws the wheel and turns it, first after the finger and then to a given segment. The segments
 * are children of a holder, so rotating that one sprite carries them all, while the visible ring
 * stays still. The stopper has its own wobble, which starts with the drag, goes on without end
 * during the spin and has to be settled by a separate call.
 */
#include "game/scenes/rewards/wheel/Wheel.h"

#include "game/scenes/common/Screen.h"

#include <cmath>
#include <numbers>

namespace game {
namespace {

struct Segment {
    const char* picture;
    // Within the holder's picture, not on the screen.
    Vec2 place;
    int prize;
};
/// Counter-clockwise from the stopper. A picture shows the prize that it pays, whatever number its name has.
constexpr std::array<Segment, Wheel::kSegments> kSegmentTable{{
    {"SceneWheelofFortune/Wheel25coins.png", {459, 417}, 250},
    {"SceneWheelofFortune/WheelZonk1.png", {423, 455}, 0},
    {"SceneWheelofFortune/Wheel5Coins1.png", {241, 456}, 50},
    {"SceneWheelofFortune/Wheel10Coins1.png", {203, 420}, 100},
    {"SceneWheelofFortune/Wheel5Coins2.png", {203, 238}, 50},
    {"SceneWheelofFortune/Wheel10Coins2.png", {240, 201}, 100},
    {"SceneWheelofFortune/Wheel5Coins3.png", {422, 200}, 50},
    {"SceneWheelofFortune/WheelZonk2.png", {459, 236}, 0},
}};

constexpr auto kRing = "SceneWheelofFortune/LingkaranWheel.png";
// Eight segments make 45 degrees each.
constexpr float kSegmentDegrees = 360.0F / Wheel::kSegments;
constexpr float kSpinDegrees = 3600;
constexpr float kSpinSeconds = 15;
// A wobble takes half a second, so these last 13 seconds.
constexpr int kWobblesWhileDragged = 26;

Action wobble() {
    return sequence(rotateTo(0.25F, -30), rotateTo(0.25F, 0));
}

} // namespace

// The segment has to be from 0 to 7, as the table is indexed directly.
int Wheel::prizeOf(int segment) {
    return kSegmentTable[segment].prize;
}

Wheel::Wheel(Layer& layer)
    : wheelRing(addPicture(layer, kRing, centred(kMiddle))), wheelHolder(addPicture(layer, kRing, centred(kMiddle))),
      wheelChara(addPicture(layer, "SceneWheelofFortune/WheelChara_03.png", centred(kMiddle))),
      wheelStopper(addPicture(layer, "SceneWheelofFortune/WheelStopper.png", centred({798, 495}))) {
    wheelHolder->setOpacity(0);
    for (const Segment& segment : kSegmentTable)
        addPicture(*wheelHolder, segment.picture, segment.place);
    // The stopper swings around this point and not around its middle.
    wheelStopper->setAnchor({0.8F, 0.6F});
}

float Wheel::follow(Vec2 finger) const {
    const Vec2 offset = finger - wheelHolder->position();
    // A finger straight above gives 90 - 90 = 0, one to the right 90, and one at 135 degrees, in
    // the upper left, -45.
    wheelHolder->setRotation(90 - std::atan2(offset.y, offset.x) * 180 / std::numbers::pi_v<float>);
    // Without this check each move of the finger would add another set of wobbles.
    if (!wheelStopper->isRunningActions())
        wheelStopper->run(repeat(wobble(), kWobblesWhileDragged));
    return wheelHolder->rotation();
}

void Wheel::spinTo(int segment, std::function<void()> stopped) const {
    // Segment 3 ends at 3600 + 135 = 3735 degrees. With the wheel dragged to 120, it turns by
    // 3615, so the drag does not affect where it stops.
    const float end = kSpinDegrees + kSegmentDegrees * static_cast<float>(segment);
    wheelHolder->run(
        sequence(sineOut(rotateBy(kSpinSeconds, end - wheelHolder->rotation())), call(std::move(stopped))));
    // The drag's wobbles are limited in number and could run out before the 15 seconds do, so
    // endless ones replace them.
    wheelStopper->stopAllActions();
    wheelStopper->run(forever(wobble()));
}

void Wheel::settleStopper(float seconds) const {
    // The endless wobble would otherwise go on against the turn back to 0, which may begin in the
    // middle of a swing.
    wheelStopper->stopAllActions();
    wheelStopper->run(rotateTo(seconds, 0));
}

void Wheel::react(bool won) const {
    KirwaRes::initSprite(*wheelChara,
                         won ? "SceneWheelofFortune/WheelChara_01.png" : "SceneWheelofFortune/WheelChara_02.png");
}

} // namespace game
