#pragma once

// Builds icon files for the packer's tests: by default a PNG that meets every
// rule of the catalog format, with one property at a time changed by a test.

#include <cstdint>
#include <string>
#include <vector>

struct PngParts {
    std::uint32_t width = 16;
    std::uint32_t height = 16;
    std::uint8_t depth = 8;
    std::uint8_t colourType = 6;
    std::uint8_t interlace = 0;
    std::uint8_t srgbIntent = 0;
    std::uint32_t gamma = 45455;
    int paletteEntries = 4;
    enum class Pixels { Pattern, Transparent, Noise } pixels = Pixels::Pattern;
    std::vector<std::string> chunkOrder = {"IHDR", "sRGB", "gAMA", "PLTE", "IDAT", "IEND"};
    bool corruptIdat = false;           // IDAT data that do not inflate (CRC still right)
    bool wrongCrc = false;              // the last byte of the IHDR CRC flipped
    std::vector<std::uint8_t> trailing; // appended after the last chunk
};

std::vector<std::uint8_t> buildPng(const PngParts &parts);
