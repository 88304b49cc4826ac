#include "game/scenes/activities/playroom/Scene02Bermain.h"

#include "game/ads/NativeAds.h"
#include "game/scenes/activities/lunch/Scene03Maksi.h"
#include "game/scenes/common/AdPieces.h"
#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/shell/menu/SceneMenu.h"

namespace game {
namespace {

struct Spot {
    Vec2 carpet;
    Vec2 baby;
    Vec2 balloon;
    int zOrder;
};

constexpr std::array kSpots{
    Spot{.carpet = {390, 82}, .baby = {385, 199}, .balloon = {297, 341}, .zOrder = 2},
    Spot{.carpet = {691, 145}, .baby = {684, 268}, .balloon = {607, 397}, .zOrder = 2},
    Spot{.carpet = {165, 279}, .baby = {158, 391}, .balloon = {79, 530}, .zOrder = 2},
    Spot{.carpet = {858, 335}, .baby = {844, 459}, .balloon = {774, 603}, .zOrder = 1},
};

constexpr std::array kCarpetPictures{"Scene02Bermain/Karpet1Default.png", "Scene02Bermain/Karpet2.png",
                                     "Scene02Bermain/Karpet3.png"};

} // namespace

std::unique_ptr<Scene> Scene02Bermain::scene() {
    return makeScene<Scene02Bermain>("Scene02Bermain");
}

Scene02Bermain::Scene02Bermain()
    : exits(*this, frozen,
            {.ways = {{Exit::Home, {SceneMenu::scene, leaveWithMainTheme}},
                      {Exit::Lunch, {Scene03Maksi::scene, leaveWithInterstitial}}},
             .back = Exit::Home,
             .play = Exit::Lunch,
             .closing = closeActivity}),
      pay(*this, topBar.counter, {.places = {{396, 92}, {719, 169}, {158, 296}, {865, 364}}},
          [this](bool last) {
              if (last)
                  result.openAfter(1, [this] { frozen = true; });
          }),
      toys(*this, [this](ToySlot toy) {
          if (const auto holder = holderOf(toy))
              maySulk[*holder] = false;
      }) {
    babySoundId.fill(KirwaAudio::kNoEffect);
    CustomVar::loadBabyCount();
    CustomVar::loadPurchases();
    addRoom();
    addBabies();
    addWallClock();
    topBar.applyBannerRule({wallClock}, {bottle.bottlePanel, bottle.bottleButton});
    listenToInput(*this);
    playOpening();
    toys.addNewSpriteAtPosition();
}

void Scene02Bermain::addRoom() {
    background = addPicture(*this, "Scene02Bermain/BGMain.png", centred(kMiddle));
    shelf = addPicture(*this, "Scene02Bermain/Rak.png", centred({512, 475}));
}

void Scene02Bermain::addBabies() {
    const char* carpet = kCarpetPictures[CustomVar::itemInUse(kCarpets).value_or(0)];
    for (CharaSlot slot = 0; slot < CustomVar::jumlahChara; ++slot) {
        const Spot& spot = kSpots[slot];
        carpets.push_back(addPicture(*this, carpet, centred(spot.carpet)));
        babies.push_back(addPicture(*this, FrameRef{}, centred(spot.baby), spot.zOrder));
        balloons.push_back(addPicture(*this, "BalonKata.png", centred(spot.balloon), 3));
        balloonBottles.push_back(addPicture(*this, "Botol.png", centred(spot.balloon), 3));
        balloons[slot]->setFlippedX(true);
        balloons[slot]->setScale(0);
        balloonBottles[slot]->setScale(0);
        milkSlots.push_back(slot);
        sitIdle(slot);
    }
}

void Scene02Bermain::addWallClock() {
    wallClock = addLoosePicture(*this, "native_data/SceneBermain/JamDinding.png", leftAnchored({212, 690}));
    wallClock->setScale(0.8F);
    const Vec2 middle = wallClock->size().center();

    // The icon blinks, so the face shows the title and the icon by turns.
    addText(*wallClock, NativeAds::getTitle(), 15, {100, 120}, kBlack, middle);
    addAdIcon(*wallClock, middle, 0.9F * kAdIconWidth)->run(forever(blink(6, 1)));

    Sprite* longHand = addLoosePicture(*wallClock, "native_data/SceneBermain/JamJarumPanjang.png", middle);
    longHand->setAnchor({0.5F, 0});
    longHand->run(forever(rotateBy(1, 12)));
    Sprite* shortHand = addLoosePicture(*wallClock, "native_data/SceneBermain/jamJarumPendek.png", middle);
    shortHand->setAnchor({0, 0.5F});
    shortHand->setRotation(210);
    shortHand->run(forever(rotateBy(12, 12)));
    addLoosePicture(*wallClock, "native_data/SceneBermain/JamTutupJarum.png", middle);
}

void Scene02Bermain::playOpening() {
    KirwaAudio::playGameTheme(3);
    frozen = true;
    topBar.popIn();
    startSulkTimers();
    afterOpening();
}

void Scene02Bermain::afterOpening() {
    frozen = false;
    randomMintaMilk();
}

void Scene02Bermain::startSulkTimers() {
    struct SulkTimer {
        float seconds;
        void (Scene02Bermain::*tick)();
    };
    static constexpr PerBaby<SulkTimer> kTimers{{{30, &Scene02Bermain::scheduleChara0},
                                                 {34, &Scene02Bermain::scheduleChara1},
                                                 {38, &Scene02Bermain::scheduleChara2},
                                                 {40, &Scene02Bermain::scheduleChara3}}};
    for (const SulkTimer& timer : std::span(kTimers).first(babies.size()))
        startTimer(timer.seconds, [this, timer] { (this->*timer.tick)(); });
}

void Scene02Bermain::Selesai() {
    frozen = true;
    // This stops the world as well as the sulking.
    stopAllTimers();
    toys.tidyUp();
    for (CharaSlot slot = 0; slot < std::ssize(babies); ++slot) {
        laugh(slot);
        pay.coins[slot]->setZOrder(10);
    }
    pay.Selesai();
}

void Scene02Bermain::onKeyPressed(Key key) {
    if (key == Key::Back)
        exits.onBackKey(result.resultShown);
}

} // namespace game
