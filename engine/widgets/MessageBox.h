#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A title and a message on a card over the dimmed game. Its OK button or the back key takes it away.
class MessageBox final : public ColorLayer {
public:
    MessageBox(const std::string& message, const std::string& title, const std::string& font);

protected:
    void onKeyPressed(Key /*key*/) override { removeFromParent(); }
};

} // namespace engine
