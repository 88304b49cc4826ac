#include "game/platform/KirwaAds.h"
#include "game/scenes/rewards/SceneMember.h"
#include "game/scenes/rewards/SceneMore.h"
#include "game/scenes/rewards/ScenePersetujuan.h"
#include "game/scenes/rewards/SceneTokoKirwa.h"
#include "game/scenes/rewards/shop/SceneStore.h"
#include "game/scenes/rewards/wheel/SceneWheelofFortune.h"
#include "tests/support/TestGame.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(RewardScreens, ShowTheBannerButTheGateAndTheWebPagesHideIt) {
    support::TestGame game;
    // In turns, so that each screen has to change what the one before has left.
    bool shown = true;
    for (const SceneMaker screen : {SceneStore::scene, ScenePersetujuan::scene, SceneWheelofFortune::scene,
                                    SceneMore::scene, SceneMember::scene, SceneTokoKirwa::scene}) {
        game.open(screen);
        EXPECT_EQ(KirwaAds::_allowBanner, shown) << game.scene();
        shown = !shown;
    }
}

} // namespace
} // namespace game
