#pragma once

#include "game/scenes/common/Carrying.h"

#include <optional>

namespace game {

/// The kinds of vegetable, which are also the indices of their plates and trays.
enum Vegetable { Broccoli, Carrot, Potato, Tomato };
inline constexpr int kVegetableKinds = 4;

/// The four plates. On each lies an invisible tray that carries the whole vegetables, and that is what the player
/// drags: the plate stays behind.
class Vegetables {
public:
    explicit Vegetables(Layer& layer);

    void slideIn();
    /// Takes the first tray under the point that has not gone into the blender yet, and answers its kind.
    std::optional<int> takeTrayAt(Vec2 point);
    const Sprite& tray(int kind) const { return *vegetableTrays[kind]; }
    /// The taken tray follows the finger, smaller and over the table.
    void carry(Vec2 point) { carrying.follow(point); }
    /// Holds the tray over the blender for good.
    void park(int kind, Vec2 place);
    /// Takes the whole vegetables off the tray.
    void empty(int kind);
    /// The taken tray flies back to its plate with the sound of a miss, and then `then` runs on it.
    void returnTray(const Action& then) { carrying.sendBack(then); }
    /// The empty plates leave, one after the other.
    void clearPlates();

private:
    /// The sound of a plate leaving.
    static void sPiring();

    std::array<Sprite*, kVegetableKinds> plates{};
    /// Tagged 1 until they are in the blender.
    std::array<Sprite*, kVegetableKinds> vegetableTrays{};
    Carrying carrying;
};

} // namespace game
