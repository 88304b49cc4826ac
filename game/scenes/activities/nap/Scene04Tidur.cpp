#include "game/scenes/activities/nap/Scene04Tidur.h"

#include "engine/base/Log.h"
#include "game/ads/NativeAds.h"
#include "game/core/VisibleRect.h"
#include "game/scenes/activities/bath/Scene06Mandi.h"
#include "game/scenes/activities/nap/NapRequests.h"
#include "game/scenes/activities/nappy/Scene05GantiPopok.h"
#include "game/scenes/common/AdPieces.h"
#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/shell/menu/SceneMenu.h"

namespace game {

std::unique_ptr<Scene> Scene04Tidur::scene() {
    return makeScene<Scene04Tidur>("Scene04Tidur");
}

Scene04Tidur::Scene04Tidur()
    : exits(*this, frozen,
            {.ways = {{Exit::Home, {SceneMenu::scene, leaveWithMainTheme}},
                      {Exit::Bath, {Scene06Mandi::scene, leaveWithInterstitial, [] { CustomVar::idxCharaMandi = 0; }}},
                      {Exit::NappyChange, {Scene05GantiPopok::scene}}},
             .back = Exit::Home,
             .play = Exit::Bath,
             .closing = closeActivity,
             // The next nap screen goes on from this one, unless lunch or the nappy change starts it afresh.
             .stopped = [] { CustomVar::openScene = false; }}),
      pay(*this, topBar.counter, {.places = {{299, 175}, {728, 175}, {299, 499}, {728, 499}}},
          [this](bool last) { onCoinArrived(last); }) {
    CustomVar::loadBabyCount();
    CustomVar::loadPurchases();
    toys.initPhysics();
    addRoom();
    addTruck();
    topBar.applyBannerRule({truck}, {bottle.bottlePanel, bottle.bottleButton});
    listenToInput(*this);
    playOpening();
    toys.addNewSpriteAtPosition(bottle.bottlePanel->boundingBox());
}

void Scene04Tidur::addRoom() {
    addPicture(*this, "Scene04Tidur/BGTidur.png", centred(kMiddle));
    for (CharaSlot slot = 0; slot < CustomVar::jumlahChara; ++slot)
        cradles.emplace_back(*this, slot);
}

// The truck drives from one edge of the screen to the other and starts again, always whole, so that its text can be
// read and tapped on the narrowest screen too.
void Scene04Tidur::addTruck() {
    constexpr float kHeight = 300;
    constexpr float kMargin = 8;
    truck = addTruckAd(*this, {0, kHeight}, NativeAds::getTitle() + "\n", 10);
    truck->setAnchor({0.5F, 0});
    const float halfWidth = truck->size().width / 2 + kMargin;
    const Vec2 start{VisibleRect::right().x - halfWidth, kHeight};
    truck->setPosition(start);
    if (!CustomVar::_isIndonesia)
        return;
    truck->run(forever(sequence(scaleTo(0.25F, 1, 0.98F), scaleTo(0.25F, 1))));
    truck->run(forever(sequence(moveTo(12, {VisibleRect::left().x + halfWidth, kHeight}), place(start))));
}

void Scene04Tidur::playOpening() {
    KirwaAudio::playGameTheme(1);
    frozen = true;
    KirwaAudio::playEffectLoop("sfx/chara_bobok");
    for (Cradle& cradle : cradles)
        cradle.animEffectTidur();
    if (CustomVar::openScene) {
        topBar.popIn(0.5F);
        GenerateRandomChara();
    } else if (CustomVar::habisdariPopok) {
        askingCradle().doze();
    }
    afterOpening();
}

void Scene04Tidur::GenerateRandomChara() {
    NapRequests::startOver();
    after(*this, 0.5F, [this] { GenerateRandomRequest(); });
}

void Scene04Tidur::afterOpening() {
    frozen = false;
    // Back from the nappy change, which has met the current request.
    if (!CustomVar::openScene)
        animateTidur();
}

void Scene04Tidur::Selesai() {
    napFinished = true;
    frozen = false;
    pay.Selesai();
}

void Scene04Tidur::onCoinArrived(bool last) {
    if (!last)
        return;
    log::debug("masuk sini");
    frozen = true;
    result.openAfter(1, [] { log::debug("masuk func result"); });
}

void Scene04Tidur::onKeyPressed(Key key) {
    if (key == Key::Back)
        exits.onBackKey(result.resultShown);
}

} // namespace game
