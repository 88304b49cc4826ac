/*
 * Shows a request as a balloon with an icon inside it, both scaled to nothing until ask pops them
 * up. The icon is a child of the balloon, so the balloon's scale applies to it too.
 */
#include "game/scenes/activities/bath/RequestBalloon.h"

#include "game/scenes/common/Screen.h"

namespace game {
namespace {

/// By `BathTask`.
constexpr std::array requestPicture{"Scene06Mandi/MandiRequestKorek.png", "Scene06Mandi/MandiRequestPotongKuku.png",
                                    "Scene06Mandi/MandiRequestSikat.png"};

} // namespace

RequestBalloon::RequestBalloon(Layer& layer)
    : balloon(addPicture(layer, "Scene06Mandi/MandiBalonKata.png", centred({275, 514}))),
      requestIcon(addPicture(*balloon, FrameRef{}, {99, 103})) {
    balloon->setScale(0);
    requestIcon->setScale(0);
}

void RequestBalloon::ask(BathTask task) {
    KirwaAudio::playEffect("sfx/balonKata");
    // The task's number is the index, so only tasks numbered 0 to 2 may be asked for.
    KirwaRes::initSprite(*requestIcon, requestPicture[static_cast<int>(task)]);
    popIn(*requestIcon, 0, 0.2F);
    popIn(*balloon, 0, 0.2F);
}

bool RequestBalloon::isAt(Vec2 point) const {
    return isTouched(*balloon, point);
}

void RequestBalloon::press(const Action& then) {
    requestIcon->run(squeeze());
    // Only the balloon's sequence carries `then`, so it runs once although both pictures are
    // squeezed.
    balloon->run(sequence(squeeze(), then));
}

} // namespace game
