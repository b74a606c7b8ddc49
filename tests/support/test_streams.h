#pragma once

// Chunk streams built by hand for the tests: a record is given as the
// payloads of its filled positions (1 to 42); the others are empty chunks.

#include <QTest>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using RecordPayloads = std::map<int, std::string>;

inline void appendInt32Le(std::vector<std::uint8_t> &out, std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(word >> shift));
    }
}

inline void appendChunk(std::vector<std::uint8_t> &out, std::string_view payload) {
    appendInt32Le(out, static_cast<std::uint32_t>(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
}

inline std::vector<std::uint8_t> chunkStream(const std::vector<RecordPayloads> &records) {
    std::vector<std::uint8_t> stream;
    for (const RecordPayloads &record : records) {
        for (int position = 1; position <= 42; ++position) {
            auto it = record.find(position);
            appendChunk(stream, it == record.end() ? std::string_view() : it->second);
        }
    }
    return stream;
}

// The block around a stream: the value 1, the stream's length, the stream.
inline std::vector<std::uint8_t> blockOf(const std::vector<std::uint8_t> &stream) {
    std::vector<std::uint8_t> block;
    appendInt32Le(block, 1);
    appendInt32Le(block, static_cast<std::uint32_t>(stream.size()));
    block.insert(block.end(), stream.begin(), stream.end());
    return block;
}

// Failed comparisons of byte strings print the bytes.
namespace QTest {
template <> inline char *toString(const std::string &text) {
    return toString(QByteArray::fromStdString(text));
}
} // namespace QTest
