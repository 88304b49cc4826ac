#pragma once

#include "engine/base/Handle.h"

#include <SDL.h>

namespace engine {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

} // namespace engine
