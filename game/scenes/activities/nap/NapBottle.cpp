/*
 * Tracks whether the finger holds the bottle: a grab that hits sets the flag, and giving the
 * bottle or sending it back clears it.
 */
#include "game/scenes/activities/nap/NapBottle.h"

#include "game/core/KirwaAudio.h"

namespace game {

bool NapBottle::grabAt(Vec2 point) {
    bottleDragging = bottle_.grabAt(point);
    return bottleDragging;
}

void NapBottle::give() {
    bottleDragging = false;
    KirwaAudio::playEffect("sfx/minum");
    bottle_.draggedBottle->setVisible(false);
}

void NapBottle::flyBack(const Action& onArrival) {
    bottleDragging = false;
    bottle_.flyBack(onArrival);
}

} // namespace game
