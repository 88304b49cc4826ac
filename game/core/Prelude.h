#pragma once

// The engine's everyday words, so that a screen can say what happens without saying whose words they are.

#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Menu.h"

namespace game {

using namespace engine;

inline constexpr auto kFont = "fonts/Dimbo.ttf";

/// Stored as a number, which a hand-edited save can put outside these two.
enum class LanguageId { Indonesian, English };

} // namespace game
