#include "engine/base/Memory.h"

#include <malloc.h>

namespace engine {

void giveLargeBlocksBack() {
    constexpr int kLarge = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, kLarge);
    mallopt(M_TRIM_THRESHOLD, 4 * kLarge);
}

} // namespace engine
