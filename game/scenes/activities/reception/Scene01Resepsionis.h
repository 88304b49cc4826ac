#pragma once

#include "game/scenes/common/Carrying.h"
#include "game/scenes/common/CoinCollection.h"
#include "game/scenes/common/Exits.h"
#include "game/scenes/common/MotherQueue.h"
#include "game/scenes/common/ResultDialog.h"

namespace game {

/// The reception, where the day begins. Mothers bring their babies to the desk, and the player carries each baby to a
/// free chair. It also draws the day's line-up, which every later activity goes by.
class Scene01Resepsionis final : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return makeScene<Scene01Resepsionis>("Scene01Resepsionis"); }
    Scene01Resepsionis();

private:
    enum class Exit { Home, PlayRoom };
    /// Where each exit leads. A switch with no default, so that an exit without a way does not build.
    static std::optional<Way> wayOut(Exit exit);

    void playOpening();
    void afterOpening();
    /// Draws the line-up.
    void GenerateRandom();

    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    void onKeyPressed(Key key) override;

    Sprite& frontBaby() const { return *seatBabies[queue.frontSlot()]; }
    void pickUp();
    std::optional<int> freeChairUnder(const Node& baby) const;
    void seatOn(int chair);
    void returnToMother();
    void unfreeze() { frozen = false; }
    void onCoinArrived(bool last);

    void ButtonHomeCallback() { exits.leave(Exit::Home); }
    void ButtonPlayCallback() { exits.leave(Exit::PlayRoom); }

    bool frozen = false;
    Exits<Exit> exits;
    /// The baby in the hand, grown from the size it has in the sling.
    Carrying carrying;
    int seatedCount = 0;
    /// The baby that is carried and then sits, by slot. Until it is picked up, its twin in the sling is the one seen.
    std::array<Sprite*, kMostBabies> seatBabies{};

    ReceptionRoom room;
    MotherQueue queue;
    TopBar topBar{*this, [this] { ButtonHomeCallback(); }};
    ResultDialog result{*this, *topBar.buttonMenu, ActivityDialog::PlayTime, [this] { ButtonPlayCallback(); }};
    CoinCollection pay;
};

} // namespace game
