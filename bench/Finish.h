#pragma once

#include <SDL.h>

namespace bench {

/// Waits until the frame has really been drawn. Without a pixel read back, the offscreen driver would draw nothing.
inline void finishDrawing(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

} // namespace bench
