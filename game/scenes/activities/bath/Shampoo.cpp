#include "game/scenes/activities/bath/Shampoo.h"

#include "game/scenes/activities/bath/Spots.h"
#include "game/scenes/common/Screen.h"

namespace game {
namespace {

/// Resting and squeezed.
constexpr std::array shampooFrame{"Scene06Mandi/MandiShampooSprite_01.png", "Scene06Mandi/MandiShampooSprite_02.png"};

constexpr int kLeftHeadFoam = 17;
constexpr int kRightHeadFoam = 18;

} // namespace

Shampoo::Shampoo(Layer& layer, BathBaby& bather)
    : bather_(bather), shampooBottle(addPicture(layer, shampooFrame[0], leftAnchored({62, 145})), {}, shampooFrame[0]) {
}

bool Shampoo::carry(Vec2 point) const {
    shampooBottle.hold(point);
    return firstOpenSpot(std::span(bather_.foam).subspan(BathBaby::kSoapFoams), shampooBottle.box()) >= 0;
}

void Shampoo::pour(std::function<void()> then) {
    Sprite& bottle = shampooBottle.picture();
    const Action squirt = sequence(call([this] { animShampo(); }), call([] { sShamppoo(); }), delay(1.3F),
                                   call([this] { shampooBottle.balikFrame(); }));
    bottle.setPosition(bather_.foam[kLeftHeadFoam]->position() + Vec2{-120, 50});
    bottle.run(sequence(rotateTo(0.5F, 55), squirt,
                        moveTo(0.2F, bather_.foam[kRightHeadFoam]->position() + Vec2{-100, 50}), squirt,
                        rotateTo(0.5F, 0), call(std::move(then))));

    const auto lather = [this](int index, float wait) {
        Sprite& foam = *bather_.foam[index];
        foam.setOpacity(kSpotFull);
        foam.setScale(0);
        foam.run(sequence(delay(wait), scaleTo(1.5F, bather_.foamBaseScale[index])));
    };
    lather(kLeftHeadFoam, 0.5F);
    lather(kRightHeadFoam, 1.8F);
}

void Shampoo::animShampo() const {
    KirwaRes::initSprite(shampooBottle.picture(), shampooFrame[1]);
}

void Shampoo::sShamppoo() {
    KirwaAudio::playEffect("sfx/shamppo");
}

} // namespace game
