#include "engine/base/Memory.h"

#include "engine/base/Worker.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace engine {
namespace {

constexpr int kLarge = 256 << 10;
/// The allocator serves no larger block from its heap.
constexpr std::size_t kLargestKept = 32 << 20;

/// Changes what the whole process's allocator does, so that one thread at a time.
std::mutex settingsMutex;

void keepLargeBlocks(std::size_t bytes) {
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargestKept));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * bytes));
}

std::size_t pageSize() {
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void setGivingBack() {
    mallopt(M_MMAP_THRESHOLD, kLarge);
    mallopt(M_TRIM_THRESHOLD, 4 * kLarge);
}

} // namespace

void giveLargeBlocksBack() {
    const std::scoped_lock lock(settingsMutex);
    setGivingBack();
}

void giveFreePagesBack() {
    malloc_trim(0);
}

struct WarmMemory::Block {
    std::byte* data = nullptr;
    std::size_t size = 0;
    std::atomic<bool> ready = false;

    /// A block that was never spent gives its pages back at once, also where the allocator would keep it among others.
    /// The first page stays, for the allocator's own bookkeeping.
    ~Block() {
        if (data == nullptr)
            return;
        const std::size_t page = pageSize();
        std::byte* const second = data + (page - reinterpret_cast<std::uintptr_t>(data) % page);
        if (const auto kept = static_cast<std::size_t>(second - data); size > kept)
            madvise(second, (size - kept) / page * page, MADV_DONTNEED);
        std::free(data);
    }
};

WarmMemory::WarmMemory(std::size_t bytes, Worker& worker) : block_(std::make_shared<Block>()) {
    // A slack, so that what the driver asks with its own margins still fits.
    constexpr std::size_t kSlack = 1 << 20;
    if (bytes == 0 || bytes + kSlack >= kLargestKept) {
        block_->ready = true;
        return;
    }
    block_->size = bytes + kSlack;
    {
        // From the heap of this thread's arena, where a later allocation of this thread finds it again.
        const std::scoped_lock lock(settingsMutex);
        keepLargeBlocks(block_->size);
        block_->data = static_cast<std::byte*>(std::malloc(block_->size));
        setGivingBack();
    }
    worker.post([block = block_] {
        const std::size_t page = pageSize();
        if (block->data != nullptr)
            for (std::size_t at = 0; at < block->size; at += page)
                static_cast<volatile std::byte*>(block->data)[at] = std::byte{0};
        block->ready = true;
    });
}

WarmMemory::~WarmMemory() = default;

bool WarmMemory::isReady() const {
    return block_->ready;
}

void WarmMemory::spendOn(const std::function<void()>& work) {
    if (!block_->ready || block_->data == nullptr) {
        work();
        return;
    }
    const std::scoped_lock lock(settingsMutex);
    keepLargeBlocks(block_->size);
    std::free(std::exchange(block_->data, nullptr));
    work();
    setGivingBack();
}

} // namespace engine
