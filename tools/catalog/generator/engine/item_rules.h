#pragma once
// Rules every family and pass shares: keys from names, colour shades, figures that follow the
// tier, the tier's standard price, what a metal is worked from, knockback as the data write it.

#include "catalog.h"
#include "vocabulary.h"

#include <cstdint>
#include <string>
#include <string_view>

std::string slug(std::string_view english);
std::int64_t tierPrice(int tier); // a tier's standard weapon (rules/prices.jsonl)
Rgb shade(Rgb colour, int percent);
// A figure running from `atTier0` to `atTier10`, rounded down.
int tierLerp(int atTier0, int atTier10, int tier);
// The item a metal is worked from: its bars, or flint and dragon bone, which are not smelted.
std::string metalMaterial(const Metal &metal);
// Knockback in hundredths; the final pass writes it as an integer or a fraction.
void setKnockback(Item &item, int hundredths);
int knockbackOf(const Item &item);
