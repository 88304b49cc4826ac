#pragma once

#include "game/core/CustomVar.h"

namespace game {

/// The twelve things on the reception's desk and floor that wiggle and make a sound when they are tapped. They are
/// there to be played with, and change nothing in the game.
class ReceptionProps {
public:
    /// Where each baby's bill lies on the desk.
    static constexpr std::array<Vec2, kMostBabies> kBillPlaces{{{440, 164}, {584, 162}, {304, 150}, {756, 151}}};

    ReceptionProps(Layer& layer, bool reactWhileHidden);

    /// Starts the reaction of the first resting prop under the point.
    void touch(Vec2 point);
    /// A bill that is not armed ignores taps.
    void armBill(CharaSlot slot, bool armed) { propReady[Bill0 + slot] = armed; }

    const std::array<Sprite*, 2> flowerPots;
    Sprite* const bin;
    const std::array<Sprite*, kMostBabies> bills;
    Sprite* const phone;
    Sprite* const calendar;
    Sprite* const till;
    Sprite* const pen;
    Sprite* const vase;

private:
    /// In the order in which a tap tries them.
    enum Prop { Bill0, Bill1, Bill2, Bill3, Pen, Vase, Bin, Pot1, Pot2, Phone, Till, Calendar, PropCount };

    // Each reaction is a sound and a motion that leaves its prop as it was.
    Action playAnimBill0();
    Action playAnimBill1();
    Action playAnimBill2();
    Action playAnimBill3();
    /// The pen.
    Action playAnimPulpen();
    /// The vase.
    Action playAnimVas();
    /// The bin.
    Action playAnimTSampah();
    Action playAnimPot();
    Action playAnimPot1() { return playAnimPot(); }
    Action playAnimPot2() { return playAnimPot(); }
    /// The phone.
    Action playAnimHP();
    /// The till.
    Action playAnimMesinKasir();
    /// The till's ring and shake.
    Action animasiMKasir();
    /// The calendar.
    Action playAnimKalender();
    /// The rustle of the calendar's pages.
    Action sCalender();

    /// The reaction of the prop at this place in `Prop` has ended, and the prop takes taps again.
    void playFinish(int prop) { propReady[prop] = true; }

    bool reactWhileHidden_;
    std::array<bool, PropCount> propReady{};
};

} // namespace game
