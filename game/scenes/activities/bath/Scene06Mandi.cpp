#include "game/scenes/activities/bath/Scene06Mandi.h"

#include "game/ads/NativeAds.h"
#include "game/scenes/activities/bath/Scene06Mandi_GosokGigi.h"
#include "game/scenes/activities/bath/Scene06Mandi_Korek.h"
#include "game/scenes/activities/bath/Scene06mandi_PotongKuku.h"
#include "game/scenes/activities/going_home/Scene07Pulang.h"
#include "game/scenes/common/AdPieces.h"
#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/shell/menu/SceneMenu.h"

#include <fmt/core.h>

#include <utility>

namespace game {
namespace {

/// The bath screen comes again, for the next baby of the day.
void takeNextBaby() {
    ++CustomVar::idxCharaMandi;
    --CustomVar::jumlahCharaMandi;
}

} // namespace

std::unique_ptr<Scene> Scene06Mandi::scene() {
    return makeScene<Scene06Mandi>("Scene06Mandi");
}

Scene06Mandi::Scene06Mandi()
    : exits(*this, frozen,
            {.ways = {{Exit::EarCleaning, {Scene06Mandi_Korek::scene}},
                      {Exit::NailCutting, {Scene06mandi_PotongKuku::scene}},
                      {Exit::ToothBrushing, {Scene06Mandi_GosokGigi::scene}},
                      {Exit::Home, {SceneMenu::scene, leaveWithMainTheme, [] { CustomVar::habisReqMandi = false; }}},
                      {Exit::GoingHome, {Scene07Pulang::scene, leaveWithInterstitial}},
                      {Exit::NextBaby, {scene, leaveByFade, takeNextBaby}}},
             .back = Exit::Home,
             .play = Exit::GoingHome,
             .closing = closeActivity}) {
    CustomVar::loadBabyCount();
    CustomVar::loadPurchases();
    if (CustomVar::idxCharaMandi == 0)
        CustomVar::jumlahCharaMandi = CustomVar::jumlahChara;

    addRoom();
    bather.addBaby();
    addTowel();
    addBalloon();
    addWashingTools();
    bather.posisiBusaBasah(CustomVar::habisReqMandi);
    hintHand = addPicture(*this, "TanganPointer.png", {});
    hintHand->setVisible(false);
    addNativeAd();
    applyBannerRule();
    listenToInput(*this);
    playOpening();
}

void Scene06Mandi::addRoom() {
    background = addPicture(*this, "Scene06Mandi/MandiBG.png", centred(kMiddle));
    babyButtonPanel = addPicture(*this, "Scene06Mandi/PanelButtonBayi.png", leftAnchored({68, 504}));
    babyButton = addPicture(*this, "Scene06Mandi/ButtonBayi1.png", leftAnchored({75, 505}));
    babiesLeftLabel = addText(*this, std::to_string(CustomVar::jumlahCharaMandi - 1), 36, {44, 44}, kBlack,
                              leftAnchored({20, 462}), 4);
    const int tub = CustomVar::itemInUse(kBathtubs).value_or(0);
    addPicture(*this, fmt::format("Scene06Mandi/MandiBakMandi{}.png", tub + 1), centred({512, 338}));
}

void Scene06Mandi::addTowel() {
    addPicture(*this, "Scene06Mandi/MandiWadahHanduk.png", rightAnchored({983, 324}));
    towel = addPicture(*this, "Scene06Mandi/Handuk1.png", rightAnchored(kTowelRest));
}

void Scene06Mandi::addBalloon() {
    balloon = addPicture(*this, "Scene06Mandi/MandiBalonKata.png", centred({275, 514}));
    balloon->setScale(0);
    requestIcon = addPicture(*balloon, FrameRef{}, {99, 103});
    requestIcon->setScale(0);
}

void Scene06Mandi::addWashingTools() {
    toolPanel = addPicture(*this, "Scene06Mandi/MandiPanelShampoSabun.png", leftAnchored({62, 215}));
    soapHolder = addPicture(*this, "Scene06Mandi/MandiWadahSabun.png", leftAnchored({60, 355}));
    soap = addPicture(*this, "Scene06Mandi/MandiSabun.png", leftAnchored({62, 370}));
    addPicture(*this, "Scene06Mandi/MandiWadahShower.png", rightAnchored({922, 30}));
    shower = addPicture(*this, "Scene06Mandi/MandiShower.png", rightAnchored(kShowerRest));
    showerWater = addPicture(*shower, "Scene06Mandi/MandiShowerAir_01.png", {16, 624});
    showerWater->setAnchor({1, 1});
    showerWater->setVisible(false);
    shampooBottle = addPicture(*this, "Scene06Mandi/MandiShampooSprite_01.png", leftAnchored({62, 145}));
}

/// A soap box on the wall, on which the ad's title and its icon take turns.
void Scene06Mandi::addNativeAd() {
    nativeAdBox = addLoosePicture(*background, "native_data/SceneMandi/SabunRinso.png", {346, 650});
    const Size box = nativeAdBox->size();
    addAdIcon(*nativeAdBox, box.center() + Vec2{2.5F, -2.5F}, kAdIconWidth)->run(forever(blink(8, 1)));

    Label* title = addText(*nativeAdBox, NativeAds::getTitle(), 15, {100, 100}, kBlue, box.center() + Vec2{5, 0});
    title->setScale(0);
    title->run(forever(sequence(backOut(scaleTo(0.5F, 1)), delay(0.5F), jumpBy(2, {}, 10, 3), delay(0.5F),
                                backIn(scaleTo(0.5F, 0)), delay(4))));

    addLoosePicture(*nativeAdBox, "native_data/LabelAd3.png", {box.width - 25, box.height - 27});
    for (const auto& piece : nativeAdBox->children())
        piece->setRotation(15);
}

void Scene06Mandi::applyBannerRule() {
    topBar.applyBannerRule({nativeAdBox});
    if (CustomVar::_isIndonesia)
        return;
    // Half the bar's way is enough to clear Home.
    for (Node* node :
         std::initializer_list<Node*>{babyButtonPanel, babyButton, babiesLeftLabel, toolPanel, soap, soapHolder})
        node->shift({0, -60});
}

void Scene06Mandi::playOpening() {
    KirwaAudio::playGameTheme(3);
    frozen = true;
    topBar.popIn();
    afterOpening();
}

void Scene06Mandi::afterOpening() {
    frozen = false;
    startTimer(0.2F, [this] { animGelembung(); });
    if (std::exchange(CustomVar::habisReqMandi, false))
        STATE5();
    else
        STATE1();
    bather.animChara();
}

void Scene06Mandi::onKeyPressed(Key /*key*/) {
    exits.onBackKey(result.resultShown);
}

} // namespace game
