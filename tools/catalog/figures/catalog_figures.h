#pragma once
// Measures an item data block's records: every count, total and range that the shipped
// catalog is checked against. Used by the generator's self-check and by the figure test, which
// states the expected value of each figure.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One record: the payload of each chunk position 1..42 (index 0 unused), texts in GBK.
using ChunkRecord = std::array<std::string, 43>;

// How figure names write a position: "p05".
std::string figurePosition(int position);

// Figure name -> measured value. Records are in id order, the first being id -48.
std::map<std::string, std::int64_t> measureFigures(const std::vector<ChunkRecord> &records);

// Splits a whole block (header and chunk stream) into records; throws std::runtime_error if
// the block breaks the chunk rules.
std::vector<ChunkRecord> recordsOfBlock(const std::vector<std::uint8_t> &block);
