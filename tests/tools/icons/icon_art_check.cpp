// Self-check of the icon art and the PNG writer, run by CTest. Decodes the PNG files with
// libpng's simplified reader and walks their chunks by hand.

#include "icon_art.h"
#include "icon_png.h"

#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The only state the checks share. check() adds to it and carries on, so one run reports every
// failed check it reaches, and main turns a non-zero count into exit code 1.
int failures = 0;

// The message is built by the caller even when the check passes, so an expression used in it must
// be valid in both cases. Being a function and not a macro, it also guarantees that side effects
// in its arguments, such as the index++ in checkKindNames, always happen.
void check(bool ok, const std::string &what) {
    if (!ok) {
        ++failures;
        std::fprintf(stderr, "FAIL: %s\n", what.c_str());
    }
}

std::string name(IconKind kind) {
    return std::string(iconKindName(kind));
}

std::string sizeText(int w, int h) {
    return std::to_string(w) + "x" + std::to_string(h);
}

// Reads the big-endian integers PNG uses for lengths, CRCs and the IHDR size. Each byte is widened
// to 32 unsigned bits before the shift, because a byte of 128 or more promoted to int would not
// fit after a shift by 24. The caller must have made sure that four bytes are there.
std::uint32_t be32(const std::uint8_t *p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// One chunk without its length and CRC, which chunksOf has already verified by the time it hands
// the chunk out.
struct Chunk {
    std::string type;
    std::vector<std::uint8_t> data;
};

// Splits a PNG file into chunks; empty when the signature, a length or a CRC is wrong, or
// bytes follow IEND.
std::vector<Chunk> chunksOf(const std::vector<std::uint8_t> &png) {
    static const std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    if (png.size() < 8 || std::memcmp(png.data(), kSignature, 8) != 0) {
        return {};
    }
    std::vector<Chunk> chunks;
    std::size_t at = 8;
    // A chunk takes at least 12 bytes: 4 of length, 4 of type and 4 of CRC. Testing for them first
    // also keeps the subtraction in the length test below from wrapping around.
    while (at + 12 <= png.size()) {
        const std::uint32_t length = be32(&png[at]);
        // Compares against what is left instead of adding to the offset, so a huge length read
        // from the file cannot overflow the sum. It must come before any byte of the data is
        // touched.
        if (length > png.size() - at - 12) {
            return {};
        }
        Chunk c;
        c.type.assign(reinterpret_cast<const char *>(&png[at + 4]), 4);
        c.data.assign(png.begin() + static_cast<long>(at + 8),
                      png.begin() + static_cast<long>(at + 8 + length));
        // The CRC covers the type and the data but not the length field, hence the start at offset
        // 4 and the count of length + 4.
        const auto crc =
            static_cast<std::uint32_t>(crc32(0, &png[at + 4], static_cast<uInt>(length + 4)));
        if (crc != be32(&png[at + 8 + length])) {
            return {};
        }
        at += 12 + length;
        chunks.push_back(std::move(c));
        // The chunk was moved into the vector, so its type is read from there and not from c.
        // Stopping at IEND leaves the offset just behind it, which lets the test after the loop
        // notice trailing bytes.
        if (chunks.back().type == "IEND") {
            break;
        }
    }
    // The loop also ends when fewer than 12 bytes remain, so a file cut off inside a chunk header
    // or lacking IEND gets here and is turned down as a whole. No partial chunk list is returned.
    if (at != png.size() || chunks.empty() || chunks.back().type != "IEND") {
        return {};
    }
    return chunks;
}

// Decodes with libpng's simplified reader into straight-alpha RGBA.
bool decode(const std::vector<std::uint8_t> &png, IconImage &out) {
    png_image image;
    // The simplified reader requires a zeroed structure with its version set before the first
    // call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        return false;
    }
    // The format has to be chosen before PNG_IMAGE_SIZE is used, since that macro derives the
    // buffer size from it: 4 bytes a pixel here, so a 16x16 icon needs 1024.
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    // A row stride of 0 means tightly packed rows, the same layout as the rgba buffer of a drawn
    // icon, so the two can be compared directly. No background is needed because the alpha channel
    // is kept.
    const bool ok = png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) != 0;
    const bool warned = (image.warning_or_error & PNG_IMAGE_WARNING) != 0;
    png_image_free(&image);
    // A file that libpng reads but warns about counts as a failure too, so small breaches of the
    // format do not slip through on a successful decode.
    return ok && !warned;
}

// Checks one encoded file from the outside in: the chunk stream, each chunk's contents, then the
// pixels. It returns early when later steps would index chunks that are not there. paletteEntries
// must be the count the file was encoded with.
void checkFileShape(const std::string &label, const IconImage &image,
                    const std::vector<std::uint8_t> &png, int paletteEntries) {
    const std::vector<Chunk> chunks = chunksOf(png);
    check(!chunks.empty(), label + ": well-formed chunk stream ending at IEND");
    if (chunks.empty()) {
        return;
    }
    // Every type is followed by a space, the last one included, so the expected string ends in a
    // space as well. Comparing the whole string also rules out extra chunks and an IDAT split in
    // two.
    std::string order;
    for (const Chunk &c : chunks) {
        order += c.type + " ";
    }
    check(order == "IHDR sRGB gAMA PLTE IDAT IEND ", label + ": chunk order is " + order);
    // A wrong order with six chunks still goes on, which is why the checks below test a chunk's
    // size before they read its bytes.
    if (chunks.size() != 6) {
        return;
    }
    const Chunk &ihdr = chunks[0];
    // Colour type 6 stores RGBA in the pixels themselves. The PLTE chunk is then only a suggestion
    // to viewers and its length does not affect the decoded image.
    check(ihdr.data.size() == 13 && be32(&ihdr.data[0]) == std::uint32_t(image.width) &&
              be32(&ihdr.data[4]) == std::uint32_t(image.height) && ihdr.data[8] == 8 &&
              ihdr.data[9] == 6 && ihdr.data[10] == 0 && ihdr.data[11] == 0 && ihdr.data[12] == 0,
          label + ": IHDR says RGBA, 8 bits, no interlace, the image's size");
    check(chunks[1].data == std::vector<std::uint8_t>{0}, label + ": sRGB intent 0");
    // gAMA holds the gamma times 100000, so 45455 stands for 1/2.2, the value that goes with sRGB.
    check(chunks[2].data.size() == 4 && be32(chunks[2].data.data()) == 45455,
          label + ": gAMA 45455");
    check(chunks[3].data.size() == static_cast<std::size_t>(paletteEntries) * 3,
          label + ": PLTE holds the requested entries");
    check(chunks[5].data.empty(), label + ": IEND is empty");

    // Compares with the drawn image byte for byte, colour values of transparent pixels included,
    // so an encoder that altered hidden colours would fail here.
    IconImage decoded;
    check(decode(png, decoded), label + ": libpng decodes it without warnings");
    check(decoded.width == image.width && decoded.height == image.height &&
              decoded.rgba == image.rgba,
          label + ": decoded pixels equal the drawn ones");
}

// ---- The file format ----

void checkFormat() {
    struct Case {
        IconKind kind;
        int width, height;
    };
    // These sizes must lie within the range drawIcon accepts, because it clamps others and the
    // size check below would then fail.
    const Case cases[] = {{IconKind::Blank, 16, 16}, {IconKind::Sword, 32, 32},
                          {IconKind::Block, 16, 16}, {IconKind::Banner, 74, 112},
                          {IconKind::Bullet, 8, 6},  {IconKind::Potion, 20, 28}};
    const int paletteSizes[] = {1, 2, 7, 64, 255, 256};
    for (const Case &c : cases) {
        const IconImage image =
            drawIcon(c.kind, Rgb{200, 60, 40}, Rgb{240, 200, 80}, c.width, c.height, 5);
        check(image.width == c.width && image.height == c.height &&
                  image.rgba.size() == std::size_t(c.width) * c.height * 4,
              name(c.kind) + ": drawn at the requested size");
        // The baseline for the size rule. Only PLTE may grow with the palette, at 3 bytes an
        // entry, so 256 entries must give this size plus 765. The compressed pixels therefore may
        // not depend on the palette.
        const std::size_t oneEntry = encodeIconPng(image, 1).size();
        for (const int entries : paletteSizes) {
            const std::string label = name(c.kind) + " " + sizeText(c.width, c.height) +
                                      " palette " + std::to_string(entries);
            const std::vector<std::uint8_t> png = encodeIconPng(image, entries);
            checkFileShape(label, image, png, entries);
            check(png.size() == oneEntry + 3 * std::size_t(entries - 1),
                  label + ": each palette entry adds exactly 3 bytes");
            check(encodeIconPng(image, entries) == png, label + ": same bytes every time");
        }
        // Other encodings of the same pixels stay in shape and decode to the same image.
        for (const PngFilter filter : {PngFilter::None, PngFilter::Sub, PngFilter::Paeth}) {
            for (const PngStrategy strategy :
                 {PngStrategy::Default, PngStrategy::Rle, PngStrategy::Fixed}) {
                PngEncoding e;
                // Must equal the 3 passed to checkFileShape, which compares the PLTE length with
                // it.
                e.paletteEntries = 3;
                e.filter = filter;
                e.strategy = strategy;
                e.compressionLevel = 6;
                checkFileShape(name(c.kind) + " filter/strategy", image, encodeIconPng(image, e),
                               3);
            }
        }
    }
}

// Passes non-black colours and a non-zero variant on purpose: a Blank icon has to ignore them and
// come out fully clear.
void checkBlank() {
    const IconImage blank = drawIcon(IconKind::Blank, Rgb{1, 2, 3}, Rgb{4, 5, 6}, 16, 16, 77);
    bool allClear = true;
    for (const std::uint8_t b : blank.rgba) {
        allClear = allClear && b == 0;
    }
    check(allClear, "Blank: every pixel is (0, 0, 0, 0)");
    const std::vector<std::uint8_t> png = encodeIconPng(blank, kBlankIconPaletteEntries);
    // The signature, the fixed chunks and the empty shells of PLTE and IDAT take 98 bytes. A total
    // of 122 therefore leaves 24 for the palette and the compressed pixels together.
    check(png.size() == std::size_t(kBlankIconBytes),
          "Blank 16x16: " + std::to_string(png.size()) + " bytes, expected 122");
    checkFileShape("Blank 16x16", blank, png, kBlankIconPaletteEntries);
}

// Some encoding of the same pixels reaches each byte count modulo 3, so palette sizes
// (steps of 3) plus an encoding choice can hit any total.
void checkSizeResidues() {
    for (const IconKind kind : {IconKind::Sword, IconKind::Block, IconKind::Potion}) {
        const IconImage image = drawIcon(kind, Rgb{90, 140, 200}, Rgb{150, 100, 60}, 30, 30, 9);
        std::set<std::size_t> residues;
        // Nine levels times six filters give 54 encodings per icon. The palette count is left at
        // its default, since it moves the size by multiples of 3 and cannot change the remainder.
        for (int level = 1; level <= 9; ++level) {
            for (const PngFilter filter : {PngFilter::Adaptive, PngFilter::None, PngFilter::Sub,
                                           PngFilter::Up, PngFilter::Average, PngFilter::Paeth}) {
                PngEncoding e;
                e.compressionLevel = level;
                e.filter = filter;
                residues.insert(encodeIconPng(image, e).size() % 3);
            }
        }
        check(residues.size() == 3, name(kind) + ": encodings reach every size modulo 3");
    }
}

// The size search lands exactly on every byte count between the smallest file and that plus
// a full palette, and finds nothing below the smallest file.
void checkEncodingForSize() {
    const IconImage image = drawIcon(IconKind::Axe, Rgb{120, 200, 90}, Rgb{90, 60, 30}, 28, 28, 4);
    const std::size_t smallest = encodeIconPng(image, 1).size();
    // The first three targets cover all remainders modulo 3, and +1 and +2 cannot be reached by
    // palette entries alone. The last one stays below the 765 bytes that the 255 further entries
    // can add.
    for (const std::size_t target :
         {smallest, smallest + 1, smallest + 2, smallest + 100, smallest + 401, smallest + 700}) {
        const std::optional<PngEncoding> e = encodingForSize(image, target);
        const std::string label = "size search for " + std::to_string(target) + " bytes";
        check(e.has_value(), label + ": found");
        if (e) {
            const std::vector<std::uint8_t> png = encodeIconPng(image, *e);
            check(png.size() == target, label + ": got " + std::to_string(png.size()));
            checkFileShape(label, image, png, e->paletteEntries);
        }
    }
    // With the six chunks of this format, a file with one palette entry already takes 101 bytes
    // before any compressed pixels, so 60 is out of reach whatever the encoding.
    check(!encodingForSize(image, 60).has_value(), "no encoding makes a 60-byte file");
}

void checkBadInput() {
    const IconImage image = drawIcon(IconKind::Coin, Rgb{220, 180, 60}, Rgb{90, 60, 20}, 16, 16, 0);
    // Only std::invalid_argument counts as a refusal. Another exception type would leave the
    // lambda and, as main catches nothing, end the program. Each call below gets one thing wrong
    // and keeps the rest valid, so a refusal can be put down to that one thing.
    const auto throwsInvalid = [&](const IconImage &im, int entries, int level) {
        try {
            encodeIconPng(im, entries, level);
        } catch (const std::invalid_argument &) {
            return true;
        }
        return false;
    };
    // 0 and 257 sit just outside the 1 to 256 entries a PLTE chunk can hold, and level 10 is just
    // above zlib's highest level.
    check(throwsInvalid(image, 0, 9), "palette of 0 entries refused");
    check(throwsInvalid(image, 257, 9), "palette of 257 entries refused");
    check(throwsInvalid(image, 4, 10), "compression level 10 refused");
    IconImage truncated = image;
    // One byte short is enough: a 16x16 image needs 1024 bytes and this buffer has 1023.
    truncated.rgba.pop_back();
    check(throwsInvalid(truncated, 4, 9), "buffer shorter than width x height x 4 refused");
    check(throwsInvalid(IconImage{}, 4, 9), "empty image refused");
}

void checkPalette() {
    // 3 pixels of red, 2 of blue, 1 of green, 2 transparent: the palette lists colours by
    // frequency, ignores transparent pixels and pads with colours not in the image.
    IconImage image;
    image.width = 4;
    image.height = 2;
    const std::uint8_t px[8][4] = {{255, 0, 0, 255}, {0, 0, 255, 255}, {255, 0, 0, 255},
                                   {0, 0, 0, 0},     {0, 255, 0, 255}, {255, 0, 0, 255},
                                   {0, 0, 255, 255}, {0, 0, 0, 0}};
    for (const auto &p : px) {
        image.rgba.insert(image.rgba.end(), p, p + 4);
    }
    // Six entries for three opaque colours force three padding entries, which the distinctness
    // check below then covers.
    const std::vector<Rgb> palette = suggestedPalette(image, 6);
    check(palette.size() == 6, "palette has the requested size");
    const auto same = [](Rgb a, Rgb b) {
        return a.r == b.r && a.g == b.g && a.b == b.b;
    };
    // The size test comes first so that a palette that is too short is reported and not indexed
    // past its end.
    check(palette.size() >= 3 && same(palette[0], Rgb{255, 0, 0}) &&
              same(palette[1], Rgb{0, 0, 255}) && same(palette[2], Rgb{0, 255, 0}),
          "palette starts with the image's colours, most frequent first");
    // Packs each colour into one 24-bit key, red becoming 0xFF0000, so the set can order it. Image
    // colours and padding share the set, so padding that repeats an image colour is caught as
    // well.
    std::set<std::uint32_t> distinct;
    for (const Rgb c : palette) {
        distinct.insert((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
    }
    check(distinct.size() == palette.size(), "padding adds no colour twice");
    check(suggestedPalette(image, 2).size() == 2 &&
              same(suggestedPalette(image, 2)[1], Rgb{0, 0, 255}),
          "a short palette keeps the most frequent colours");
}

// ---- The art ----

void checkKindNames() {
    std::set<std::string> names;
    std::size_t index = 0;
    for (const IconKind kind : allIconKinds()) {
        const std::string n = name(kind);
        // Requires the enumerators to count up from 0 without gaps and allIconKinds() to list them
        // in that order. A kind added to the enum but placed elsewhere in the list fails here.
        check(static_cast<std::size_t>(kind) == index++, n + ": listed in declaration order");
        check(!n.empty() && names.insert(n).second, n + ": a name of its own");
        // Compares an optional with a value, so a name that is not found counts as unequal and
        // fails.
        check(iconKindFromName(n) == kind, n + ": found again by its name");
    }
    check(!iconKindFromName("Swordfish").has_value() && !iconKindFromName("").has_value(),
          "unknown names find no kind");
}

struct Colours {
    Rgb base, accent;
};
// Base and accent pairs shared by the art checks. checkDrawing relies on the second and third
// giving different pictures for every kind but Blank, so they need to stay clearly apart.
const Colours kColours[] = {{{150, 156, 168}, {150, 100, 58}},
                            {{232, 186, 60}, {196, 48, 60}},
                            {{52, 40, 70}, {236, 240, 246}}};

bool sameImage(const IconImage &a, const IconImage &b) {
    return a.width == b.width && a.height == b.height && a.rgba == b.rgba;
}

void checkDrawing() {
    const int sizes[][2] = {{8, 6},   {8, 8},   {12, 10}, {16, 16}, {22, 30},
                            {32, 32}, {44, 20}, {40, 96}, {74, 74}, {74, 112}};
    for (const IconKind kind : allIconKinds()) {
        // Blank draws no opaque pixel and ignores its colours, so it could not pass the checks
        // below. checkBlank covers it.
        if (kind == IconKind::Blank) {
            continue;
        }
        for (const auto &size : sizes) {
            const std::string label = name(kind) + " " + sizeText(size[0], size[1]);
            const IconImage a =
                drawIcon(kind, kColours[1].base, kColours[1].accent, size[0], size[1], 3);
            int opaque = 0;
            bool clean = true;
            for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
                const std::uint8_t alpha = a.rgba[i + 3];
                opaque += alpha == 255;
                // Alpha is all or nothing, with no soft edges, and a transparent pixel must carry
                // no leftover colour.
                clean = clean && (alpha == 255 || (alpha == 0 && a.rgba[i] == 0 &&
                                                   a.rgba[i + 1] == 0 && a.rgba[i + 2] == 0));
            }
            check(opaque > 0, label + ": draws something");
            check(clean, label + ": pixels are opaque or (0, 0, 0, 0)");
            check(sameImage(
                      a, drawIcon(kind, kColours[1].base, kColours[1].accent, size[0], size[1], 3)),
                  label + ": deterministic");
            const IconImage other =
                drawIcon(kind, kColours[2].base, kColours[2].accent, size[0], size[1], 3);
            check(!sameImage(a, other), label + ": colours change the picture");
        }
    }
    // Sizes outside the range are clamped, not refused.
    const IconImage tiny = drawIcon(IconKind::Sword, kColours[0].base, kColours[0].accent, 1, 1, 0);
    check(tiny.width == kIconMinWidth && tiny.height == kIconMinHeight, "tiny size clamped");
    const IconImage huge =
        drawIcon(IconKind::Sword, kColours[0].base, kColours[0].accent, 500, 500, 0);
    check(huge.width == kIconMaxWidth && huge.height == kIconMaxHeight, "huge size clamped");
}

// FNV-1a over the pixels.
std::uint64_t fingerprint(const IconImage &image) {
    std::uint64_t h = 1469598103934665603ull;
    for (const std::uint8_t b : image.rgba) {
        h = (h ^ b) * 1099511628211ull;
    }
    return h;
}

// Each kind draws pictures of its own: a table row that names another kind's drawing, or two
// rows of the animal-shape table that agree, would give two kinds the same picture for some
// variant, since a variant's detail picks come from a short list of options.
void checkKindsLookApart() {
    constexpr std::uint32_t kVariants = 64;
    // The key pairs the variant with the fingerprint, so kinds are compared only at the same
    // variant: kind A at variant 7 is held against kind B at variant 7, not at 8.
    std::map<std::pair<std::uint32_t, std::uint64_t>, std::string> pictures;
    for (const IconKind kind : allIconKinds()) {
        if (kind == IconKind::Blank) {
            continue;
        }
        for (std::uint32_t v = 0; v < kVariants; ++v) {
            const IconImage image = drawIcon(kind, kColours[0].base, kColours[0].accent, 32, 32, v);
            // emplace keeps an entry that is already there and returns its position, so on a clash
            // at->second names the kind that drew the picture first.
            const auto [at, added] = pictures.emplace(std::pair{v, fingerprint(image)}, name(kind));
            check(added || at->second == name(kind), name(kind) + ": variant " + std::to_string(v) +
                                                         " draws the picture of " + at->second);
        }
    }
}

void checkVariantsDistinct() {
    const int sizes[][2] = {{12, 12}, {16, 16}, {26, 30}};
    constexpr std::uint32_t kVariants = 200;
    for (const IconKind kind : allIconKinds()) {
        if (kind == IconKind::Blank) {
            continue;
        }
        for (const auto &size : sizes) {
            // Fingerprints stand in for the pixels: two different images sharing one would
            // only make this check fail, never pass wrongly.
            std::set<std::uint64_t> seen;
            for (std::uint32_t v = 0; v < kVariants; ++v) {
                seen.insert(fingerprint(
                    drawIcon(kind, kColours[0].base, kColours[0].accent, size[0], size[1], v)));
            }
            check(seen.size() == kVariants, name(kind) + " " + sizeText(size[0], size[1]) + ": " +
                                                std::to_string(seen.size()) +
                                                " distinct images of 200 variants");
        }
    }
}

// A species' marks show on its fish: each mark changes the picture of the side-view fish, the
// names find the marks again, and a kind that draws no marks ignores them.
void checkMarks() {
    const char *names[] = {"Stripe",  "Bars",     "Spots", "Scales",     "Whiskers",
                           "Barbels", "SpinyFin", "Belly", "ForkedTail", "HookedJaw"};
    const IconKind sideFish[] = {IconKind::SlimFish, IconKind::DeepFish, IconKind::LongFish,
                                 IconKind::SmallFish};
    // Collects the marks as bits of one mask, for the check at the end that passes them all to
    // drawIcon at once.
    std::uint32_t all = 0;
    for (const char *n : names) {
        const std::optional<IconMark> mark = iconMarkFromName(n);
        check(mark.has_value(), std::string(n) + ": a mark of that name");
        if (!mark) {
            continue;
        }
        all |= *mark;
        for (const IconKind kind : sideFish) {
            // Both pictures use the same colours, size and variant, so the mark is the only thing
            // that can make them differ.
            const IconImage plain = drawIcon(kind, kColours[1].base, kColours[1].accent, 40, 24, 7);
            const IconImage marked =
                drawIcon(kind, kColours[1].base, kColours[1].accent, 40, 24, 7, *mark);
            check(!sameImage(plain, marked), name(kind) + " 40x24: the mark " + n + " shows");
        }
    }
    check(!iconMarkFromName("Polka").has_value() && !iconMarkFromName("").has_value(),
          "unknown mark names find no mark");
    // One drawing with the full mask stands for all the marks: if any of them altered these kinds,
    // the picture would most likely differ from the plain one.
    for (const IconKind kind : {IconKind::Sword, IconKind::Potion, IconKind::FoxBell}) {
        check(sameImage(drawIcon(kind, kColours[0].base, kColours[0].accent, 32, 32, 5),
                        drawIcon(kind, kColours[0].base, kColours[0].accent, 32, 32, 5, all)),
              name(kind) + ": marks leave a kind without marks as it is");
    }
}

// Flat art compresses well: even the largest icons stay far below the 2,345-byte ceiling
// with a modest palette.
void checkCompressedSize() {
    // Leaves room for a full palette: going from 16 to 256 entries adds 720 bytes, so a file at
    // the budget grows to 2220, still under the ceiling.
    constexpr std::size_t kBudget = 1500;
    for (const IconKind kind : allIconKinds()) {
        for (const Colours &c : kColours) {
            const IconImage image = drawIcon(kind, c.base, c.accent, 74, 112, 11);
            const std::size_t bytes = encodeIconPng(image, 16).size();
            check(bytes <= kBudget, name(kind) + " 74x112: " + std::to_string(bytes) +
                                        " bytes with 16 palette entries");
        }
    }
}

} // namespace

int main(int argc, char **argv) {
    // One part per argument, so CTest can run the parts side by side; none runs them all.
    const std::string part = argc > 1 ? argv[1] : "all";
    const bool all = part == "all";
    // Stays false when no block below recognises the argument. Without it a mistyped part would
    // run nothing and still report success. A new part has to set it and be added to the usage
    // text.
    bool known = all;
    if (all || part == "format") {
        known = true;
        checkFormat();
        checkBlank();
        checkSizeResidues();
        checkEncodingForSize();
        checkBadInput();
        checkPalette();
    }
    if (all || part == "drawing") {
        known = true;
        checkKindNames();
        checkDrawing();
        checkKindsLookApart();
        checkMarks();
        checkCompressedSize();
    }
    if (all || part == "variants") {
        known = true;
        checkVariantsDistinct();
    }
    if (!known) {
        std::fprintf(stderr, "usage: icon_art_check [all|format|drawing|variants]\n");
        // Differs from the 1 used for failed checks, so a wrong argument can be told from a real
        // failure. Either one makes CTest report the test as failed.
        return 2;
    }
    if (failures != 0) {
        std::fprintf(stderr, "%d check(s) failed\n", failures);
        return 1;
    }
    std::printf("icon art checks passed (%s)\n", part.c_str());
    return 0;
}
