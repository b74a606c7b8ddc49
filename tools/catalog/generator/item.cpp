/*
 * Writes a whole number of hundredths as the shortest decimal text: 150 gives 1.5, 7 gives 0.07.
 */
#include "item.h"

std::string hundredths(int value) {
    std::string text = std::to_string(value / 100);
    int rest = value % 100;
    if (rest == 0) {
        return text;
    }
    text += '.';
    text += static_cast<char>('0' + rest / 10);
    if (rest % 10 != 0) {
        text += static_cast<char>('0' + rest % 10);
    }
    return text;
}
