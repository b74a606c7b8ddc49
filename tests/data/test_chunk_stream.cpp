// Cutting a chunk stream: well-formed streams give their chunks exactly, and a
// stream that breaks the rules gives the chunks before the break, never a
// byte from outside the stream.

#include "data/chunk_stream.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "02000000 6162": hex digits, spaces ignored.
QByteArray hexBytes(QByteArray hex) {
    return QByteArray::fromHex(hex.replace(' ', ""));
}

// The span borrows the array's bytes, so the array must outlive it unchanged. constData() does not
// detach, so two calls on one array give the same address; the pointer checks below rely on that.
std::span<const std::uint8_t> spanOf(const QByteArray &bytes) {
    return {reinterpret_cast<const std::uint8_t *>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

} // namespace

// Three tests share their name with the global function they exercise. Inside the class the slot
// hides that function, hence the leading :: in the calls.
class TestChunkStream : public QObject {
    Q_OBJECT

private slots:
    void splitChunks_data();
    void splitChunks();
    void splitChunksEmptiesTheListFirst();
    void bytesToText_data();
    void bytesToText();
    void streamOfBlock_data();
    void streamOfBlock();
};

// Streams are written in hex: a four-byte little-endian length, then the payload, so 02000000 6162
// is one chunk with the two bytes "ab".
void TestChunkStream::splitChunks_data() {
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QByteArrayList>("chunks");
    auto row = [](const char *name, const QByteArray &stream, QByteArrayList chunks) {
        QTest::newRow(name) << hexBytes(stream) << chunks;
    };
    row("empty stream", "", {});
    row("one empty chunk", "00000000", {""});
    row("two chunks", "02000000 6162 00000000", {"ab", ""});
    row("empty chunks only", "00000000 00000000 00000000", {"", "", ""});
    // The size is passed because a plain literal would end at its zero byte.
    row("payload with zero bytes", "03000000 610062", {QByteArray("a\0b", 3)});
    // 04 01 00 00 is 4 + 1 * 256 = 260, so a reader of the lowest byte alone would take 4 bytes.
    // Two hex digits make one byte, hence 260 * 2 of them.
    row("length in all four bytes", "04010000" + QByteArray(260 * 2, 'a') + " 00000000",
        {QByteArray(260, char(0xaa)), ""});
    // One byte is too little to start a chunk: it is left alone.
    row("single byte", "07", {});
    row("single byte after a chunk", "01000000 61 07", {"a"});
    // A header cut short: the missing bytes count as zero, no payload follows.
    row("two-byte header", "0100", {""});
    row("three-byte header after a chunk", "01000000 61 050000", {"a", ""});
    // A payload cut short gives what remains, and the stream ends.
    row("payload cut short", "05000000 6162", {"ab"});
    // 0x7fffffff is the largest positive 32-bit length; added to a position in signed 32-bit
    // arithmetic it would overflow. The two bytes that remain are the chunk.
    row("largest length", "ffffff7f 6162", {"ab"});
    row("length past the end after a chunk", "00000000 09000000 61", {"", "a"});
    row("length with nothing after it", "01000000", {""});
    // A negative length would send the reader backwards: the stream ends there.
    row("negative length", "01000000 61 ffffffff 6263 01000000 64", {"a", ""});
    // 0x80000000 is the lowest signed number. Its header still yields one empty chunk, and the
    // well-formed chunk behind it is not read.
    row("lowest length", "00000080 01000000 61", {""});
    // With its missing bytes as zero the header means 65535, not -1. No payload is left, so the
    // chunk is empty.
    row("short header read as a large length", "01000000 61 ffff", {"a", ""});
}

void TestChunkStream::splitChunks() {
    QFETCH(QByteArray, stream);
    QFETCH(QByteArrayList, chunks);
    const std::span<const std::uint8_t> source = spanOf(stream);
    ChunkList result;
    ::splitChunks(source, result);
    QByteArrayList actual;
    for (ChunkView chunk : result) {
        actual.append(QByteArray(reinterpret_cast<const char *>(chunk.data()),
                                 static_cast<qsizetype>(chunk.size())));
        // An empty chunk covers no bytes, so where its pointer lies is left open.
        if (!chunk.empty()) {
            QVERIFY(chunk.data() >= source.data());
            QVERIFY(chunk.data() + chunk.size() <= source.data() + source.size());
        }
    }
    QCOMPARE(actual, chunks);
}

// Three old chunks and one new one: if the second call appended, the size would be 4.
void TestChunkStream::splitChunksEmptiesTheListFirst() {
    const QByteArray old = hexBytes("01000000 78 01000000 79 01000000 7a");
    const QByteArray stream = hexBytes("01000000 61");
    ChunkList chunks;
    ::splitChunks(spanOf(old), chunks);
    QCOMPARE(chunks.size(), std::size_t(3));
    ::splitChunks(spanOf(stream), chunks);
    QCOMPARE(chunks.size(), std::size_t(1));
    // The chunk is a view into the stream, not a copy: its payload begins right after the
    // four-byte header.
    QCOMPARE(chunks[0].data(), spanOf(stream).data() + 4);
}

void TestChunkStream::bytesToText_data() {
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("plain") << QByteArray("Slate Brick") << QByteArray("Slate Brick");
    QTest::newRow("GBK bytes") << QByteArray("\xb0\xe5\xd1\xd2\xd7\xa9")
                               << QByteArray("\xb0\xe5\xd1\xd2\xd7\xa9");
    QTest::newRow("line breaks kept")
        << QByteArray("Anvil\r\nOre[3]\r\n") << QByteArray("Anvil\r\nOre[3]\r\n");
    QTest::newRow("up to the first zero") << QByteArray("ab\0cd\0e", 7) << QByteArray("ab");
    QTest::newRow("zero first") << QByteArray("\0ab", 3) << QByteArray();
    QTest::newRow("zero last") << QByteArray("true\0", 5) << QByteArray("true");
}

void TestChunkStream::bytesToText() {
    QFETCH(QByteArray, chunk);
    QFETCH(QByteArray, text);
    const std::string result = ::bytesToText(spanOf(chunk));
    QCOMPARE(QByteArray::fromStdString(result), text);
}

// A block is two four-byte numbers and then the stream; the second number is the stream's length.
// The offset column says where in the block the stream starts.
void TestChunkStream::streamOfBlock_data() {
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("size");
    auto row = [](const char *name, const char *block, int offset, int size) {
        QTest::newRow(name) << hexBytes(block) << offset << size;
    };
    row("whole", "01000000 05000000 01000000 61", 8, 5);
    row("bytes after the stream", "01000000 04000000 00000000 ffff", 8, 4);
    row("empty stream", "01000000 00000000", 0, 0);
    row("length past the end", "01000000 09000000 01000000 61", 8, 5);
    row("negative length", "01000000 ffffffff 01000000 61", 0, 0);
    row("header cut short", "01000000 0500", 0, 0);
    row("no block", "", 0, 0);
}

// The stream is a view into the block, never longer than what follows the
// header, whatever the header says.
void TestChunkStream::streamOfBlock() {
    QFETCH(QByteArray, block);
    QFETCH(int, offset);
    QFETCH(int, size);
    const std::span<const std::uint8_t> stream = ::streamOfBlock(spanOf(block));
    QCOMPARE(stream.size(), std::size_t(size));
    // For an empty stream the row's offset is a mere filler, and the pointer is not compared.
    if (size > 0) {
        QCOMPARE(stream.data(), spanOf(block).data() + offset);
    }
}

QTEST_APPLESS_MAIN(TestChunkStream)
#include "test_chunk_stream.moc"
