#pragma once

#include "game/core/Prelude.h"

// What the rooms put on their native-ad placements. Positions are in the placement's own coordinates.
namespace game {

/// The width that the placements were laid out for. Most show the icon at a share of it.
inline constexpr float kAdIconWidth = 104;

/// The advertiser's icon, scaled to a width.
Sprite* addAdIcon(Node& placement, Vec2 position, float width);
/// Shown only with the built-in ad.
void addInstallButton(Node& placement, Vec2 position, float scale);
/// A text that hangs from the middle of its top edge.
Label* addHangingText(Node& placement, std::string text, const TextStyle& style, Color color, Vec2 position);
/// The toy truck of lunch and the nap, with the title on its box, that far above the truck's middle.
Sprite* addTruckAd(Layer& layer, Vec2 position, std::string title, float titleHeight);

/// Opens the ad for each placement that is shown and holds the point. A screen calls it before it looks at `frozen`.
void openAdAt(Vec2 point, std::initializer_list<Node*> placements);

} // namespace game
