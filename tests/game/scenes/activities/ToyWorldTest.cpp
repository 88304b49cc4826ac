#include "game/scenes/activities/nap/Scene04Tidur.h"
#include "game/scenes/activities/playroom/Scene02Bermain.h"
#include "tests/support/TestGame.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace {

using namespace game;
using namespace support;

class ToysAtTheStart : public testing::TestWithParam<float> {};

// The bodies take their sizes from the pictures, so a redrawn toy can knock its neighbours over. None may lie hidden
// under the bottle's panel, which on a narrow screen comes nearer.
TEST_P(ToysAtTheStart, SettleUprightWhereTheyAreInSight) {
    TestGame game({.screen = {GetParam(), 768}});
    for (int toy = 0; toy < 18; ++toy) {
        CustomVar::setUnlockToy(ActivityNumber::PlayRoom, toy);
        CustomVar::setUnlockToy(ActivityNumber::Nap, toy);
    }
    for (int item = 3; item <= 9; ++item)
        game.store().setInt(fmt::format("statusPurchase{}", item), 2);

    for (const SceneMaker room : {Scene02Bermain::scene, Scene04Tidur::scene}) {
        game.open(room);
        const std::vector<Sight> toys = game.findAll("/Toy");
        EXPECT_GE(toys.size(), 9);
        game.step(10);
        const Rect panel = game.find("PanelButtonBotol").value().box;
        for (const Sight& toy : toys) {
            const Rect settled = game.find(toy.picture).value().box;
            EXPECT_NEAR(settled.center().x, toy.box.center().x, 20) << toy.picture;
            EXPECT_NEAR(settled.center().y, toy.box.center().y, 50) << toy.picture;
            EXPECT_NEAR(settled.height, toy.box.height, 2) << toy.picture;
            EXPECT_FALSE(settled.intersects(panel)) << toy.picture;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, ToysAtTheStart, testing::Values(1024.0F, 1366.0F));

} // namespace
