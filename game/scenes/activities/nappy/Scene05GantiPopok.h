#pragma once

#include "game/scenes/activities/nappy/BabyOnMat.h"
#include "game/scenes/activities/nappy/Nappy.h"
#include "game/scenes/activities/nappy/NappyHint.h"
#include "game/scenes/activities/nappy/Supplies.h"
#include "game/scenes/common/Crying.h"
#include "game/scenes/common/Exits.h"
#include "game/scenes/common/TopBar.h"

#include <variant>

namespace game {

/// The nappy change, a side screen of the nap. The baby who asked for it lies on the mat, and eight drags in a fixed
/// order take the dirty nappy off and put a clean one on. It pays no coins. This class is the script, and a table of
/// the eight drags says what the finger takes in each step and where; the parts do the moving.
class Scene05GantiPopok final : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return makeScene<Scene05GantiPopok>("Scene05GantiPopok"); }
    Scene05GantiPopok();

private:
    enum class Exit { Home, Nap };
    /// Where each exit leads. A switch with no default, so that an exit without a way does not build.
    static std::optional<Way> wayOut(Exit exit);

    enum class Step { OpenTabs = 1, FoldDown, TakeMess, Bin, Powder, CleanNappy, FoldUp, CloseTabs };
    using Side = Nappy::Side;

    /// Where the piece of a step must go.
    enum class Target {
        /// The finger pulls a piece of the nappy past a line, and it flips over there.
        Pull,
        /// It follows the finger, and is let go over the bin.
        Bin,
        /// It follows the finger until it meets a powder patch.
        PowderPatch,
    };

    /// One step's drag: what the finger takes, where it must take it, and what its arrival does.
    struct Drag {
        /// One piece, or a pair of tabs. Its type says whose it is: the part that owns it takes it, moves it and sends
        /// it back.
        std::variant<Nappy::Piece, Supplies::Piece> piece;
        Target target;
        /// How far past its middle a piece is pulled, along x or along y.
        Vec2 pull{};
        /// The arrival ends the drag.
        void (Scene05GantiPopok::*arrive)();
    };
    /// One a step, in order.
    static const std::array<Drag, 8> drags;

    static CharaIndex baby() { return CustomVar::randomChara[CustomVar::rChara]; }

    void playOpening();
    void afterOpening();
    void unfreeze() { frozen = false; }
    /// Refuses touches for a while, and then enters the next step.
    void pauseBefore(void (Scene05GantiPopok::*next)(), float seconds);

    // Entering each step, and what the arrival of its piece does.
    void STATE1();
    void pullTabOpen();
    void STATE2();
    void foldFrontDown();
    void STATE3();
    void rollUpNappy();
    void STATE4();
    void dropNappyInBin();
    void STATE5();
    void powderBaby();
    void STATE6();
    void layCleanNappy();
    void STATE7();
    void foldFrontUp();
    void STATE8();
    void pushTabClosed();
    /// The change is done: the baby laughs, and the nap goes on.
    void Selesai();

    const Drag& currentDrag() const { return drags[static_cast<int>(state) - 1]; }
    /// The part that owns a piece.
    Nappy& ownerOf(Nappy::Piece /*piece*/) { return nappy; }
    Supplies& ownerOf(Supplies::Piece /*piece*/) { return supplies; }
    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    /// Has the part that owns the step's piece take hold of it, if the point is on it.
    bool grab(Vec2 point);
    /// The carried piece follows the finger. Answers the box that it fills there.
    Rect carry(Vec2 point);
    void arrive();
    /// The carried piece was let go short of its place.
    void sendBack();

    void ButtonHomeCallback() { exits.leave(Exit::Home); }
    void onKeyPressed(Key key) override;

    bool frozen = false;
    /// The finger holds the piece of this step.
    bool dragging = false;
    bool finished = false;
    Exits<Exit> exits;
    Step state = Step::OpenTabs;
    int tabsDone = 0;

    // In the order in which they add their pictures. Among pictures of the same depth that is the drawing order, so the
    // counter stands behind the baby; the hint and the buttons stand in front by their depth.
    Sprite* background;
    NappyHint hint{*this};
    Crying crying{*this};
    /// Where the banner brings the counter down over the powder, the powder, which a child takes, stays in front.
    TopBar topBar{*this, [this] { ButtonHomeCallback(); }, {.menu = 20, .counter = 1}};
    BabyOnMat babyOnMat{*this};
    Nappy nappy{*this};
    Supplies supplies{*this};
};

} // namespace game
