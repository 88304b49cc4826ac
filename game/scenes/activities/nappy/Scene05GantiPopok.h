#pragma once

#include "game/scenes/activities/nappy/NappyHint.h"
#include "game/scenes/common/Crying.h"
#include "game/scenes/common/Exits.h"
#include "game/scenes/common/TopBar.h"

namespace game {

/// The nappy change, a side screen of the nap. The baby who asked for it lies on the mat, and eight drags in a fixed
/// order take the dirty nappy off and put a clean one on. It pays no coins.
///
/// Scene05GantiPopok.cpp has the set-up and the ways out, NappySteps.cpp the steps and touches, and NappyEffects.cpp
/// what each drag does.
class Scene05GantiPopok final : public Layer {
public:
    static std::unique_ptr<Scene> scene();
    Scene05GantiPopok();

private:
    enum class Exit { Home, Nap };
    enum class Step { OpenTabs = 1, FoldDown, TakeMess, Bin, Powder, CleanNappy, FoldUp, CloseTabs };
    enum class Side { Left, Right };

    static CharaIndex baby() { return CustomVar::randomChara[CustomVar::rChara]; }

    void addNappy();
    void addBaby();
    void addSupplies();
    /// Puts the tabs and the front of the open nappy in their places.
    void layOutOpenNappy(bool shown);
    void showFace(FrameRef still, const Action& animation);

    void playOpening();
    void afterOpening();
    void unfreeze() { frozen = false; }
    /// The change is done: the baby laughs, and the nap goes on.
    void Selesai();
    void ButtonHomeCallback() { exits.leave(Exit::Home); }
    void onKeyPressed(Key key) override;

    // Entering the steps.
    void STATE1();
    void STATE2();
    void STATE3();
    void STATE4();
    void STATE5();
    void STATE6();
    void STATE7();
    void STATE8();

    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    /// Takes hold of the step's object, if the point is on it.
    bool grab(Vec2 point);
    bool grabTab(Vec2 point, const Sprite& left, const Sprite& right);
    /// The thing that follows the finger in this step, if there is one.
    Sprite* carried() const;
    bool meetsPowderPatch(const Sprite& thing) const;
    void sendBack(Sprite& thing);

    // What each drag does.
    void pullTabOpen(Vec2 point);
    void foldFrontDown();
    void rollUpNappy();
    void dropNappyInBin();
    void powderBaby();
    void layCleanNappy();
    void foldFrontUp();
    void pushTabClosed(Vec2 point);
    /// Shows a tab or the front the other way round, which ends the drag.
    void fold(Sprite& from, Sprite& to);

    /// The powder that falls from the bottle.
    void partikel();
    /// The sound of the nappy landing in the bin.
    static void situnya_masuk_sampah();
    /// Closes the bin.
    void TempatSampahGantiFrame() { bin->setFrame(binClosed); }

    bool frozen = false;
    /// The finger holds the object of this step.
    bool dragging = false;
    /// What was carried has arrived, so lifting the finger sends nothing back.
    bool itemPlaced = false;
    bool finished = false;
    Exits<Exit> exits;
    Step state = Step::OpenTabs;
    Side selectedTab = Side::Left;
    int tabsDone = 0;
    /// Where the carried thing was picked up.
    Vec2 grabStart;

    const FrameRef binClosed;
    const FrameRef binOpen;
    Sprite* background;
    Sprite* openLeftTab = nullptr;
    Sprite* openRightTab = nullptr;
    Sprite* openFront = nullptr;
    Sprite* closedLeftTab = nullptr;
    Sprite* closedRightTab = nullptr;
    Sprite* closedFront = nullptr;
    std::array<Sprite*, 3> powderPatch{};
    Sprite* babyHead = nullptr;
    Sprite* mess = nullptr;
    Sprite* dirtyNappy = nullptr;
    Sprite* bin = nullptr;
    Sprite* cleanNappy = nullptr;
    Sprite* powder = nullptr;

    NappyHint hint{*this};
    Crying crying{*this};
    /// Where the banner brings the counter down over the powder, the powder, which a child takes, stays in front.
    TopBar topBar{*this, [this] { ButtonHomeCallback(); }, {.menu = 20, .counter = 1}};
};

} // namespace game
