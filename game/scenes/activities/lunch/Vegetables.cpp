/*
 * Keeps the plates and the draggable trays on them, one pair for each kind of vegetable. Both
 * slide in together, the player drags only the tray, and a tray that reaches the blender is parked
 * there, emptied and never offered again. The plates stay on the table until clearPlates sends
 * them off. The kind is the index into all the arrays here, so their order must agree with the
 * enum.
 */
#include "game/scenes/activities/lunch/Vegetables.h"

#include "game/scenes/common/Screen.h"

namespace game {
namespace {

// Where the whole vegetables lie on their trays.
constexpr std::array broccolis{Vec2{123, 54}, Vec2{80, 52}, Vec2{47, 54}};
constexpr std::array carrots{Vec2{43, 54}, Vec2{75, 51}, Vec2{105, 48}, Vec2{134, 45}};
constexpr std::array potatoes{Vec2{109, 52}, Vec2{83, 68}, Vec2{58, 50}};
constexpr std::array tomatoes{Vec2{55, 61}, Vec2{87, 71}, Vec2{117, 56}, Vec2{86, 43}};

struct Serving {
    const char* picture;
    // Only a view of one of the arrays above, which live as long as the program.
    std::span<const Vec2> heap;
    /// Beside the base layout, and on the table.
    Vec2 start, rest;
    // Seconds to wait before sliding in, and before leaving once the mixing starts.
    float comesAfter, leavesAfter;
};

// Every start lies 400 to the side of its rest: the carrots go from -89 to 311, the tomatoes from
// 1296 to 896.
constexpr std::array kServings{
    Serving{"Scene03Maksi/BrokoliUtuh.png", broccolis, {-272, 164}, {128, 164}, 0, 0},
    Serving{"Scene03Maksi/WortelUtuh.png", carrots, {-89, 76}, {311, 76}, 0.2F, 0.2F},
    Serving{"Scene03Maksi/KentangUtuh.png", potatoes, {1113, 75}, {713, 75}, 0, 0.44F},
    Serving{"Scene03Maksi/TomatUtuh.png", tomatoes, {1296, 165}, {896, 165}, 0.2F, 0.6F},
};

constexpr auto kPlate = "Scene03Maksi/Piring.png";
constexpr int kRestingZ = 1;
constexpr int kCarriedZ = 5;
/// A tray in the hand is smaller than on the table.
constexpr float kCarriedScale = 0.7F;
constexpr int kWaiting = 1;
constexpr int kInBlender = 0;

} // namespace

Vegetables::Vegetables(Layer& layer)
    : carrying({.carriedZ = kCarriedZ, .carriedScale = kCarriedScale, .returningZ = kRestingZ, .homeScale = 1}) {
    for (int kind = 0; kind < kVegetableKinds; ++kind) {
        const Serving& serving = kServings[kind];
        plates[kind] = addPicture(layer, kPlate, centred(serving.start), kRestingZ);
        Sprite* tray = vegetableTrays[kind] = addPicture(layer, kPlate, centred(serving.start), kRestingZ);
        // The tray itself is transparent so that only the heap on it is seen, above the plate that
        // stays behind.
        tray->setOpacity(0);
        tray->setTag(kWaiting);
        for (const Vec2 place : serving.heap)
            addPicture(*tray, serving.picture, place);
    }
}

void Vegetables::slideIn() {
    for (int kind = 0; kind < kVegetableKinds; ++kind) {
        const Serving& serving = kServings[kind];
        // Plate and tray run the same slide, so they move as one and the tray ends exactly on its
        // plate.
        const Action slide = sequence(delay(serving.comesAfter), backOut(moveTo(1, centred(serving.rest))));
        plates[kind]->run(slide);
        vegetableTrays[kind]->run(slide);
    }
}

std::optional<int> Vegetables::takeTrayAt(Vec2 point) {
    for (int kind = 0; kind < kVegetableKinds; ++kind)
        if (tray(kind).tag() == kWaiting && isTouched(tray(kind), point)) {
            carrying.take(*vegetableTrays[kind]);
            return kind;
        }
    return std::nullopt;
}

void Vegetables::park(int kind, Vec2 place) {
    vegetableTrays[kind]->setPosition(place);
    // Without the new tag, takeTrayAt would still find the transparent tray where it hangs over
    // the blender.
    vegetableTrays[kind]->setTag(kInBlender);
}

void Vegetables::empty(int kind) {
    // Removing a child shrinks the list, so the loop asks for the last one afresh each time and
    // does not iterate over it. An empty tray is left as it is.
    while (!tray(kind).children().empty())
        tray(kind).children().back()->removeFromParent();
}

void Vegetables::clearPlates() {
    for (int kind = 0; kind < kVegetableKinds; ++kind) {
        // Each goes out past the screen's own edge, however wide that is.
        const Vec2 start = kServings[kind].start;
        // The sign of the start tells the side: broccoli at -272 leaves to the left, potatoes at
        // 1113 to the right. The last plate sets off after 0.6 seconds and is gone at 1.1.
        const Vec2 away = start.x < 0 ? leftAnchored(start) : rightAnchored(start);
        plates[kind]->run(sequence(delay(kServings[kind].leavesAfter), call(sPiring), backIn(moveTo(0.5F, away))));
    }
}

void Vegetables::sPiring() {
    KirwaAudio::playEffect("sfx/balonKata1");
}

} // namespace game
