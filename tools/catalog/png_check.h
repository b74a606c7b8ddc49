#pragma once

// The properties every icon file of the catalog must have.

#include <cstdint>
#include <span>
#include <string>

struct IconFacts {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool fullyTransparent = false; // every pixel has alpha 0
};

// What is wrong with the icon file, or the empty string when it is fine; on
// success facts holds what the blank record's check needs.
std::string checkIconPng(std::span<const std::uint8_t> file, IconFacts &facts);
