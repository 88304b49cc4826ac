#pragma once

#include "game/core/CustomVar.h"
#include "game/core/KirwaAudio.h"

namespace game {

/// The sound of a baby who wants something: a cry at once, and then again and again at that baby's own pace.
class Crying {
public:
    explicit Crying(Layer& layer) : cryTimer(layer.add(std::make_unique<Node>())) {}

    void start(CharaIndex baby);
    /// No further cry starts, but the one that sounds goes on to its end.
    void stopRepeating() { cryTimer->stopAllActions(); }
    void stop();

private:
    /// One cry.
    void playEffectNangis(CharaIndex baby);

    /// Carries the repeating action, so that it can be stopped alone.
    Node* cryTimer;
    int crySoundId = KirwaAudio::kNoEffect;
};

} // namespace game
