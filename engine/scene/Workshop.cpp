#include "engine/scene/Workshop.h"

namespace engine {
namespace {

const Workshop* lent = nullptr;

} // namespace

Workshop::Workshop(Display& display, FrameCache& frames, Typesetter& typesetter)
    : display_(display), frames_(frames), typesetter_(typesetter) {
    lent = this;
}

Workshop::~Workshop() {
    if (lent == this)
        lent = nullptr;
}

const Workshop& Workshop::current() {
    return *lent;
}

} // namespace engine
