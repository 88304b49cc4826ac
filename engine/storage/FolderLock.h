#pragma once

#include "engine/base/Descriptor.h"

#include <string>

namespace engine {

/// Keeps a data folder to one running game. Two copies that played in one folder would clear away and write over each
/// other's saves, so the second is told that the folder is taken before it reads or writes anything there. The lock is
/// the kernel's, on the folder itself, so nothing that stands in the folder can keep it from working, and it goes
/// however the process ends. Where the folder cannot be locked, as on some network file systems, a file in it,
/// `zelvorin.lock`, is locked instead.
class FolderLock {
public:
    /// Makes the folder if it is missing, and takes it if no other process holds it.
    explicit FolderLock(const std::string& folder);

    /// Another process holds the folder. Where no lock can be had at all, as on a file system without locks, this is
    /// false and the folder is not guarded.
    bool heldElsewhere() const { return heldElsewhere_; }

private:
    Descriptor descriptor_{-1};
    bool heldElsewhere_ = false;
};

} // namespace engine
