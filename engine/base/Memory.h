#pragma once

namespace engine {

/// Has the allocator give blocks of a quarter megabyte and more straight back to the system when they are freed, and
/// trim its heap once a megabyte at its end is free. These are fixed, where glibc's allocator would raise them to the
/// largest block freed so far: after the first large texture had gone, textures would come and go inside its heap and
/// leave holes there that it keeps.
void giveLargeBlocksBack();

} // namespace engine
