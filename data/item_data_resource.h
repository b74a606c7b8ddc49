#pragma once

// The item data block linked into the program: a header of two 32-bit words
// (the value 1, then the stream length) and the chunk stream.

#include <cstdint>
#include <span>

std::span<const std::uint8_t> itemDataBlock();

// The chunk stream: the block from offset 8, as long as the header says.
std::span<const std::uint8_t> itemDataStream();
