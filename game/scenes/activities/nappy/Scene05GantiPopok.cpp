#include "game/scenes/activities/nappy/Scene05GantiPopok.h"

#include "game/scenes/activities/nap/Scene04Tidur.h"
#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/shell/menu/SceneMenu.h"

#include <fmt/core.h>

namespace game {
namespace {

struct BodyPart {
    const char* picture;
    Vec2 place;
    Vec2 anchor;
};

constexpr std::array kBody{
    BodyPart{"Scene05GantiPopok/BayiTanganKanan.png", {493, 285}, {1, 0}},
    BodyPart{"Scene05GantiPopok/BayiTanganKiri.png", {542, 289}, {0, 0}},
    BodyPart{"Scene05GantiPopok/BayiKakiBadan.png", {518, 272}, {0.5F, 0.5F}},
    BodyPart{"Scene05GantiPopok/BayiKakiKanan.png", {485, 246}, {1, 1}},
    BodyPart{"Scene05GantiPopok/BayiKakiKiri.png", {551, 243}, {0, 1}},
};
constexpr std::array kPowderPatches{Vec2{495, 236}, Vec2{538, 259}, Vec2{540, 223}};

// The open nappy lies under the baby, and the closed one over it.
constexpr int kBabyZ = 1;
constexpr int kOverBabyZ = 2;

} // namespace

std::unique_ptr<Scene> Scene05GantiPopok::scene() {
    return makeScene<Scene05GantiPopok>("Scene05GantiPopok");
}

Scene05GantiPopok::Scene05GantiPopok()
    : exits(*this, frozen,
            {.ways = {{Exit::Home, {SceneMenu::scene, leaveWithMainTheme}}, {Exit::Nap, {Scene04Tidur::scene}}},
             .closing = closeActivity}),
      binClosed(KirwaRes::frame("Scene05GantiPopok/TempatSampah_01.png")),
      binOpen(KirwaRes::frame("Scene05GantiPopok/TempatSampah_02.png")),
      background(addPicture(*this, "Scene05GantiPopok/BGPopok.png", centred(kMiddle))) {
    addBaby();
    addNappy();
    addSupplies();
    topBar.applyBannerRule();
    listenToInput(*this);
    playOpening();
}

void Scene05GantiPopok::addBaby() {
    for (const BodyPart& part : kBody)
        addPicture(*this, part.picture, centred(part.place), kBabyZ)->setAnchor(part.anchor);
    babyHead = addPicture(*this, FrameRef{}, centred({514, 465}), kBabyZ);
}

void Scene05GantiPopok::addNappy() {
    openLeftTab = add(KirwaRes::createSprite("Scene05GantiPopok/PopokBuka1.png"));
    openRightTab = add(KirwaRes::createSprite("Scene05GantiPopok/PopokBuka2.png"));
    openFront = add(KirwaRes::createSprite("Scene05GantiPopok/PopokBuka3.png"));
    layOutOpenNappy(false);

    closedFront = addPicture(*this, "Scene05GantiPopok/PopokTutup1.png", centred({517, 235}), kOverBabyZ);
    closedLeftTab = addPicture(*this, "Scene05GantiPopok/PopokTutup2.png", centred({482, 259}), kOverBabyZ);
    closedRightTab = addPicture(*this, "Scene05GantiPopok/PopokTutup3.png", centred({553, 258}), kOverBabyZ);

    for (std::size_t index = 0; index < powderPatch.size(); ++index) {
        powderPatch[index] = addPicture(*this, fmt::format("Scene05GantiPopok/BedakEfek{}.png", index + 1),
                                        centred(kPowderPatches[index]), kOverBabyZ);
        powderPatch[index]->setOpacity(0);
        powderPatch[index]->setScale(0.8F);
    }

    mess = addPicture(*this, "Scene05GantiPopok/Itunya.png", centred({520, 175}), kBabyZ);
    mess->setVisible(false);
    dirtyNappy = addPicture(*this, "Scene05GantiPopok/PopokKotor.png", centred({523, 127}), kBabyZ);
    dirtyNappy->setScale(0);
}

void Scene05GantiPopok::addSupplies() {
    bin = addPicture(*this, binClosed, leftAnchored({169, 145}));
    addPicture(*this, "Scene05GantiPopok/Bedaktatakan.png", centred({887, 413}));
    addPicture(*this, "Scene05GantiPopok/PopokTatakan.png", centred({889, 202}));
    cleanNappy = addPicture(*this, "Scene05GantiPopok/IconPopok.png", centred({888, 200}));
    powder = addPicture(*this, "Scene05GantiPopok/Bedak.png", centred({888, 479}), kOverBabyZ);
}

void Scene05GantiPopok::layOutOpenNappy(bool shown) {
    openLeftTab->setPosition(centred({431, 256}));
    openRightTab->setPosition(centred({601, 256}));
    openFront->setPosition(centred({518, 184}));
    for (Sprite* piece : {openLeftTab, openRightTab, openFront})
        piece->setVisible(shown);
}

void Scene05GantiPopok::showFace(FrameRef still, const Action& animation) {
    babyHead->stopAllActions();
    babyHead->setFrame(std::move(still));
    babyHead->run(forever(animation));
}

void Scene05GantiPopok::playOpening() {
    KirwaAudio::playGameTheme(1);
    frozen = true;
    showFace(CustomVar::getSpriteFrameCharaMewek(baby()), *CustomVar::getAnimateCharaMewek(baby()));
    topBar.popIn();
    crying.start(baby());
    afterOpening();
}

void Scene05GantiPopok::afterOpening() {
    unfreeze();
    STATE1();
}

void Scene05GantiPopok::Selesai() {
    frozen = true;
    finished = true;
    CustomVar::habisdariPopok = true;
    KirwaAudio::playEffect(fmt::format("sfx/chara_tertawa{}", baby() + 1));
    showFace(CustomVar::getSpriteFrameCharaNgekek(baby()), *CustomVar::getAnimateCharaNgekek(baby()));
    exits.nextScene = Exit::Nap;
    after(*this, 2.3F, [this] { exits.playClosing(); });
}

void Scene05GantiPopok::onKeyPressed(Key key) {
    if (key != Key::Back)
        return;
    // The nap cannot go on from a request that was left half met, so it starts over.
    if (!finished)
        CustomVar::openScene = true;
    exits.leave(Exit::Nap);
}

} // namespace game
