#pragma once

#include "game/scenes/activities/bath/SideTaskFrame.h"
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
    /// A tip has touched `touchedItem`.
    void cekKena();
    void wipe(Sprite& dirt);
    void flick(Sprite& dirt);
    /// The ear is clean.
    void Selesai();

    SideTaskFrame frame{*this};
    std::vector<Sprite*> sticks;
    int selectedStick = -1;
    /// No stick is in use, so any may be picked.
    bool needPick = true;
    std::vector<Sprite*> earDirt;
    /// Once a stick has touched dirt, it stays in use and stays where it is let go.
    bool toolUsed = false;
    int touchedItem = -1;
    LoopingSound rubSoundId{"sfx/korek_telinga"};
};

} // namespace game
