#include "game/scenes/shell/SceneSplash.h"

#include "game/scenes/common/Screen.h"

namespace game {

std::unique_ptr<Scene> SceneSplash::scene() {
    return makeScene<SceneSplash>("SceneSplash");
}

SceneSplash::SceneSplash() {
    KirwaRes::loadTexturePack("SceneSplash");
    addPicture(*this, "SceneSplash/Splash.jpg", centred(kMiddle));
    addPicture(*this, "SceneSplash/Stroke.png", centred({512, 386}));
    addPicture(*this, "SceneSplash/TextKirwaNembo.png", centred({517, 318}))->setScale(0.9F);
    addPicture(*this, "SceneSplash/LogoN.png", centred({512, 394}));
    addPicture(*this, "SceneSplash/LogoK.png", centred({512, 428}));
    after(*this, 0.5F, playKirwaNembo);
}

void SceneSplash::playKirwaNembo() {
    KirwaAudio::playEffect("sfx/kirwanembo");
}

} // namespace game
