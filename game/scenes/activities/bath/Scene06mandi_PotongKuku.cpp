#include "game/scenes/activities/bath/Scene06mandi_PotongKuku.h"

#include "game/core/FrameSet.h"
#include "game/scenes/common/Screen.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr auto kScissors = "Scene06mandi_PotongKuku/PotongGuntingSprite_01.png";

struct Nail {
    Vec2 place;
    /// How the scissors stand to cut it.
    Vec2 scissors;
    float turn;
};

/// The right hand from its thumb, then the left hand from its little finger.
constexpr std::array kNails{
    Nail{{560, 282}, {532, 416}, -10}, Nail{{636, 389}, {611, 523}, -10}, Nail{{748, 464}, {775, 595}, 10},
    Nail{{883, 423}, {910, 560}, 10},  Nail{{971, 354}, {1021, 485}, 20}, Nail{{57, 353}, {5, 481}, -20},
    Nail{{150, 421}, {121, 556}, -10}, Nail{{282, 465}, {256, 600}, -10}, Nail{{396, 393}, {443, 522}, 20},
    Nail{{472, 279}, {523, 410}, 20},
};

constexpr int kHandZ = 1;
constexpr int kCutTipZ = 2;
constexpr int kHeldZ = 3;

Action snipAnimation() {
    return FrameSet(kScissors).animation({1, 2}, 0.2F);
}

} // namespace

Scene06mandi_PotongKuku::Scene06mandi_PotongKuku() {
    addPicture(*this, "Scene06Mandi/MandiBG.png", centred(kMiddle));
    scissors = addPicture(*this, kScissors, centred({197, 612}));
    addPicture(*this, "Scene06mandi_PotongKuku/PotongTanganKanan.png", centred({766, 164}), kHandZ);
    addPicture(*this, "Scene06mandi_PotongKuku/PotongTanganKiri.png", centred({265, 163}), kHandZ);
    for (const Nail& nail : kNails) {
        const std::string picture = fmt::format("Scene06mandi_PotongKuku/PotongKuku{}.png", nails.size() + 1);
        nails.push_back({addPicture(*this, picture, centred(nail.place), kHandZ)});
    }
    frame.useTool(*scissors, {.carriedZ = kHeldZ});
    frame.open({.items = nails, .stampPosition = centred({148, 159}), .stampZ = kHandZ, .stampScale = 1});
}

bool Scene06mandi_PotongKuku::onTouchBegan(Vec2 point) {
    if (frame.isFrozen())
        return false;
    if (frame.grab(point))
        scissors->setRotation(0);
    return true;
}

void Scene06mandi_PotongKuku::onTouchMoved(Vec2 point) {
    if (frame.holdsTool())
        frame.carryTool(point);
}

void Scene06mandi_PotongKuku::onTouchEnded(Vec2 /*point*/) {
    if (!frame.letGo())
        return;
    if (const int nail = firstOpenSpot(nails, bladeArea()); nail >= 0)
        cut(nail);
    else
        frame.sendBack();
}

Rect Scene06mandi_PotongKuku::bladeArea() const {
    const float width = scissors->size().width;
    return Rect{-width / 2 + 60, -160, width - 120, 100}.movedBy(scissors->position());
}

void Scene06mandi_PotongKuku::cut(int index) {
    const Nail& pose = kNails[index];
    nails[index].done = true;
    Sprite& tip = *nails[index].picture;
    KirwaAudio::playEffect("sfx/potongKuku");

    scissors->setRotation(pose.turn);
    scissors->setPosition(centred(pose.scissors));
    scissors->setZOrder(kHandZ);
    scissors->run(snipAnimation());
    frame.workTool(sequence(delay(0.5F), moveBy(0.1F, {0, 20})));

    tip.setZOrder(kCutTipZ);
    tip.run(sequence(delay(0.6F), spawn(jumpBy(0.3F, {pose.turn, 0}, 50, 1), rotateTo(0.3F, pose.turn)),
                     spawn(moveBy(1, {0, -300}), fadeOut(1)), call([this] { cekBenar(); })));
}

void Scene06mandi_PotongKuku::cekBenar() {
    if (frame.allDone())
        frame.finishAtOnce();
}

} // namespace game
