#pragma once

#include "game/scenes/common/ReceptionRoom.h"

#include <span>

namespace game {

/// The mothers who bring the babies in the morning and fetch them in the evening. They come through the doors one at a
/// time: one stands at the desk, at most one waits behind her, and each leaves to the left when she has been served.
class MotherQueue {
public:
    /// What differs between the morning and the evening.
    struct Values {
        bool arriveWithBabies;
        /// From the end of her walk until a mother who has moved up can be served.
        float settleSeconds;
        /// Each walk takes a z-order one below the last, from `highestZ` down to `lowestZ`.
        int highestZ;
        int lowestZ;
    };

    /// Where a mother is served, in the base layout.
    static constexpr Vec2 frontSpot{513, 454};
    static constexpr float kHeldScale = 0.43F;

    MotherQueue(Layer& layer, const ReceptionRoom& room, Values values);

    /// Dresses the mothers of `CustomVar::randomChara` and hides them behind the doors. They will come in this order.
    void lineUp(std::span<const CharaSlot> order);
    void start();
    void stop();

    /// The slot of the mother who is at the desk or on her way to it.
    CharaSlot frontSlot() const { return parentOrder[front]; }
    /// She stands at the desk, and the point is on her.
    bool isReadyAt(Vec2 point) const;
    /// The baby in her sling.
    Sprite& heldBaby() const { return *heldBabies[front]; }
    /// She says goodbye and walks off, and the next mother may move up.
    void sendOff();

private:
    /// Every second: lets the next mother in, when there is room.
    void ScheduleMomiBisaAntre();
    /// Every second: brings the waiting mother to the desk, when it is free.
    void ScheduleMomiBisaMove();
    bool isAnyoneBehindFront() const { return front + 1 < std::ssize(parentOrder); }
    Action walkTo(Vec2 spot);
    /// Brings a mother who starts to walk out from behind the doors.
    void balikinZOrder(Node& mother);
    /// Her footsteps.
    static Action sJalan();
    /// The mother at the desk can be served.
    void bCharaTrue() { motherReady[front] = true; }
    /// The next mother may come in.
    void bMumiBisaAntre() { motherMayEnter = true; }
    /// The waiting mother may move up.
    void bMomiBisaMove() { queueMayAdvance = true; }

    Layer& layer_;
    const ReceptionRoom& room_;
    Values values_;
    int zOrderCounter;
    Node::TimerId entryTimer_ = 0;
    Node::TimerId moveTimer_ = 0;
    bool motherMayEnter = true;
    bool queueMayAdvance = false;

    // These count by place in the queue.
    int lastEntered = -1;
    int front = 0;
    std::vector<CharaSlot> parentOrder;
    std::vector<Sprite*> mothers;
    std::vector<Sprite*> heldBabies;
    std::array<bool, kMostBabies> motherReady{};
};

} // namespace game
