#pragma once

#include "game/core/KirwaAudio.h"
#include "game/scenes/common/ToyWorld.h"

#include <array>
#include <optional>
#include <span>

namespace game {

/// A toy's place among the play room's toys: 0 to 6 are the shop's, 7 to 17 are gifts.
using ToySlot = int;

/// The toys of the play room: which are there, how they lie in the world, how they are dragged and how they play.
/// Which baby holds which toy is the babies' business.
class PlayToys {
public:
    static constexpr int toyCount = 18;

    /// `onPass` is told each time a playing toy starts over.
    PlayToys(Layer& layer, std::function<void(ToySlot)> onPass);

    /// Brings in the toys that the player owns, each with its body, at its spawn point.
    void addNewSpriteAtPosition();
    /// One frame: moves the world on, keeps the toys in the room, and sorts them before or behind the babies.
    void step(std::span<Sprite* const> babies);

    std::optional<ToySlot> pickUpAt(Vec2 point);
    bool draggingToy() const { return draggedToy.has_value(); }
    void dragTo(Vec2 point);
    /// Lets the dragged toy go, and tells which it was.
    ToySlot dropAt(Vec2 point);

    /// Keeps the toy upright in a baby's lap for this frame.
    void hold(ToySlot slot, const Node& baby, int zOrder);
    /// Plays over and over, until it is stopped.
    void play(ToySlot slot);
    void stop(ToySlot slot);
    /// Stops it and gives it back its look at rest.
    void release(ToySlot slot);
    /// Puts every toy back at its spawn point.
    void tidyUp();

private:
    struct Toy {
        /// Never seen: it follows the body, and its box is what is touched. Null for a toy that is not there.
        PhysicsSprite* toyCarrier = nullptr;
        /// What is seen, as the carrier's child, so that it can move without the body.
        Sprite* toyPicture = nullptr;
        int toySoundId = KirwaAudio::kNoEffect;
    };

    void initPhysics();
    static FrameRef getSpriteFrameToys(ToySlot slot);
    /// One pass of a shop toy.
    static Action getAnimateToys(ToySlot slot);
    /// One pass of a gift toy. Asking for it sounds the toy.
    Action getSequenceToys(ToySlot slot);
    /// Rocks a doll from side to side.
    static void animasiBoneka(Node& doll);
    /// The sound at the start of each pass.
    void sSound(ToySlot slot);

    Layer& layer_;
    std::function<void(ToySlot)> onPass_;
    ToyWorld world_;
    std::array<Toy, toyCount> toys_;
    /// Stands in for the dragged toy, whose body stays behind, unseen.
    Sprite* toyDragImage;
    std::optional<ToySlot> draggedToy;
};

} // namespace game
