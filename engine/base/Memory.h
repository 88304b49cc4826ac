#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace engine {

class Worker;

/// Has the allocator give large blocks straight back to the system, so that memory falls again when pictures go.
void giveLargeBlocksBack();
/// Gives the system the pages of every free block, also of those that lie among blocks in use.
void giveFreePagesBack();

/// A block of memory whose pages another thread has already touched. A software driver that makes a texture writes its
/// fresh memory once over, and on a virtual machine each of those first page faults costs microseconds, which for a
/// large texture would hold up a frame. Spending the block on that work hands its warm pages to the driver instead.
class WarmMemory {
public:
    /// Begins touching `bytes` on the worker's thread.
    WarmMemory(std::size_t bytes, Worker& worker);
    WarmMemory(const WarmMemory&) = delete;
    WarmMemory& operator=(const WarmMemory&) = delete;
    ~WarmMemory();

    /// Every page has been touched.
    bool isReady() const;
    /// Frees the block and does `work` while the allocator keeps large blocks, so that what `work` allocates is served
    /// from those pages. Once only; later the work is done on its own.
    void spendOn(const std::function<void()>& work);

private:
    struct Block;
    std::shared_ptr<Block> block_;
};

} // namespace engine
