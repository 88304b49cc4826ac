/*
 * Lets the finger carry a brush over six dirty spots and fades each one under the bristles. The
 * side task's frame handles the holding, the way back and the ending, while this screen decides
 * what the brush touches and when its sound plays. The spots and the brush are made before the
 * frame is opened.
 */
#include "game/scenes/activities/bath/Scene06Mandi_GosokGigi.h"

#include "game/scenes/common/Screen.h"

namespace game {
namespace {

struct Dirt {
    const char* picture;
    Vec2 place;
};

constexpr auto kCrumb = "Scene06Mandi_GosokGigi/GosokGigiKotoranGigi3.png";
constexpr std::array kDirt{
    Dirt{"Scene06Mandi_GosokGigi/GosokGigiKotoranGigi1.png", {509, 546}},
    Dirt{"Scene06Mandi_GosokGigi/GosokGigiKotoranGigi2.png", {508, 259}},
    Dirt{kCrumb, {411, 539}},
    Dirt{kCrumb, {614, 540}},
    Dirt{kCrumb, {443, 262}},
    Dirt{kCrumb, {587, 260}},
};

} // namespace

Scene06Mandi_GosokGigi::Scene06Mandi_GosokGigi() {
    addPicture(*this, "Scene06Mandi_GosokGigi/GosokGigiBG.png", centred(kMiddle));
    addPicture(*this, "Scene06Mandi_GosokGigi/GosokGigiBadan.png", centred({511, 74}));
    addPicture(*this, "Scene06Mandi_GosokGigi/GosokGigiKepala.png", centred({509, 453}));
    for (const Dirt& dirt : kDirt)
        dirtSpot.push_back(addSpot(*this, dirt.picture, centred(dirt.place), kSpotFull));
    brush = addPicture(*this, "Scene06Mandi_GosokGigi/GosokGigiSikatGigi.png", centred({922, 236}));
    // The finger holds the brush a quarter of its height above its middle.
    frame.useTool(*brush, {.place = [this](Vec2 finger) { return finger - Vec2{0, brush->size().height / 4}; }});
    frame.open({.items = dirtSpot, .counterCentred = true, .stampPosition = centred({134, 119})});
}

bool Scene06Mandi_GosokGigi::onTouchBegan(Vec2 point) {
    if (frame.isFrozen())
        return false;
    frame.grab(point);
    return true;
}

void Scene06Mandi_GosokGigi::onTouchMoved(Vec2 point) {
    if (!frame.holdsTool())
        return;
    frame.carryTool(point);
    // One move strokes at most one spot, even if the bristles cover several.
    if (const int touched = firstOpenSpot(dirtSpot, bristleArea()); touched >= 0)
        cekKena(dirtSpot[touched]);
}

void Scene06Mandi_GosokGigi::onTouchEnded(Vec2 /*point*/) {
    if (!frame.letGo())
        return;
    rubSoundId.stop();
    // The flag is not cleared again, so after the first touch of dirt the brush no longer flies
    // back.
    if (!toolUsed)
        frame.sendBack();
}

Rect Scene06Mandi_GosokGigi::bristleArea() const {
    const float width = brush->size().width;
    // The bristles are a strip near the top of the brush, short of its right end. For a brush 300
    // wide it runs from 150 left of the brush's position to 100 right of it, and from 150 to 200
    // above it.
    return Rect{-width / 2, 150, width - 50, 50}.movedBy(brush->position());
}

void Scene06Mandi_GosokGigi::cekKena(Spot& dirt) {
    toolUsed = true;
    rubSoundId.start();
    // frame.allDone is asked only after a stroke that has finished its spot.
    if (!strokeSpot(dirt, -75) || !frame.allDone())
        return;
    // The last stroke falls in the middle of a move, so the sound is stopped here without waiting
    // for the finger to lift.
    rubSoundId.stop();
    frame.finish();
}

} // namespace game
