#include "data/chunk_stream.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kLengthSize = 4;

} // namespace

std::int32_t readInt32Le(std::span<const std::uint8_t> bytes) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < kLengthSize && i < bytes.size(); ++i) {
        word |= std::uint32_t(bytes[i]) << (8 * i);
    }
    return static_cast<std::int32_t>(word);
}

bool ChunkReader::next(ChunkView &chunk) {
    // At least two bytes must remain: a single trailing byte starts no chunk.
    if (stopped_ || pos_ + 1 >= stream_.size()) {
        return false;
    }
    const std::int32_t length = readInt32Le(stream_.subspan(pos_));
    pos_ += kLengthSize;
    chunk = {};
    if (length > 0 && pos_ < stream_.size()) {
        chunk = stream_.subspan(pos_, std::min<std::size_t>(length, stream_.size() - pos_));
    }
    if (length < 0) {
        stopped_ = true; // the next header would lie before this one
    } else {
        pos_ += static_cast<std::size_t>(length);
    }
    return true;
}

void splitChunks(std::span<const std::uint8_t> source, ChunkList &chunks) {
    chunks.clear();
    ChunkReader reader(source);
    ChunkView chunk;
    while (reader.next(chunk)) {
        chunks.push_back(chunk);
    }
}

std::string bytesToText(ChunkView chunk) {
    if (chunk.empty()) {
        return {};
    }
    const void *zero = std::memchr(chunk.data(), 0, chunk.size());
    const std::size_t length =
        zero == nullptr ? chunk.size() : static_cast<const std::uint8_t *>(zero) - chunk.data();
    return std::string(reinterpret_cast<const char *>(chunk.data()), length);
}
