#pragma once

// Flag fields of an item record: a flag is set only when its whole text is "true".

#include "text/conversions.h"

#include <string>

inline bool isTrue(const std::string &flag) {
    return textEquals(flag, "true");
}
