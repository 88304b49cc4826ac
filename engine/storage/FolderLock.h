#pragma once

#include <string>

namespace engine {

/// Keeps a data folder to one running game. Two copies that played in one folder would clear away and write over each
/// other's saves, so the second is told that the folder is taken before it reads or writes anything there. The lock is
/// the kernel's, on a file in the folder, so it goes however the process ends.
class FolderLock {
public:
    /// Makes the folder if it is missing, and takes it if no other process holds it.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Another process holds the folder. Where no lock can be had at all, in a folder that cannot be written or on a
    /// file system without locks, this is false and the folder is not guarded.
    bool heldElsewhere() const { return heldElsewhere_; }

private:
    int descriptor_ = -1;
    bool heldElsewhere_ = false;
};

} // namespace engine
