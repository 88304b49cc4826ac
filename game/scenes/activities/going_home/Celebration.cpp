#include "game/scenes/activities/going_home/Celebration.h"

#include "game/scenes/common/Screen.h"

namespace game {
namespace {

constexpr int kDimZ = 9;
constexpr int kPanelZ = 10;
constexpr int kButtonsZ = 15;

Sprite* addPiece(Layer& layer, const std::string& name, Vec2 place) {
    return addPicture(layer, "Scene07Pulang/" + name, centred(place), kPanelZ);
}

void dropIn(Node& piece, Vec2 place) {
    piece.run(sequence(delay(0.5F), backOut(moveTo(0.5F, centred(place)))));
}

void shine(Node& glow, float turn) {
    popIn(glow, 0.5F);
    glow.run(forever(rotateBy(5, turn)));
}

} // namespace

Celebration::Celebration(Layer& layer, const TopBar& topBar, std::function<void()> onRestart)
    : topBar_(topBar), dimLayer(addDimLayer(layer, 0, kDimZ)), glows{addPiece(layer, "Glow1.png", kMiddle),
                                                                     addPiece(layer, "Glow2.png", kMiddle)},
      resultPanel(addPiece(layer, "PanelResult.png", {512, 1084})),
      resultFigure(addPiece(layer, "CharaKomplit.png", {512, 1177})),
      hoorayText(addPiece(layer, inLanguage("TeksHooray_ID.png"), {513, 1048})),
      restartButton(addButton(*topBar.buttonMenu, "Scene07Pulang/ButtonRestart1.png", centred({594, 235}),
                              std::move(onRestart))) {
    for (Sprite* glow : glows)
        glow->setScale(0);
    restartButton->setScale(0);
}

void Celebration::open() const {
    KirwaAudio::stopBackgroundMusic();
    KirwaAudio::playMainTheme();
    KirwaAudio::playEffect("sfx/applause");

    dimLayer->run(fadeTo(0.5F, 150));
    dropIn(*resultPanel, kMiddle);
    dropIn(*resultFigure, {512, 477});
    dropIn(*hoorayText, {512, 334});
    shine(*glows[0], -360);
    shine(*glows[1], 360);

    topBar_.buttonMenu->setZOrder(kButtonsZ);
    topBar_.homeButton->setPosition(centred({427, 235}));
    popIn(*topBar_.homeButton, 1);
    popIn(*restartButton, 1);
}

} // namespace game
