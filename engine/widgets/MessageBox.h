#pragma once

#include "engine/scene/Layer.h"

#include <functional>

namespace engine {

/// A card over the dimmed game that its button or the back key takes away. Whoever showed it may ask to be told when
/// it goes, to carry on from there.
class MessageCard : public ColorLayer {
public:
    using Dismissed = std::function<void()>;

    MessageCard(Color dim, Dismissed dismissed) : ColorLayer(dim), dismissed_(std::move(dismissed)) {}

    /// Takes the card away, and then tells whoever showed it.
    void dismiss();

protected:
    void onKeyPressed(Key /*key*/) override { dismiss(); }

private:
    Dismissed dismissed_;
};

/// The engine's own plain card: a title and a message, and an OK button.
class MessageBox final : public MessageCard {
public:
    MessageBox(const std::string& message, const std::string& title, const std::string& font, Dismissed dismissed);
};

} // namespace engine
