// Time per call of the conversions on inputs shaped like the item data and
// the keyword search. Prints a table. Times are the thread's CPU time, so
// that other work on a busy machine disturbs them less.

#include "browser/coins.h"
#include "text/conversions.h"
#include "text/gbk_codec.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <time.h>
#include <vector>

namespace {

volatile std::size_t sink; // keeps results alive so that no call is optimised away

// Counts only the calling thread, so a batch must do its work on this thread to be measured.
double cpuNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// Runs batch (which makes `calls` calls) until at least 0.3 s have passed.
void measure(const char *name, std::size_t calls, const std::function<void()> &batch) {
    // This first batch is not counted; it fills caches and does any first-use set-up.
    batch(); // warm up
    std::size_t rounds = 0;
    const double start = cpuNanoseconds();
    double nanoseconds = 0;
    // The limit is CPU time, not elapsed time, and at least one round always runs, so the divisor
    // below is never zero.
    do {
        batch();
        ++rounds;
        nanoseconds = cpuNanoseconds() - start;
    } while (nanoseconds < 3e8);
    // The count passed in must match what the batch does. For example, 150 rounds of 10,000 calls
    // in 3e8 ns give 200 ns per call and 2 ms per batch.
    const double perCall = nanoseconds / static_cast<double>(rounds * calls);
    std::printf("| %-46s | %9zu | %12.1f | %12.3f |\n", name, calls, perCall,
                nanoseconds / static_cast<double>(rounds) / 1e6);
}

// Names like the item list's: an English name of two or three words and a
// GBK name of two to five characters from the first level of GB2312.
struct Names {
    std::vector<std::string> english;
    std::vector<std::string> chinese;
};

Names makeNames(std::size_t count, std::mt19937_64 &random) {
    static const char *const kWords[] = {"Copper", "Iron",    "Silver", "Gold",  "Thorn",  "Ember",
                                         "Frost",  "Sword",   "Bow",    "Staff", "Helmet", "Boots",
                                         "Potion", "Lantern", "Brick",  "Wall",  "Hook",   "Wand"};
    Names names;
    for (std::size_t i = 0; i < count; ++i) {
        std::string english;
        // Two or three words, drawn with repetition, so a name may hold the same word twice.
        const std::size_t words = 2 + random() % 2;
        for (std::size_t w = 0; w < words; ++w) {
            english += (w ? " " : "");
            english += kWords[random() % std::size(kWords)];
        }
        names.english.push_back(english);
        std::string chinese;
        const std::size_t characters = 2 + random() % 4;
        for (std::size_t c = 0; c < characters; ++c) {
            // Lead bytes run from 0xB0 to 0xD7 and trail bytes from 0xA1 to 0xFE. All are above
            // the ASCII range, so an ASCII keyword cannot match inside these names.
            chinese += static_cast<char>(0xB0 + random() % 40);
            chinese += static_cast<char>(0xA1 + random() % 94);
        }
        names.chinese.push_back(chinese);
    }
    return names;
}

} // namespace

int main() {
    // The fixed seed gives each run of the program the same inputs. All the data comes from this
    // one sequence, so an extra draw changes everything generated after it.
    std::mt19937_64 random(1);
    constexpr std::size_t kCount = 10'000;

    std::vector<double> anyDoubles;
    while (anyDoubles.size() < kCount) {
        // Any 64-bit pattern read as a double, which spreads the values over the whole range of
        // exponents. Infinities and NaNs are dropped, and the loop draws again until the list is
        // full.
        const std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) {
            anyDoubles.push_back(value);
        }
    }
    std::vector<double> itemDoubles;
    for (std::size_t i = 0; i < kCount; ++i) {
        // Values from 0 to about 1100. The factor 1.1 brings in binary rounding, as a computed
        // figure would have: 12345 becomes 123.45 and then roughly 135.795.
        itemDoubles.push_back(static_cast<double>(random() % 100'000) / 100.0 * 1.1);
    }
    std::vector<std::string> numberTexts;
    for (std::size_t i = 0; i < kCount; ++i) {
        // The fraction is not padded with zeros, so a draw of 7 gives "42.7" and not "42.07";
        // texts have one or two decimals.
        numberTexts.push_back(std::to_string(random() % 10'000) + "." +
                              std::to_string(random() % 100));
    }
    std::vector<std::int64_t> amounts;
    for (std::size_t i = 0; i < kCount; ++i) {
        amounts.push_back(static_cast<std::int64_t>(random() % 100'000'000));
    }
    const std::string megabyte = "0." + std::string(1'000'000, '3');
    // The list's search: every item's number, English and Chinese name.
    constexpr std::size_t kItems = 3650;
    const Names names = makeNames(kItems, random);
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < kItems; ++i) {
        // Numbers run from -48 to 3601, so some of the searched texts carry a minus sign.
        numbers.push_back(intToText(static_cast<std::int32_t>(i) - 48));
    }
    // Looks at the number, then the English name, then the Chinese one, and stops at the first
    // match. A keyword that matches early thus makes fewer than three findText calls for that
    // item, while the figures are always divided by three per item.
    const auto search = [&](const std::string &keyword) {
        std::size_t hits = 0;
        for (std::size_t i = 0; i < kItems; ++i) {
            hits += findText(numbers[i], keyword, true) > 0 ||
                    findText(names.english[i], keyword, true) > 0 ||
                    findText(names.chinese[i], keyword, true) > 0;
        }
        sink = hits;
    };

    std::printf("| %-46s | %9s | %12s | %12s |\n", "operation", "calls", "ns per call",
                "ms per batch");
    std::printf("|%s|%s|%s|%s|\n", std::string(48, '-').c_str(), std::string(11, '-').c_str(),
                std::string(14, '-').c_str(), std::string(14, '-').c_str());
    measure("numberToText, any finite double", kCount, [&] {
        for (const double value : anyDoubles) {
            sink = numberToText(value).size();
        }
    });
    measure("numberToText, item-like values", kCount, [&] {
        for (const double value : itemDoubles) {
            sink = numberToText(value).size();
        }
    });
    measure("textToNumber, short decimals", kCount, [&] {
        for (const std::string &text : numberTexts) {
            sink = static_cast<std::size_t>(textToNumber(text));
        }
    });
    // One call per batch, so both time columns describe the same call. The result, about 0.333, is
    // multiplied by 10 so that the conversion to an integer stores 3 rather than 0.
    measure("textToNumber, one megabyte of digits", 1,
            [&] { sink = static_cast<std::size_t>(textToNumber(megabyte) * 10); });
    measure("textToInt, short decimals", kCount, [&] {
        for (const std::string &text : numberTexts) {
            sink = static_cast<std::size_t>(textToInt(text));
        }
    });
    measure("intToText", kCount, [&] {
        for (std::size_t i = 0; i < kCount; ++i) {
            // The step spreads the values over different lengths, from "0" up to 79182081, which
            // still fits in 32 bits.
            sink = intToText(static_cast<std::int32_t>(i * 7919)).size();
        }
    });
    measure("formatCoins", kCount, [&] {
        for (const std::int64_t amount : amounts) {
            sink = formatCoins(amount).size();
        }
    });
    measure("findText, search of 3650 items for \"sword\"", 3 * kItems, [&] { search("sword"); });
    measure("findText, search of 3650 items for \"s\"", 3 * kItems, [&] { search("s"); });
    // The first two bytes are one whole GBK character. They are there for any name, since each has
    // at least two characters.
    measure("findText, search of 3650 items for a GBK word", 3 * kItems,
            [&] { search(names.chinese[17].substr(0, 2)); });
    measure("gbkToUnicode, Chinese names", kItems, [&] {
        for (const std::string &name : names.chinese) {
            sink = static_cast<std::size_t>(gbkToUnicode(name).size());
        }
    });
    return 0;
}
