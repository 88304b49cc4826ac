#include "game/scenes/activities/bath/Scene06Mandi_Korek.h"

#include "game/scenes/common/Screen.h"

#include <fmt/core.h>

#include <algorithm>

namespace game {
namespace {

constexpr auto kPlainStick = "Scene06Mandi_Korek/KorekCottonStick.png";
constexpr std::array<Vec2, 5> kStickPlaces{{{734, 265}, {784, 265}, {834, 265}, {885, 265}, {934, 342}}};

constexpr int kBackgroundZ = -2;
/// Behind the glass of the cup.
constexpr int kInCupZ = -1;
constexpr int kHeldZ = 1;

/// A kind of dirt: how it looks, and whether it is hard, and flies out at the first touch, or soft, and is wiped away
/// in three strokes.
struct DirtKind {
    const char* picture;
    bool hard;
};

constexpr DirtKind kWiped{"Scene06Mandi_Korek/KorekKotoran1.png", false};
constexpr DirtKind kFlicked{"Scene06Mandi_Korek/KorekKotoran2.png", true};

struct Dirt {
    DirtKind kind;
    Vec2 place;
};

constexpr std::array kDirt{
    Dirt{kWiped, {283, 526}}, Dirt{kFlicked, {196, 282}}, Dirt{kWiped, {249, 263}},   Dirt{kFlicked, {197, 498}},
    Dirt{kWiped, {323, 406}}, Dirt{kFlicked, {243, 405}}, Dirt{kFlicked, {343, 474}},
};

} // namespace

Scene06Mandi_Korek::Scene06Mandi_Korek() {
    addPicture(*this, "Scene06Mandi_Korek/KorekBG.png", centred(kMiddle), kBackgroundZ);
    for (const Vec2 place : kStickPlaces)
        sticks.push_back(addPicture(*this, kPlainStick, centred(place), kInCupZ));
    addPicture(*this, "Scene06Mandi_Korek/KorekWadah.png", centred({835, 260}));

    const CharaIndex baby = CustomVar::randomChara.at(CustomVar::idxCharaMandi);
    addPicture(*this, fmt::format("Scene06Mandi_Korek/KorekKepalaChara{}.png", baby + 1), leftAnchored({294, 383}));
    addPicture(*this, "Scene06Mandi_Korek/KorekKuping.png", leftAnchored({258, 403}));
    for (const Dirt& dirt : kDirt)
        earDirt.push_back(addSpot(*this, dirt.kind.picture, leftAnchored(dirt.place), kSpotFull));
    frame.open({.items = earDirt, .popInDelay = 0.5F, .stampPosition = leftAnchored({131, 120})});
}

bool Scene06Mandi_Korek::onTouchBegan(Vec2 point) {
    if (frame.isFrozen())
        return false;
    if (needPick)
        pickStickAt(point);
    if (!needPick)
        frame.grab(point);
    return true;
}

void Scene06Mandi_Korek::pickStickAt(Vec2 point) {
    const auto touched = std::ranges::find_if(sticks, [&](const Sprite* one) { return isTouched(*one, point); });
    if (touched == sticks.end())
        return;
    selectedStick = static_cast<int>(touched - sticks.begin());
    needPick = false;
    frame.useTool(stick());
    stick().setZOrder(kHeldZ);
    KirwaRes::initSprite(stick(), "Scene06Mandi_Korek/KorekCottonBud.png");
}

void Scene06Mandi_Korek::onTouchMoved(Vec2 point) {
    if (!frame.holdsTool())
        return;
    frame.carryTool(point);
    for (int index = 0; index < std::ssize(earDirt); ++index)
        if (!earDirt[index].done && meetsATip(earDirt[index].picture->boundingBox()))
            cekKena(index);
}

void Scene06Mandi_Korek::onTouchEnded(Vec2 /*point*/) {
    if (!frame.letGo())
        return;
    rubSoundId.stop();
    if (toolUsed)
        return;
    gantiGambar();
    frame.sendBack([this] { stick().setZOrder(kInCupZ); });
    needPick = true;
}

void Scene06Mandi_Korek::gantiGambar() {
    KirwaRes::initSprite(stick(), kPlainStick);
}

bool Scene06Mandi_Korek::meetsATip(const Rect& box) const {
    const float half = stick().size().width / 2;
    const Rect upper{-half, 90, 46, 70};
    const Rect lower{half - 46, -160, 46, 70};
    return box.intersects(upper.movedBy(stick().position())) || box.intersects(lower.movedBy(stick().position()));
}

void Scene06Mandi_Korek::cekKena(int index) {
    toolUsed = true;
    if (kDirt[index].kind.hard)
        flick(earDirt[index]);
    else
        wipe(earDirt[index]);
}

void Scene06Mandi_Korek::wipe(Spot& dirt) {
    rubSoundId.start();
    if (strokeSpot(dirt, -75) && frame.allDone())
        Selesai();
}

void Scene06Mandi_Korek::flick(Spot& dirt) {
    rubSoundId.stop();
    KirwaAudio::playEffect("sfx/jump");
    dirt.done = true;
    dirt.picture->run(sequence(jumpBy(0.3F, {-150, -600}, 100, 1), fadeOut(0.5F)));
    if (frame.allDone())
        after(*this, 1, [this] { Selesai(); });
}

void Scene06Mandi_Korek::Selesai() {
    rubSoundId.stop();
    frame.finish();
}

} // namespace game
