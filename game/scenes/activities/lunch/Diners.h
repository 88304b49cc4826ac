#pragma once

#include "game/core/CustomVar.h"
#include "game/scenes/common/Carrying.h"

namespace game {

/// The babies at the lunch table, each with its bowl and its spoon. They giggle while they wait and chew when they are
/// fed. Making them loads the number of babies in the day; the other seats are hidden.
class Diners {
public:
    template <class T>
    using BySlot = std::array<T, kMostBabies>;

    explicit Diners(Layer& layer);

    /// Where the spoons lie at first, in the base layout.
    static std::vector<Vec2> spoonPlaces();

    void startGiggling();

    /// The first bowl of the day that is still empty and meets the box.
    std::optional<CharaSlot> emptyBowlAt(const Rect& box) const;
    Vec2 bowlPlace(CharaSlot slot) const { return bowls[slot]->position(); }
    /// The porridge starts to rise after `wait`, and takes `seconds`.
    void fillBowl(CharaSlot slot, float wait, float seconds);

    /// Picks up the spoon of the bowl that the point is on, and answers whose it is.
    std::optional<CharaSlot> takeSpoonAt(Vec2 point);
    /// The spoon that was picked up follows the finger. True when it has scooped, and stays in the porridge.
    bool carrySpoon(CharaSlot slot, Vec2 point);
    /// The spoon is full, the point is on its own baby's head, and that baby is not chewing.
    bool takesSpoonful(CharaSlot slot, Vec2 point) const;
    /// Runs `then` when the spoon is back in its place.
    void feed(CharaSlot slot, const Action& then);
    /// The spoon that was picked up flies back to its place with the sound of a miss, and then `then` runs on it.
    void returnSpoon(const Action& then) { carrying.sendBack(then); }
    bool allFinished() const { return finishedBabies == CustomVar::jumlahChara; }

private:
    void addSeat(Layer& layer, CharaSlot slot);
    void scoop(CharaSlot slot);

    /// Chews a spoonful.
    void animMakan(CharaSlot slot);
    /// The chewing is over.
    void lagiMakanFinish(CharaSlot slot);
    void lagiMakan0finish() { lagiMakanFinish(0); }
    void lagiMakan1finish() { lagiMakanFinish(1); }
    void lagiMakan2finish() { lagiMakanFinish(2); }
    void lagiMakan3finish() { lagiMakanFinish(3); }
    /// The third baby's giggle loop.
    static void animChara3Senang(Sprite& head);
    /// The first picture of a baby's chewing.
    static FrameRef getSpriteFrameCharaNgunyah(CharaIndex baby);
    /// One pass of chewing. For a baby that does not exist, the third baby's giggle.
    static Action getAnimateCharaNgunyah(CharaIndex baby);
    /// One pass of a baby drumming in its high chair.
    static Action getAnimateBayiKursi();

    BySlot<Sprite*> chairBabies{};
    BySlot<Sprite*> heads{};
    /// Tagged 1 while empty.
    BySlot<Sprite*> bowls{};
    BySlot<Sprite*> porridges{};
    /// Tagged 1 while full.
    BySlot<Sprite*> spoons{};
    /// The porridge on each spoon.
    BySlot<Sprite*> fullSpoons{};
    BySlot<Rect> bowlZones{};
    BySlot<Vec2> spoonHomes{};
    /// How many each baby has eaten.
    BySlot<int> spoonfuls{};
    BySlot<bool> eating{};
    /// Each baby's last eating sound.
    BySlot<int> nyamSoundIds{};
    int finishedBabies = 0;
    Carrying carrying;
};

} // namespace game
