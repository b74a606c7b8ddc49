// The packer on arbitrary lines of items.jsonl, spliced into the small
// catalog in place of one of its records so that the others stay good.
// Whatever the lines hold, packing ends with a block or with problems, never
// both; every kept message is short, holds no control character and names its
// line; a block is a whole chunk stream, 42 chunks for each record.
//
// The first input byte picks the record replaced and how the rest becomes its
// line: as raw text (any bytes, line breaks too), or as a record built from
// field codes, which reaches the rules of single fields far sooner than raw
// bytes that must first spell JSON.

#include "catalog_packer.h"
#include "catalog_rules.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kSmallCatalog = SMALL_CATALOG;
constexpr PackOptions kSmallIds{-2, 2};
constexpr std::size_t kLongestMessage = 800;
constexpr const char *kIcons[] = {
    "icons/blank.png",       "icons/bramble_helm.png",     "icons/copper_picksaw.png",
    "icons/slate_brick.png", "icons/thornberry_tonic.png", "icons/../items.jsonl"};

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

const std::vector<std::string> &smallCatalogLines() {
    static const std::vector<std::string> lines = [] {
        std::ifstream in(kSmallCatalog / "items.jsonl", std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        std::vector<std::string> split;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find('\n', start);
            split.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return split;
    }();
    return lines;
}

// Reads the input from the front; zero once it is used up.
class Input {
public:
    explicit Input(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool empty() const { return bytes_.empty(); }
    std::uint8_t byte() {
        if (bytes_.empty()) {
            return 0;
        }
        const std::uint8_t b = bytes_.front();
        bytes_ = bytes_.subspan(1);
        return b;
    }
    std::string text(std::size_t length) {
        length = std::min(length, bytes_.size());
        std::string t(reinterpret_cast<const char *>(bytes_.data()), length);
        bytes_ = bytes_.subspan(length);
        return t;
    }

private:
    std::span<const std::uint8_t> bytes_;
};

nlohmann::json valueFrom(Input &in) {
    const std::uint8_t kind = in.byte() % 8;
    const std::uint8_t size = in.byte();
    switch (kind) {
    case 0:
        return in.text(size);
    case 1: {
        std::string digits = in.text(size % 24);
        for (char &c : digits) {
            c = static_cast<char>(c % 11 == 10 ? '.' : '0' + (static_cast<unsigned char>(c) % 10));
        }
        return digits;
    }
    case 2:
        return size % 2 == 0;
    case 3:
        return static_cast<std::int64_t>(static_cast<std::int8_t>(size)) * 1'000'000'007LL;
    case 4:
        return kIcons[size % std::size(kIcons)];
    case 5: {
        nlohmann::json nested = nullptr;
        for (int level = 0; level < size % 80; ++level) {
            nested = nlohmann::json::array({std::move(nested)});
        }
        return nested;
    }
    case 6:
        return static_cast<double>(size) / 7.0;
    default:
        return std::string(size, static_cast<char>(in.byte()));
    }
}

// A record of the given id whose fields come from the input: a byte names the
// field (one of the 42, "id", or an unknown key), the rest its value.
std::string recordFrom(Input &in, int id) {
    nlohmann::json record = {{"id", id}};
    const auto &rules = positionRules();
    while (!in.empty()) {
        const std::uint8_t code = in.byte();
        const std::string key = code < rules.size()        ? std::string(rules[code].field)
                                : code == rules.size()     ? std::string("id")
                                : code == rules.size() + 1 ? in.text(in.byte() % 8)
                                                           : std::string("icon");
        record[key] = valueFrom(in);
    }
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void checkBlock(const std::vector<std::uint8_t> &block) {
    auto word = [&](std::size_t at) {
        return std::uint32_t(block[at]) | std::uint32_t(block[at + 1]) << 8 |
               std::uint32_t(block[at + 2]) << 16 | std::uint32_t(block[at + 3]) << 24;
    };
    require(block.size() >= 8 && word(0) == 1 && word(4) == block.size() - 8);
    std::size_t at = 8;
    std::size_t chunks = 0;
    while (at < block.size()) {
        require(block.size() - at >= 4);
        const std::uint32_t length = word(at);
        require(length <= block.size() - at - 4);
        at += 4 + length;
        ++chunks;
    }
    require(chunks == kPositionsPerRecord * (kSmallIds.lastId - kSmallIds.firstId + 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    Input in({data, size});
    const std::uint8_t choice = in.byte();
    std::vector<std::string> lines = smallCatalogLines();
    const std::size_t replaced = (choice & 0x7f) % lines.size();
    const int id = kSmallIds.firstId + static_cast<int>(replaced);
    lines[replaced] = (choice & 0x80) != 0 ? recordFrom(in, id) : in.text(size);

    std::string items;
    for (const std::string &line : lines) {
        items += line + '\n';
    }
    const PackResult result = packCatalogItems(kSmallCatalog, items, kSmallIds);

    require(result.block.empty() == (result.problemCount > 0));
    require(result.problems.size() == std::min(result.problemCount, kProblemsKept));
    require(!result.unreadable);
    for (const std::string &problem : result.problems) {
        require(problem.starts_with("items.jsonl"));
        require(problem.size() <= kLongestMessage);
        for (char c : problem) {
            require(static_cast<unsigned char>(c) >= 0x20);
        }
    }
    if (!result.block.empty()) {
        checkBlock(result.block);
    }
    return 0;
}
