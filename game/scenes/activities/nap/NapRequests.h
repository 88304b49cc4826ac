#pragma once

#include "game/scenes/activities/nap/Cradles.h"
#include "game/scenes/common/Crying.h"
#include "game/scenes/common/MilkBottle.h"

namespace game {

/// The nap's requests, one at a time: which baby wakes and asks for what, its crying and the signs on its cradle, and
/// what meets the request (the swings, the bottle or the nappy change) until the baby sleeps again. Each baby asks
/// four things, each once. The books of the whole nap outlive the screen, which is built anew after each nappy change,
/// so they are kept in the nap's statics of `CustomVar`; in the nap, only this class reads and writes them.
class NapRequests {
public:
    /// Shows the requests on `cradles`, and alone starts and stops `crying`.
    NapRequests(Cradles& cradles, Crying& crying) : cradles_(cradles), crying_(crying) {}

    // The books.

    /// Every baby of the day has all its requests to come.
    static void startOver();
    /// Makes the next request the current one: `CustomVar::hasilRandom`, of the baby `CustomVar::rChara`. A baby whose
    /// cradle is swinging does not ask to be rocked; another baby asks instead, and when there is none the answer is
    /// false.
    static bool draw(const std::function<bool(CharaSlot)>& isSwinging);
    /// Strikes the current request off, and with its fourth the baby.
    static void meet();
    static bool allMet();

    // The current request, on this screen.

    /// Draws the next request and wakes its baby: the snoring stops, the baby cries, and its cradle shows what it
    /// wants. A draw that finds nobody to ask is withdrawn.
    void wakeNext();
    /// The last draw was withdrawn: the one baby left asks to be rocked, and its cradle is swinging.
    bool withdrawn() const { return state_ == State::Withdrawn; }
    /// A baby is awake and waits for what it asked for.
    bool waiting() const { return state_ == State::Waiting; }
    /// A swing of any cradle starts. True when it is the last one that a request to be rocked needs.
    bool countSwing();
    /// When the bottle, let go where it is, reaches a baby who waits for milk, the baby stops crying, takes it and
    /// drinks, then `onEmpty` runs, and the answer is true.
    bool giveBottle(MilkBottle& bottle, std::function<void()> onEmpty);
    /// Whether the point is on the slot's balloon, and the baby there waits for a nappy change.
    bool asksForNappyAt(CharaSlot slot, Vec2 point) const;
    /// Back from a finished nappy change, the baby who had it dozes off.
    void dozeAfterNappyChange();
    /// The request is met: the baby stops crying and falls asleep, its signs go, and the request is struck off.
    void sendToSleep();

private:
    enum class State {
        /// Between two requests, and while a bottle is drunk.
        Quiet,
        Withdrawn,
        Waiting,
    };

    Cradle& askingCradle() { return cradles_[CustomVar::rChara]; }
    static CharaIndex askingBaby() { return CustomVar::randomChara[CustomVar::rChara]; }
    void stopCrying();

    Cradles& cradles_;
    Crying& crying_;
    State state_ = State::Quiet;
    /// Toward a request to be rocked. Swings count while the request drawn last is one, also once it is met, so that
    /// they count toward the next. The first request of a screen takes one swing more than the later ones.
    int swings_ = -1;
};

} // namespace game
