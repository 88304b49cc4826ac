#pragma once

#include "game/scenes/activities/bath/SideTaskFrame.h"
#include "game/scenes/activities/bath/Spots.h"
#include "game/scenes/common/LoopingSound.h"
#include "game/scenes/common/Screen.h"

namespace game {

/// Ear cleaning, a side task of the bath. The player picks one of five cotton sticks and works either tip over the
/// dirt: soft bits are wiped away in three strokes, and hard ones fly out at the first touch.
class Scene06Mandi_Korek final : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return makeScene<Scene06Mandi_Korek>("Scene06Mandi_Korek"); }
    Scene06Mandi_Korek();

private:
    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    void onKeyPressed(Key /*key*/) override { frame.onBackKey(); }

    Sprite& stick() const { return *sticks[selectedStick]; }
    void pickStickAt(Vec2 point);
    /// Gives the stick in use its plain picture back.
    void gantiGambar();
    bool meetsATip(const Rect& box) const;
    /// A tip has touched the dirt at `index`.
    void cekKena(int index);
    void wipe(Spot& dirt);
    void flick(Spot& dirt);
    /// The ear is clean.
    void Selesai();

    SideTaskFrame frame{*this};
    std::vector<Sprite*> sticks;
    int selectedStick = -1;
    /// No stick is in use, so any may be picked.
    bool needPick = true;
    /// In the order of the table of dirt, which says what kind each is.
    std::vector<Spot> earDirt;
    /// Once a stick has touched dirt, it stays in use and stays where it is let go.
    bool toolUsed = false;
    LoopingSound rubSoundId{"sfx/korek_telinga"};
};

} // namespace game
