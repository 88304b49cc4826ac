#pragma once

#include "game/scenes/activities/bath/SideTaskFrame.h"
#include "game/scenes/activities/bath/Spots.h"
#include "game/scenes/common/LoopingSound.h"
#include "game/scenes/common/Screen.h"

namespace game {

/// Tooth brushing, a side task of the bath. Three strokes of the bristles clean each of six dirty spots.
class Scene06Mandi_GosokGigi final : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return makeScene<Scene06Mandi_GosokGigi>("Scene06Mandi_GosokGigi"); }
    Scene06Mandi_GosokGigi();

private:
    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    void onKeyPressed(Key /*key*/) override { frame.onBackKey(); }

    Rect bristleArea() const;
    /// The bristles have touched the dirt.
    void cekKena(Spot& dirt);

    SideTaskFrame frame{*this};
    Sprite* brush = nullptr;
    std::vector<Spot> dirtSpot;
    /// Once the brush has touched dirt, it stays where it is let go.
    bool toolUsed = false;
    LoopingSound rubSoundId{"sfx/gosokSikat"};
};

} // namespace game
