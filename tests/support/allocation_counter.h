#pragma once

// Linking allocation_counter.cpp into a binary replaces its global operator
// new and delete with ones that count the blocks and bytes still alive, so a
// test can show that a release frees everything and a benchmark can report
// what a structure holds.

struct LiveAllocations {
    long long blocks;
    long long bytes;
};

LiveAllocations liveAllocations();
