#include "game/scenes/activities/nap/Scene04Tidur.h"

#include "engine/base/Log.h"
#include "game/scenes/activities/bath/Scene06Mandi.h"
#include "game/scenes/activities/nappy/Scene05GantiPopok.h"
#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/shell/menu/SceneMenu.h"

namespace game {
namespace {

constexpr float kSecondsBetweenRequests = 2.5F;

} // namespace

Scene04Tidur::Scene04Tidur()
    : exits(*this, frozen,
            {.ways = wayOut,
             .back = Exit::Home,
             .play = Exit::Bath,
             .closing = closeActivity,
             // The next nap screen goes on from this one, unless lunch or the nappy change starts it afresh.
             .stopped = [] { CustomVar::openScene = false; }}),
      background(addPicture(*this, "Scene04Tidur/BGTidur.png", centred(kMiddle))) {
    topBar.applyBannerRule({truck.placement()}, {bottle.panel(), bottle.button()});
    listenToInput(*this);
    playOpening();
    // The toys' bodies are made once the opening has started.
    toys.addNewSpriteAtPosition(bottle.panel()->boundingBox());
}

std::optional<Way> Scene04Tidur::wayOut(Exit exit) {
    switch (exit) {
    case Exit::Home:
        return Way{SceneMenu::scene, leaveWithMainTheme};
    case Exit::Bath:
        return Way{Scene06Mandi::scene, leaveWithInterstitial, [] { CustomVar::idxCharaMandi = 0; }};
    case Exit::NappyChange:
        return Way{Scene05GantiPopok::scene};
    }
    return std::nullopt;
}

void Scene04Tidur::playOpening() {
    KirwaAudio::playGameTheme(1);
    frozen = true;
    Cradles::snore();
    cradles.animEffectTidur();
    if (CustomVar::openScene) {
        topBar.popIn(0.5F);
        GenerateRandomChara();
    } else {
        requests.dozeAfterNappyChange();
    }
    afterOpening();
}

void Scene04Tidur::afterOpening() {
    frozen = false;
    // Back from the nappy change, which has met the current request.
    if (!CustomVar::openScene)
        animateTidur();
}

void Scene04Tidur::GenerateRandomChara() {
    NapRequests::startOver();
    after(*this, 0.5F, [this] { GenerateRandomRequest(); });
}

// A baby wakes

void Scene04Tidur::GenerateRandomRequest() {
    frozen = false;
    requests.wakeNext();
}

// It gets what it wants

void Scene04Tidur::countSwing() {
    if (requests.countSwing())
        animateTidur();
}

void Scene04Tidur::stop() {
    cradles.settle();
    frozen = true;
    after(*this, 0.3F, [this] {
        if (requests.waiting())
            animateTidur();
    });
}

void Scene04Tidur::dropBottle() {
    if (requests.giveBottle(bottle, [this] { animateTidur(); }))
        return;
    frozen = true;
    bottle.flyBack(call([this] { unfreeze(); }));
}

// It sleeps on

void Scene04Tidur::animateTidur() {
    frozen = true;
    requests.sendToSleep();
    Cradles::snore();
    if (NapRequests::allMet())
        Selesai();
    else
        after(*this, kSecondsBetweenRequests, [this] { GenerateRandomRequest(); });
}

// Everybody is done

void Scene04Tidur::Selesai() {
    frozen = false;
    pay.Selesai();
}

void Scene04Tidur::onCoinArrived(bool last) {
    if (!last)
        return;
    // The nap has always traced its ending in the debug log with these two lines, and is meant to: they stay, although
    // nothing in the game reads them.
    log::debug("masuk sini");
    frozen = true;
    result.openAfter(1, [] { log::debug("masuk func result"); });
}

// Touches

void Scene04Tidur::update(float /*seconds*/) {
    toys.step(cradles.frontTop());
}

bool Scene04Tidur::onTouchBegan(Vec2 point) {
    truck.touch(point);
    if (frozen)
        return false;
    toys.pickUpAt(point);
    // A finger carries one thing. A bottle that came out under a toy would be left hanging.
    if (!toys.toyDragging())
        bottle.grabAt(point);
    for (CharaSlot slot = 0; slot < cradles.count(); ++slot)
        if (touchSlot(slot, point))
            break;
    return true;
}

bool Scene04Tidur::touchSlot(CharaSlot slot, Vec2 point) {
    if (requests.asksForNappyAt(slot, point) && !toys.toyDragging()) {
        exits.leave(Exit::NappyChange);
        return true;
    }
    if (!bottle.held() && !NapRequests::allMet() && cradles.armAt(slot, point))
        return true;
    return pay.collect(slot, point);
}

void Scene04Tidur::onTouchMoved(Vec2 point) {
    if (toys.toyDragging())
        toys.dragTo(point);
    else if (bottle.held())
        bottle.carry(point);
    else
        cradles.moveFinger(point);
}

void Scene04Tidur::onTouchEnded(Vec2 point) {
    if (toys.toyDragging())
        toys.dropAt(point);
    else if (bottle.held())
        dropBottle();
    cradles.letGo();
    if (requests.withdrawn())
        GenerateRandomRequest();
}

void Scene04Tidur::onKeyPressed(Key key) {
    if (key == Key::Back)
        exits.onBackKey(result.resultShown);
}

} // namespace game
