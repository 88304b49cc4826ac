#pragma once

#include "game/core/CustomVar.h"

namespace game {

/// The baby in the tub, with the foam and the wet spots that lie on it. It paddles all the time, and hops when it
/// laughs. The tub and the baby are added when it is made; the foam and the wet spots, which lie over the tools,
/// later.
class BathBaby {
public:
    /// The first foams are soap on the body. The last two are shampoo on the head.
    static constexpr int kSoapFoams = 17;
    static constexpr int kFoams = 19;
    static constexpr int kWetSpots = 7;
    /// The soap and the towel are heard once they reach it.
    static constexpr Rect rubArea{512, 290, 450, 450};

    /// The baby in its swimsuit. One that does not exist has no frame and no animation.
    static FrameRef getSpriteFrameCharaMandi(CharaIndex baby);
    static std::optional<Action> getAnimasiCharaMandi(CharaIndex baby);

    /// The tub is the one in use from the shop.
    explicit BathBaby(Layer& layer);

    /// Lays out the wet spots and the foam ("busa") for this baby, all unseen unless it is `wet` ("basah").
    void posisiBusaBasah(bool wet);

    /// The laugh with its two hops. Does nothing while the last one goes on.
    void animChara();
    /// Starts the swelling and sinking of all the soap foam anew.
    void makeFoamBreathe();
    /// Ends that for one foam.
    void stillFoam(int index);
    /// Opens all the foam again, once it is soaped, for the water.
    void reopenFoam();
    bool isAt(Vec2 point) const;

    std::array<Sprite*, kFoams> foam{};
    std::array<float, kFoams> foamBaseScale{};
    std::array<Sprite*, kWetSpots> wetSpot{};

private:
    /// The laugh is over.
    void bCharaFinish() { charaIdle = true; }

    Layer& layer_;
    Sprite* baby = nullptr;
    const CharaIndex chara_ = CustomVar::randomChara.at(CustomVar::idxCharaMandi);
    bool charaIdle = true;
};

} // namespace game
