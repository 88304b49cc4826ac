#pragma once

namespace engine {

/// Has the allocator give blocks of a quarter megabyte and more straight back to the system when they are freed, and
/// trim its heap once a megabyte at its end is free. These are fixed, where glibc's allocator would raise them to the
/// largest block freed so far: after the first large texture had gone, textures would come and go inside its heap and
/// leave holes there that it keeps.
void giveLargeBlocksBack();

/// Gives back to the system the pages that lie wholly free inside the allocator's heaps, one for each thread that has
/// allocated. The allocator itself only trims a heap's end, so what a screen freed in its middle would stay with the
/// program. It takes a millisecond or two, so call it when a frame can spare that.
void giveFreedMemoryBack();

} // namespace engine
