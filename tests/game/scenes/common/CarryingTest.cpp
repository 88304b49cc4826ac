// The one way that a picture goes with the finger and back, which every screen that carries something holds. The
// screens' own tests play each holder's places and sounds; these hold the part to what the holders ask of it.

#include "game/scenes/common/Carrying.h"

#include "game/scenes/common/Screen.h"
#include "tests/support/TestGame.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using namespace game;
using namespace support;
using namespace testing;

constexpr auto kMiss = "sfx/bendabalik.ogg";
constexpr Vec2 kHome{200, 300};
constexpr auto kCarried = "BotolDot";
constexpr auto kNeighbour = "ButtonBotol1";

/// A picture to carry, and a neighbour at z-order 2 that it is drawn behind at first.
class Carried : public Test {
protected:
    Carried() {
        game.open([] { return std::make_unique<Scene>("Empty"); });
        Layer& layer = *game.engine().stage().runningScene()->add(std::make_unique<Layer>());
        addPicture(layer, "ButtonBotol1.png", kHome, 2);
        picture = addPicture(layer, "BotolDot.png", kHome, 1);
        width = game.find(kCarried)->box.width;
        game.sounds();
    }

    Vec2 where() { return game.placeOf(kCarried); }
    float scale() { return game.find(kCarried)->box.width / width; }
    bool inFront() {
        const std::vector<Sight> drawn = game.engine().stage().look();
        const auto at = [&](const char* name) {
            return std::ranges::find_if(
                drawn, [&](const Sight& sight) { return sight.picture.find(name) != std::string::npos; });
        };
        return at(kCarried) > at(kNeighbour);
    }

    TestGame game;
    Sprite* picture = nullptr;
    float width = 0;
};

TEST_F(Carried, AMissSoundsAndFliesHomeInHalfASecondBeforeItsNextStepAndWorkDoneGoesBackQuietly) {
    Carrying carrying({.place = [](Vec2 finger) { return finger + Vec2{0, -50}; }});
    carrying.take(*picture);
    EXPECT_TRUE(carrying.held());
    EXPECT_EQ(carrying.follow({600, 450}).center(), Vec2(600, 400)) << "it answers the box where it is";
    EXPECT_EQ(where(), Vec2(600, 400));
    EXPECT_TRUE(carrying.letGo());
    EXPECT_FALSE(carrying.letGo()) << "a finger lifts once";

    int arrivals = 0;
    carrying.sendBack(call([&] { ++arrivals; }));
    EXPECT_THAT(game.sounds(), ElementsAre(kMiss));
    game.step(0.45);
    EXPECT_EQ(arrivals, 0);
    EXPECT_GT(distance(where(), kHome), 10);
    game.step(0.05);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(where(), kHome);

    const Vec2 elsewhere{700, 200};
    carrying.take(*picture, elsewhere);
    carrying.follow(kHome);
    carrying.putBack(call([&] { ++arrivals; }));
    game.step(0.5);
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(where(), elsewhere) << "it goes back to the home that it was taken for";
    EXPECT_THAT(game.sounds(), IsEmpty());
}

TEST_F(Carried, ItsZOrderAndScaleChangeAtTheStagesOfItsWayThatTheValuesName) {
    // As a baby lifted out of a sling: in front and larger at once, and smaller again at home.
    Carrying lifted({.takenZ = 3, .takenScale = 2, .homeScale = 0.5F});
    lifted.take(*picture);
    EXPECT_TRUE(inFront());
    EXPECT_FLOAT_EQ(scale(), 2);
    lifted.follow({600, 400});
    lifted.sendBack(call([] {}));
    game.step(0.5);
    EXPECT_TRUE(inFront());
    EXPECT_FLOAT_EQ(scale(), 0.5F);

    // As a tray: as it is until it moves, and behind again as soon as it starts back.
    picture->setZOrder(1);
    Carrying tray({.carriedZ = 3, .carriedScale = 0.7F, .returningZ = 1, .homeScale = 1});
    tray.take(*picture);
    EXPECT_FALSE(inFront());
    EXPECT_FLOAT_EQ(scale(), 0.5F);
    tray.follow({600, 400});
    EXPECT_TRUE(inFront());
    EXPECT_FLOAT_EQ(scale(), 0.7F);
    tray.sendBack(call([] {}));
    EXPECT_FALSE(inFront());
    game.step(0.5);
    EXPECT_FLOAT_EQ(scale(), 1);

    // With none of them it keeps its own.
    Carrying plain;
    plain.take(*picture);
    plain.follow({600, 400});
    EXPECT_FALSE(inFront());
    EXPECT_FLOAT_EQ(scale(), 1);
}

class CaughtOnItsWayBack : public Carried, public WithParamInterface<bool> {};

TEST_P(CaughtOnItsWayBack, StaysInTheHandWithoutItsNextStepUnlessItKeepsOnWithWhatItDoes) {
    const bool stops = GetParam();
    Carrying carrying({.stopsWhatItDoes = stops});
    carrying.take(*picture);
    carrying.follow({800, 300});
    bool arrived = false;
    carrying.sendBack(call([&] { arrived = true; }));
    game.step(0.25);
    const Vec2 caught = where();
    carrying.take(*picture);
    game.step(0.5);
    EXPECT_EQ(arrived, !stops);
    EXPECT_EQ(where(), stops ? caught : kHome);
}

INSTANTIATE_TEST_SUITE_P(, CaughtOnItsWayBack, Bool(),
                         [](const auto& info) { return info.param ? "Stops" : "KeepsOn"; });

} // namespace
