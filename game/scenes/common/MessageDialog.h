#pragma once

#include "engine/widgets/MessageBox.h"
#include "game/core/Prelude.h"

namespace game {

/// The game's own look for a message to the parent, such as a link that the build leaves unset or a page that did not
/// come: a title and a message on a card over the dimmed game, and a button with a tick that takes it away, as the back
/// key does. The engine shows it wherever it would show its plain message box.
class MessageDialog final : public MessageCard {
public:
    MessageDialog(const std::string& message, const std::string& title, Dismissed dismissed);

    /// Nothing while the game's pictures are not loaded yet, so that the engine shows its own box instead.
    static std::unique_ptr<Node> make(const std::string& message, const std::string& title, Dismissed dismissed);

protected:
    /// The back key presses the tick, and sounds as it does.
    void onKeyPressed(Key /*key*/) override { takeAway(); }

private:
    void takeAway();
};

} // namespace game
