#include "data/chunk_stream.h"

void splitChunks(std::span<const std::uint8_t> source, ChunkList &chunks) {
    chunks.clear();
    ChunkReader reader(source);
    ChunkView chunk;
    while (reader.next(chunk)) {
        chunks.push_back(chunk);
    }
}

std::string bytesToText(ChunkView chunk) {
    return std::string(reinterpret_cast<const char *>(chunk.data()), textLength(chunk));
}
