#include "engine/base/Memory.h"

// A header of the C library comes first: it is what defines __GLIBC__, and without it the test below would always
// take the branch that does nothing.
#include <climits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

#if defined(__GLIBC__)

void giveLargeBlocksBack() {
    constexpr int kLarge = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, kLarge);
    mallopt(M_TRIM_THRESHOLD, 4 * kLarge);
}

void giveFreedMemoryBack() {
    malloc_trim(0);
}

#else

// Other C libraries, such as musl and Android's, have allocators of their own, which keep no such thresholds.
void giveLargeBlocksBack() {}

void giveFreedMemoryBack() {}

#endif

} // namespace engine
