// Times loadItemTable on the embedded block against a plain memcpy of the same
// block in the same run, and counts the memory the loaded table holds.
// Prints a Markdown table; bench/data/run builds and runs it.

#include "data/item_data_resource.h"
#include "data/item_table.h"
#include "tests/support/allocation_counter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <sys/mman.h>
#include <vector>

namespace {

constexpr int kRuns = 41;
constexpr ItemId kHighestId = 3601;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Timing {
    double median;
    double best;
};

Timing summarise(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front()};
}

} // namespace

int main() {
    const std::span<const std::uint8_t> block = itemDataBlock();

    // The program's own case: the first load in a fresh process.
    const LiveAllocations before = liveAllocations();
    const std::size_t heapBefore = mallinfo2().uordblks;
    initGlobals();
    highestItemId = kHighestId;
    Clock::time_point start = Clock::now();
    loadItemTable();
    const double firstLoad = millisecondsSince(start);
    const LiveAllocations loaded = liveAllocations();
    const long long heldBlocks = loaded.blocks - before.blocks;
    const long long heldBytes = loaded.bytes - before.bytes;
    const std::size_t heapHeld = mallinfo2().uordblks - heapBefore;
    const std::size_t records = itemTable->size();

    // Loads into a fresh table, the heap warm from the loads before.
    std::vector<double> loads;
    for (int run = 0; run < kRuns; ++run) {
        releaseItemTable();
        initGlobals();
        start = Clock::now();
        loadItemTable();
        loads.push_back(millisecondsSince(start));
    }
    // Loads into the full table, as a second call would.
    std::vector<double> reloads;
    unsigned checksum = 0;
    for (int run = 0; run < kRuns; ++run) {
        start = Clock::now();
        loadItemTable();
        reloads.push_back(millisecondsSince(start));
    }

    // memcpy into memory that nothing has touched yet: it pays for its page
    // faults as the first load pays for the table's.
    std::vector<double> freshCopies;
    for (int run = 0; run < kRuns; ++run) {
        void *mapped =
            mmap(nullptr, block.size(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) {
            return 1;
        }
        auto *fresh = static_cast<std::uint8_t *>(mapped);
        start = Clock::now();
        std::memcpy(fresh, block.data(), block.size());
        freshCopies.push_back(millisecondsSince(start));
        checksum += fresh[run * 4099 % block.size()];
        munmap(mapped, block.size());
    }

    std::vector<std::uint8_t> copy(block.size(), 1);
    std::vector<double> copies;
    for (int run = 0; run < kRuns; ++run) {
        start = Clock::now();
        std::memcpy(copy.data(), block.data(), block.size());
        copies.push_back(millisecondsSince(start));
        checksum += copy[run * 4099 % copy.size()];
    }

    const Timing load = summarise(loads), reload = summarise(reloads),
                 memcpyTime = summarise(copies), freshMemcpy = summarise(freshCopies);
    std::printf("Item table load: embedded block of %zu bytes, %zu records, %d runs each\n\n",
                block.size(), records, kRuns);
    std::printf("| Measure | Median | Best |\n|---|---:|---:|\n");
    std::printf("| loadItemTable, fresh table | %.3f ms | %.3f ms |\n", load.median, load.best);
    std::printf("| loadItemTable, full table (second load) | %.3f ms | %.3f ms |\n", reload.median,
                reload.best);
    std::printf("| memcpy of the block | %.3f ms | %.3f ms |\n", memcpyTime.median,
                memcpyTime.best);
    std::printf("| load / memcpy | %.1fx | %.1fx |\n", load.median / memcpyTime.median,
                load.best / memcpyTime.best);
    std::printf("| first load in the process (cold heap, the program's case) | %.3f ms | |\n",
                firstLoad);
    std::printf("| memcpy of the block into untouched memory | %.3f ms | %.3f ms |\n",
                freshMemcpy.median, freshMemcpy.best);
    std::printf("| first load / memcpy into untouched memory | %.1fx | |\n",
                firstLoad / freshMemcpy.median);
    std::printf("\n| Memory held by the loaded table | |\n|---|---:|\n");
    std::printf("| requested from operator new | %lld bytes in %lld blocks |\n", heldBytes,
                heldBlocks);
    std::printf("| heap in use (mallinfo2, with malloc's overhead) | %zu bytes |\n", heapHeld);
    std::printf("| the block itself, in the program image | %zu bytes |\n", block.size());
    releaseItemTable();
    return checksum == 0xffffffffu; // keeps the copies from being optimised away
}
