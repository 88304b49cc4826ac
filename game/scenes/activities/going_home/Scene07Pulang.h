#pragma once

#include "game/scenes/activities/going_home/Celebration.h"
#include "game/scenes/activities/going_home/GiftPanel.h"
#include "game/scenes/common/Carrying.h"
#include "game/scenes/common/CoinCollection.h"
#include "game/scenes/common/Exits.h"
#include "game/scenes/common/MotherQueue.h"

namespace game {

/// Going home, where the day ends. The mothers come back to the reception in a new order, and the player hands each
/// her own baby. Coins pop up on the bills, now and then there is a gift, and the day is cheered.
class Scene07Pulang final : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return makeScene<Scene07Pulang>("Scene07Pulang"); }
    Scene07Pulang();

private:
    enum class Exit { Home, NewDay };
    /// Where each exit leads. A switch with no default, so that an exit without a way does not build.
    static std::optional<Way> wayOut(Exit exit);

    void playOpening();
    void afterOpening();
    /// Seats the day's babies and draws the order of their mothers.
    void GenerateRandom();

    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    void onKeyPressed(Key key) override;

    void pickUpAt(Vec2 point);
    void handOver();
    void returnToChair();
    /// Puts a baby that has come back behind its tray again.
    void balikinZOrderChara();
    void unfreeze() { frozen = false; }

    /// Every baby has gone: pops the coins.
    void Selesai();
    void collectCoinAt(Vec2 point);
    void onCoinArrived(bool last);
    void result();

    void ButtonHomeCallback() { leave(Exit::Home); }
    void ButtonRestartCallback() { leave(Exit::NewDay); }
    /// Refused while a gift waits.
    void leave(Exit exit) {
        if (!gift.giftWaiting)
            exits.leave(exit);
    }

    bool frozen = false;
    Exits<Exit> exits;
    bool resultShown = false;
    /// The baby in the hand, lifted over the mothers.
    Carrying carrying;
    CharaSlot draggedSlot = -1;
    /// The number of babies handed over.
    int doneCount = 0;
    /// By slot.
    std::vector<Sprite*> seatBabies;

    ReceptionRoom room;
    MotherQueue queue;
    TopBar topBar{*this, [this] { ButtonHomeCallback(); }};
    Celebration celebration{*this, topBar, [this] { ButtonRestartCallback(); }};
    GiftPanel gift{*this, [this] { result(); }};
    CoinCollection pay;
};

} // namespace game
