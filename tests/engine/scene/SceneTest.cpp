#include "engine/base/Handle.h"
#include "engine/scene/Particles.h"
#include "engine/scene/PhysicsSprite.h"
#include "engine/widgets/Menu.h"
#include "tests/support/TestStage.h"

#include <chipmunk/chipmunk.h>
#include <gtest/gtest.h>

namespace support {
namespace {

struct SceneGraph : testing::Test, TestStage {
    std::string drawingOrder() {
        std::string names;
        for (const Sight& sight : engine().stage().look())
            names += sight.picture;
        return names;
    }

    std::unique_ptr<Button> button(const std::string& name) {
        return std::make_unique<Button>(std::make_unique<Sprite>(plain(name + "1", 100, 100)),
                                        std::make_unique<Sprite>(plain(name + "2", 100, 100)),
                                        [this, name](MenuItem&) { pressed += name; });
    }

    std::string pressed;
};

TEST_F(SceneGraph, DrawsByZOrderAndThenByArrival) {
    Sprite* a = add(*layer, plain("a", 1, 1));
    Sprite* b = add(*layer, plain("b", 1, 1));
    add(*layer, plain("c", 1, 1));
    add(*b, plain("-", 1, 1), {}, -1);
    a->setZOrder(0);
    EXPECT_EQ(drawingOrder(), "a-bc");
    a->setZOrder(1);
    a->setZOrder(0);
    EXPECT_EQ(drawingOrder(), "-bca");
}

TEST_F(SceneGraph, BoxesFollowScaleAndClockwiseTurns) {
    Sprite* parent = add(*layer, plain("parent", 200, 100), {500, 400});
    add(*parent, plain("corner", 10, 10));
    EXPECT_EQ(placeOf("corner"), (Vec2{400, 350}));
    parent->setRotation(90);
    parent->setScale(2);
    EXPECT_NEAR(placeOf("corner").x, 400, 0.01);
    EXPECT_NEAR(placeOf("corner").y, 600, 0.01);
    EXPECT_NEAR(parent->boundingBox().width, 200, 0.01);
    EXPECT_NEAR(parent->boundingBox().height, 400, 0.01);
    parent->setScale(0);
    EXPECT_FALSE(parent->boundingBox().contains({500, 400}));

    add(*layer, plain("origin", 10, 10));
    layer->setScale(0.5F);
    EXPECT_EQ(placeOf("origin"), (Vec2{1366 / 4.0F, 768 / 4.0F})) << "a layer scales about its centre";
}

TEST_F(SceneGraph, OpacityPassesToChildrenOnlyWhenAsked) {
    Sprite* parent = add(*layer, plain("parent", 10, 10), {50, 50});
    add(*parent, plain("child", 10, 10));
    parent->setOpacity(100);
    EXPECT_EQ(find("child").value().opacity, 255);
    parent->passOpacityToChildren();
    EXPECT_EQ(find("child").value().opacity, 100);
}

TEST_F(SceneGraph, OneFingerPlaysAndACancelledTouchEndsWhereItWas) {
    down({1, 1});
    for (const auto phase : {Touch::Phase::Began, Touch::Phase::Moved, Touch::Phase::Ended})
        engine().touch({phase, {9, 9}, 2});
    move({2, 2});
    engine().touch({Touch::Phase::Cancelled, {7, 7}});
    move({3, 3});
    EXPECT_EQ(layer->heard, "down 1,1 move 2,2 up 2,2 ");
}

TEST_F(SceneGraph, AMenuGoesFirstPassesOverDeadButtonsAndFiresOnRelease) {
    Menu* menu = layer->add(std::make_unique<Menu>());
    Button* live = menu->add(button("live"));
    Button* hidden = menu->add(button("hidden"));
    Button* disabled = menu->add(button("disabled"));
    hidden->setVisible(false);
    disabled->setEnabled(false);
    down({10, 10});
    EXPECT_TRUE(sees("live2"));
    EXPECT_EQ(pressed, "");
    up({10, 10});
    drag({10, 10}, {300, 300});
    EXPECT_TRUE(sees("live1"));
    EXPECT_EQ(pressed, "live");
    EXPECT_EQ(layer->heard, "");

    down({10, 10});
    layer->setVisible(false);
    up({10, 10});
    layer->setVisible(true);
    EXPECT_EQ(pressed, "live") << "a menu that was hidden under the finger";

    live->setEnabled(false);
    tap({10, 10});
    EXPECT_EQ(layer->heard, "down 10,10 up 10,10 ");

    menu->add(std::make_unique<Toggle>(button("on"), button("off"), [&](MenuItem& item) {
        pressed = std::to_string(static_cast<Toggle&>(item).selectedIndex());
    }));
    tap({10, 10});
    EXPECT_EQ(pressed, "1");
    EXPECT_TRUE(sees("off1") && !sees("on1"));
}

TEST_F(SceneGraph, NoInputArrivesFromAskingForASceneUntilItsFadeEnds) {
    auto second = std::make_unique<Scene>("Second");
    const InputLog* next = second->add(std::make_unique<InputLog>());
    down({1, 1});
    engine().stage().replaceScene(std::move(second), 0.2F);
    up({1, 1});
    back();
    EXPECT_EQ(layer->heard, "down 1,1 ");
    step(0.15);
    back();
    down({2, 2});
    step(0.05);
    up({2, 2});
    tap({3, 3});
    EXPECT_EQ(next->heard, "down 3,3 up 3,3 ");

    engine().stage().popScene();
    EXPECT_TRUE(engine().isQuitting());
}

TEST_F(SceneGraph, WhatIsRemovedStopsAndLastsUntilTheNextFrameWhereverItLeaves) {
    // From the running scene, from a node that has been removed already, and from a scene that no stage has yet.
    Node* gone = layer->add(std::make_unique<Node>());
    Node* inside = gone->add(std::make_unique<Node>());
    auto waiting = std::make_unique<Scene>("Waiting");
    Node* early = waiting->add(std::make_unique<Node>());
    const std::vector<Watch<Node>> removed{gone, inside, early};
    int ticks = 0;
    for (const Watch<Node>& node : removed) {
        node->startTimer(0.01F, [&ticks] { ++ticks; });
        node->removeFromParent();
    }
    EXPECT_TRUE(std::ranges::all_of(removed, [](const Watch<Node>& node) { return bool(node); }));

    engine().stage().replaceScene(std::move(waiting));
    EXPECT_TRUE(removed[2]) << "taken over by the stage";
    step(0.1);
    EXPECT_TRUE(std::ranges::none_of(removed, [](const Watch<Node>& node) { return bool(node); }));
    EXPECT_EQ(ticks, 0);
}

TEST_F(SceneGraph, AMessageBoxKeepsAllInputUntilItIsDismissed) {
    engine().showMessageBox("message", "title");
    engine().showMessageBox("second", "title");
    tap({5, 5});
    back();
    EXPECT_TRUE(sees("message") && !sees("second"));
    tapOn("OK");
    EXPECT_FALSE(sees("message"));
    back();
    EXPECT_EQ(layer->heard, "back ");
}

TEST_F(SceneGraph, ATouchThatOpensAMessageBoxStillEnds) {
    struct Link final : Node {
        bool onTouchBegan(Vec2 /*point*/) override {
            Engine::get().showMessageBox("message", "title");
            return held = true;
        }
        void onTouchEnded(Vec2 /*point*/) override { held = false; }
        bool held = false;
    };
    Link* link = layer->add(std::make_unique<Link>());
    link->listenToTouches();
    tap({5, 5});
    EXPECT_TRUE(sees("message"));
    EXPECT_FALSE(link->held);
}

TEST_F(SceneGraph, AnExplosionLivesOnItsVarianceAndThenRemovesItself) {
    ParticleSettings settings = ParticleSettings::explosion();
    settings.life.value = 0.002F;
    const Watch<Particles> burst(layer->add(std::make_unique<Particles>(settings)));
    step(1);
    EXPECT_TRUE(burst);
    step(1.2);
    EXPECT_FALSE(burst);
}

TEST_F(SceneGraph, APhysicsSpriteIsWhereItsBodyIs) {
    const Handle<cpBody, cpBodyFree> body(cpBodyNew(1, 1));
    PhysicsSprite sprite(plain("toy", 10, 10));
    sprite.setBody(body.get());
    sprite.setPosition({30, 40});
    cpBodySetVelocity(body.get(), cpv(5, 0));
    cpBodySetAngularVelocity(body.get(), CP_PI / 2);
    cpBodyUpdatePosition(body.get(), 1);
    EXPECT_EQ(sprite.position(), (Vec2{35, 40}));
    EXPECT_FLOAT_EQ(sprite.rotation(), -90);
}

} // namespace
} // namespace support
