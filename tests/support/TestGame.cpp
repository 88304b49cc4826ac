/*
 * Sets up the game on a test engine from a `Setup`, and either launches it as a player would or
 * opens one screen directly. `open` launches first if needed, then loads the texture packs and
 * sets the game's static state before it runs the screen.
 */
#include "tests/support/TestGame.h"

#include "game/scenes/common/Screen.h"

#include <fmt/core.h>

namespace support {

using namespace game;

TestGame::TestGame(const Setup& setup)
    : TestEngine({.screen = setup.screen,
                  .seed = setup.seed,
                  .drawing = setup.drawing,
                  .sounding = setup.sounding,
                  .progress = setup.progress}),
      setup(setup) {
    // Only what differs from a fresh installation is written, so that the defaults are tested too.
    if (setup.babies != Setup{}.babies)
        CustomVar::saveBabyCount(setup.babies);
    if (setup.language != Setup{}.language)
        CustomVar::setBahasa(setup.language);
    java->setAnswer("VantoriaWrapper.getCountry", std::string(setup.inIndonesia ? "Indonesia" : "Australia"));
}

void TestGame::launch() {
    launched_ = app.onLaunch();
}

void TestGame::open(SceneMaker screen) {
    if (!launched_)
        launch();
    for (int pack = 0; pack < 13; ++pack)
        KirwaRes::loadTexturePack(fmt::format("Zelvorin-{}", pack));
    // These are static and would otherwise keep what an earlier test in the same process left.
    GlobalVar::language = CustomVar::getBahasa();
    CustomVar::_isIndonesia = setup.inIndonesia;
    CustomVar::selectedApp = -1;
    CustomVar::loadBabyCount();
    // Drops the calls noted so far, so that the test finds only those from the screen's making
    // onwards.
    java->takeCalls();
    engine().stage().runScene(screen());
}

Vec2 TestGame::at(float x, float y) {
    return centred({x, y});
}

} // namespace support
