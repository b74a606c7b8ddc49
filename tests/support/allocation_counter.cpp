/*
 * Replaces the global operator new and delete so that the shown forms go through one counting
 * pair: countedAlloc stores the requested size before the block and adds to two atomic totals,
 * countedFree reads that size back and subtracts it, and liveAllocations reads the totals.
 */
#include "tests/support/allocation_counter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long long> liveBlocks{0};
std::atomic<long long> liveBytes{0};

// Each block carries its size in front, so that delete can count it.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void *countedAlloc(std::size_t size) {
    void *raw = std::malloc(size + kHeader);
    if (raw == nullptr) {
        throw std::bad_alloc();
    }
    *static_cast<std::size_t *>(raw) = size;
    liveBlocks += 1;
    liveBytes += static_cast<long long>(size);
    return static_cast<char *>(raw) + kHeader;
}

void countedFree(void *block) noexcept {
    if (block == nullptr) {
        return;
    }
    // Steps back from the caller's pointer to the start of the malloc block. The size must be read
    // there before free gives the memory back.
    void *raw = static_cast<char *>(block) - kHeader;
    liveBlocks -= 1;
    liveBytes -= static_cast<long long>(*static_cast<std::size_t *>(raw));
    std::free(raw);
}

} // namespace

LiveAllocations liveAllocations() {
    return {liveBlocks.load(), liveBytes.load()};
}

void *operator new(std::size_t size) {
    return countedAlloc(size);
}
void *operator new[](std::size_t size) {
    return countedAlloc(size);
}
void operator delete(void *block) noexcept {
    countedFree(block);
}
void operator delete[](void *block) noexcept {
    countedFree(block);
}
void operator delete(void *block, std::size_t) noexcept {
    countedFree(block);
}
void operator delete[](void *block, std::size_t) noexcept {
    countedFree(block);
}
