#include "game/scenes/activities/bath/Scene06Mandi.h"
#include "game/scenes/activities/bath/Scene06Mandi_GosokGigi.h"
#include "game/scenes/activities/bath/Scene06Mandi_Korek.h"
#include "game/scenes/activities/bath/Scene06mandi_PotongKuku.h"
#include "tests/support/players/Bath.h"
#include "tests/support/players/Coins.h"

#include <gmock/gmock.h>

namespace {

using namespace game;
using namespace support;
using namespace testing;

struct Task {
    const char* name;
    SceneMaker scene;
    const char* tool;
    /// From the stamp to the bath.
    double closesAfter;
    float counterX;
};

void PrintTo(const Task& task, std::ostream* stream) {
    *stream << task.name;
}

class BathSideTask : public Test, public TestGame {
protected:
    void openTask(SceneMaker task) {
        CustomVar::idxCharaMandi = 1;
        CustomVar::jumlahCharaMandi = 1;
        open(task);
        step(1.1);
        sounds();
    }
};

class EachBathSideTask : public BathSideTask, public WithParamInterface<Task> {
protected:
    EachBathSideTask() { openTask(GetParam().scene); }
};

TEST_P(EachBathSideTask, IsStampedAndReturnsToTheSameBabyAtItsTowel) {
    shot("start");
    EXPECT_EQ(placeOf("PanelAddCoin"), (Vec2{GetParam().counterX, 590}));
    ASSERT_TRUE(playSideTask(*this));
    const double stamped = now();
    EXPECT_THAT(sounds(), Contains("sfx/cap.ogg").Times(1));
    EXPECT_THAT(loops(), IsEmpty());
    step(0.45);
    shot("stamp");

    ASSERT_TRUE(stepUntilScene("Scene06Mandi"));
    EXPECT_NEAR(now() - stamped, GetParam().closesAfter + 0.2, 0.1);
    EXPECT_TRUE(sees("Chara2Mandi"));
    EXPECT_TRUE(inTurn([&] { return dryBaby(*this); }, [&] { return collectCoins(*this, 1); }));
}

TEST_P(EachBathSideTask, SendsAnUnusedToolBackAndStartsTheBathOverOnTheBackKey) {
    const Vec2 home = placeOf(GetParam().tool);
    drag(home, at(900, 760), 1);
    EXPECT_THAT(sounds(), ElementsAre("sfx/bendabalik.ogg"));
    step(0.6);
    EXPECT_THAT(findAll(GetParam().tool), Contains(Truly([&](const Sight& tool) {
                    return Rect::around(home, {1, 1}).contains(tool.box.center());
                })));

    back();
    ASSERT_TRUE(stepUntilScene("Scene06Mandi"));
    EXPECT_TRUE(sees("Chara2Mandi"));
    EXPECT_TRUE(soapBaby(*this));
}

TEST_P(EachBathSideTask, LeftByHomeAfterItsStampDoesNotCostTheNextDaysBabyItsBath) {
    ASSERT_TRUE(playSideTask(*this));
    tapOn("ButtonHome1");
    ASSERT_TRUE(stepUntilScene("SceneMenu"));

    CustomVar::idxCharaMandi = 0;
    open(Scene06Mandi::scene);
    step(0.1);
    EXPECT_FALSE(sees("Basah"));
    EXPECT_TRUE(soapBaby(*this));
}

INSTANTIATE_TEST_SUITE_P(Tasks, EachBathSideTask,
                         Values(Task{"Teeth", Scene06Mandi_GosokGigi::scene, "SikatGigi", 1.5, 1121},
                                Task{"Ear", Scene06Mandi_Korek::scene, "CottonStick", 1.5, 1292},
                                Task{"Nails", Scene06mandi_PotongKuku::scene, "PotongGunting", 0.5, 1292}));

TEST_F(BathSideTask, OnlyTheBristlesCleanAndAUsedBrushStaysWhereItIsLeft) {
    openTask(Scene06Mandi_GosokGigi::scene);
    const Vec2 dirt = placeOf("KotoranGigi1");
    down(placeOf("SikatGigi"));
    move(dirt + Vec2{0, 100});
    EXPECT_THAT(findAll("Kotoran"), Each(Field(&Sight::opacity, 225)));
    EXPECT_THAT(loops(), IsEmpty());

    const Vec2 finger = dirt + Vec2{25, -75};
    for (const int left : {150, 75}) {
        move(finger);
        EXPECT_EQ(find("KotoranGigi1")->opacity, left);
    }
    shot("brushing");
    move(finger);
    EXPECT_THAT(findAll("Kotoran"), SizeIs(5));
    EXPECT_THAT(loops(), ElementsAre("sfx/gosokSikat.ogg"));

    up(finger);
    step(1);
    EXPECT_THAT(loops(), IsEmpty());
    EXPECT_EQ(placeOf("SikatGigi"), (finger - Vec2{0, 100}));
}

TEST_F(BathSideTask, AnyStickMayBePickedUntilOneHasWipedOrFlickedWithEitherTip) {
    CustomVar::randomChara = {0, 3, 1, 2};
    openTask(Scene06Mandi_Korek::scene);
    EXPECT_TRUE(sees("KorekKepalaChara4"));
    tap(at(734, 265));
    step(0.6);
    EXPECT_THAT(findAll("CottonStick"), SizeIs(5));
    EXPECT_THAT(findAll("Korek/").at(6).picture, HasSubstr("Wadah")) << "the wall and all five are behind the cup";

    down(at(934, 342));
    move({283, 526 + 160});
    EXPECT_EQ(find("KorekKotoran1")->opacity, 150);
    EXPECT_THAT(loops(), ElementsAre("sfx/korek_telinga.ogg"));
    shot("wiping");
    const Vec2 underAHardBit{170, 282 - 125};
    move(underAHardBit);
    EXPECT_THAT(loops(), IsEmpty());
    EXPECT_THAT(sounds(), Contains("sfx/jump.ogg").Times(1));
    up(underAHardBit);
    step(1);
    EXPECT_THAT(findAll("KorekKotoran2"), SizeIs(3));

    drag(at(784, 265), at(784, 600));
    EXPECT_EQ(placeOf("CottonBud"), underAHardBit);
    EXPECT_THAT(findAll("CottonStick"), SizeIs(4));
}

TEST_F(BathSideTask, OnlyLettingGoCutsAndANailIsCutOnce) {
    openTask(Scene06mandi_PotongKuku::scene);
    tapOn("PotongGunting");
    step(0.6);
    const Vec2 nail = placeOf("/PotongKuku3.png");
    down(placeOf("PotongGunting"));
    move(placeOf("/PotongKuku8.png") + Vec2{0, 130});
    move(nail + Vec2{0, 130});
    EXPECT_THAT(sounds(), Not(Contains("sfx/potongKuku.ogg")));

    up(nail + Vec2{0, 130});
    cutAt(*this, placeOf("/PotongKuku4.png"));
    EXPECT_THAT(sounds(), ElementsAre("sfx/potongKuku.ogg")) << "the scissors are busy";
    shot("cutting");
    step(0.6);
    cutAt(*this, nail);
    EXPECT_THAT(sounds(), ElementsAre("sfx/bendabalik.ogg"));
    step(2);
    EXPECT_THAT(findAll("/PotongKuku"), SizeIs(9));
}

} // namespace
