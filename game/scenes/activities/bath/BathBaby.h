#pragma once

#include "game/core/CustomVar.h"
#include "game/scenes/activities/bath/Spots.h"

#include <span>

namespace game {

/// The baby in the tub, with the foam and the wet spots that lie on it. It paddles all the time, and hops when it
/// laughs. It alone writes its foam and spots: the tools ask it to soap, to rinse, to dry and to lather the head. The
/// tub and the baby are added when it is made; the foam and the wet spots, which lie over the tools, later.
class BathBaby {
public:
    /// The first foams are soap on the body. The last two are shampoo on the head.
    static constexpr int kSoapFoams = 17;
    static constexpr int kFoams = 19;
    static constexpr int kWetSpots = 7;
    /// The soap and the towel are heard once they reach it.
    static constexpr Rect rubArea{512, 290, 450, 450};

    /// What one stroke of a tool did to the foam or to the wet spots.
    enum class Stroke {
        /// It met none with work left.
        Missed,
        /// It worked on one that has more to go.
        Worked,
        /// It finished one.
        Finished,
        /// It finished the last one.
        FinishedAll,
    };
    /// The two foams of shampoo, one on each side of the head.
    enum class Side { Left, Right };

    /// The baby in its swimsuit. One that does not exist has no frame and no animation.
    static FrameRef getSpriteFrameCharaMandi(CharaIndex baby);
    static std::optional<Action> getAnimasiCharaMandi(CharaIndex baby);

    /// The tub is the one in use from the shop.
    explicit BathBaby(Layer& layer);

    /// Lays out the wet spots and the foam ("busa") for this baby, all unseen unless it is `wet` ("basah").
    void posisiBusaBasah(bool wet);

    /// The laugh with its two hops. Does nothing while the last one goes on.
    void animChara();
    bool isAt(Vec2 point) const;

    /// A stroke of soap over `area` lathers the first foam of the body that it meets, a third of the way, and sets the
    /// body's foam swelling and sinking.
    Stroke soap(const Rect& area);
    /// The shampoo over `area` would reach a foam of the head that is still to come.
    bool reachesHead(const Rect& area) const;
    /// Where the foam of that side of the head sits.
    Vec2 headPlace(Side side) const;
    /// Lets the foam of that side of the head grow, from nothing, after `wait` seconds.
    void latherHead(Side side, float wait);
    /// Opens all the foam again, once it is soaped, for the water.
    void reopenFoam();
    /// Water over `spray` thins the first foam that it falls on, and wets the skin there a little.
    Stroke rinse(const Rect& spray);
    /// Where the foam that the water last fell on is now, for the bubbles that rise from it.
    Vec2 rinsingPlace() const;
    /// A stroke of the towel over `area` dries the first wet spot that it meets a little.
    Stroke dry(const Rect& area);

private:
    /// The laugh is over.
    void bCharaFinish() { charaIdle = true; }
    /// Starts the swelling and sinking of all the soap foam anew.
    void makeFoamBreathe();
    /// Ends that for one foam.
    void stillFoam(int index);
    /// A stroke of `change` on the spot at `index`, which is open.
    static Stroke strokeOf(std::span<Spot> spots, int index, int change);
    std::span<Spot> bodyFoam() { return std::span(foam).first(kSoapFoams); }
    std::span<const Spot> headFoam() const { return std::span(foam).subspan(kSoapFoams); }
    static int headFoamIndex(Side side) { return kSoapFoams + static_cast<int>(side); }

    Layer& layer_;
    Sprite* baby = nullptr;
    const CharaIndex chara_ = CustomVar::randomChara.at(CustomVar::idxCharaMandi);
    bool charaIdle = true;
    std::array<Spot, kFoams> foam{};
    std::array<float, kFoams> foamBaseScale{};
    std::array<Spot, kWetSpots> wetSpot{};
    /// The foam that the water last fell on.
    int rinsedFoam = -1;
};

} // namespace game
