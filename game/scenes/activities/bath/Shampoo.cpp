#include "game/scenes/activities/bath/Shampoo.h"

#include "game/scenes/common/Screen.h"

namespace game {
namespace {

/// Resting and squeezed.
constexpr std::array shampooFrame{"Scene06Mandi/MandiShampooSprite_01.png", "Scene06Mandi/MandiShampooSprite_02.png"};

} // namespace

Shampoo::Shampoo(Layer& layer, BathBaby& bather)
    : bather_(bather), shampooBottle(addPicture(layer, shampooFrame[0], leftAnchored({62, 145})), {}, shampooFrame[0]) {
}

bool Shampoo::move(Vec2 point) {
    shampooBottle.follow(point);
    return bather_.reachesHead(shampooBottle.box());
}

void Shampoo::finish(std::function<void()> then) {
    pour([this, then = std::move(then)] { shampooBottle.putBack(then); });
}

void Shampoo::pour(std::function<void()> then) {
    using enum BathBaby::Side;
    Sprite& bottle = shampooBottle.sprite();
    const Action squirt = sequence(call([this] { animShampo(); }), call([] { sShamppoo(); }), delay(1.3F),
                                   call([this] { shampooBottle.balikFrame(); }));
    bottle.setPosition(bather_.headPlace(Left) + Vec2{-120, 50});
    bottle.run(sequence(rotateTo(0.5F, 55), squirt, moveTo(0.2F, bather_.headPlace(Right) + Vec2{-100, 50}), squirt,
                        rotateTo(0.5F, 0), call(std::move(then))));
    bather_.latherHead(Left, 0.5F);
    bather_.latherHead(Right, 1.8F);
}

void Shampoo::animShampo() const {
    KirwaRes::initSprite(shampooBottle.sprite(), shampooFrame[1]);
}

void Shampoo::sShamppoo() {
    KirwaAudio::playEffect("sfx/shamppo");
}

} // namespace game
