#pragma once

#include "game/core/Prelude.h"

// The steps by which a screen closes. `playClosing` and `afterClosing` are made of these.
namespace game {

/// A screen's `scene`.
using SceneMaker = std::unique_ptr<Scene> (*)();
/// How a screen goes on to the next one: one of the four below, or a screen's own.
using Departure = void (*)(SceneMaker next);

/// What every care activity does first: takes the native ads down and saves the balance.
void closeActivity();
/// Stops the actions and timers of the layer and its children, and every effect.
void stopScreen(Layer& layer);

/// Replaces the running screen through a fade, or with 0 at once.
void leaveFor(SceneMaker next, float fadeSeconds = 0.2F);
/// The plain way: through the fade.
void leaveByFade(SceneMaker next);
void leaveAtOnce(SceneMaker next);
/// The way home from an activity: its music gives way to the main theme.
void leaveWithMainTheme(SceneMaker menu);
/// The way on to the next activity: asks for an interstitial first.
void leaveWithInterstitial(SceneMaker next);

} // namespace game
