/*
 * Writes a plain-text account of one catalog item. findExplainedItem picks the item, then
 * explainItem prints its origin and steering decisions and lets one helper each cover the filled
 * fields, the recipe and description, and the icon. The figures printed beside them are the fixed
 * targets, not a count of the catalog; only the number of items sharing an icon is counted here.
 */
#include "explain.h"

#include "catalog_figures.h"
#include "gbk.h"
#include "targets.h"

#include <charconv>
#include <sstream>

namespace {

std::string position(Field field) {
    const FieldSchema &schema = schemaOf(field);
    return figurePosition(schema.position) + " " + std::string(schema.field);
}

// The figure each filled position counts toward, with the count the catalog must show.
void explainFields(const Item &item, std::ostream &out) {
    out << "fills (each position's records are a fixed count):\n";
    for (const FilledQuota &quota : kFilled) {
        // The icon is left out because explainIcon reports it with its file; a field the item
        // lacks counts toward no figure.
        if (quota.field == Field::icon || !item.has(quota.field)) {
            continue;
        }
        std::string value = item[quota.field];
        // Line breaks become " / " to keep each field on one output line. Searching again from the
        // same place cannot loop forever, since the replacement holds no line break.
        for (std::size_t at = value.find("\r\n"); at != std::string::npos;
             at = value.find("\r\n", at)) {
            value.replace(at, 2, " / ");
        }
        out << "  " << position(quota.field) << " = " << value << "  -> \"filled "
            << figurePosition(positionOf(quota.field)) << "\" " << quota.records << "\n";
    }
}

// Counts the lines before the first one that is empty or ends in ']'. "Anvil\r\n[Bar]" gives 1:
// "Anvil" is counted, then "[Bar]" stops the loop. On the last line `end` is npos, so substr takes
// the rest and `start` jumps to the end.
int stationLines(const std::string &recipe) {
    int lines = 0;
    for (std::size_t start = 0; start < recipe.size();) {
        const std::size_t end = recipe.find("\r\n", start);
        const std::string line = recipe.substr(start, end - start);
        if (line.empty() || line.back() == ']') {
            break;
        }
        ++lines;
        start = end == std::string::npos ? recipe.size() : end + 2;
    }
    return lines;
}

void explainRecipeAndText(const Item &item, std::ostream &out) {
    if (item.has(Field::recipe)) {
        static const char *const kStationFigures[] = {
            "recipes without station", "recipes with one station", "recipes with two stations"};
        static const int kStationCounts[] = {kRecipesWithoutStation, kRecipesWithOneStation,
                                             kRecipesWithTwoStations};
        // Capped at 2 because it indexes the two arrays above, which hold three entries each in
        // the same order.
        const int stations = std::min(stationLines(item[Field::recipe]), 2);
        out << "recipe: " << gbkLength(item[Field::recipe]) << " bytes -> \""
            << kStationFigures[stations] << "\" " << kStationCounts[stations] << "\n";
    }
    if (item.has(Field::description)) {
        const std::string &text = item[Field::description];
        const bool twoLines = text.find("\r\n") != std::string::npos;
        out << "description: " << gbkLength(text) << " bytes"
            << (twoLines ? " on two lines -> \"two-line descriptions\" " +
                               std::to_string(kTwoLineDescriptions)
                         : std::string())
            << (text.back() == ' ' ? " -> \"descriptions ending in a space\" " +
                                         std::to_string(kDescriptionsEndingInSpace)
                                   : std::string())
            << "\n";
    }
}

void explainIcon(const GeneratedCatalog &generated, const Item &item, std::ostream &out) {
    // Throws if the item has no entry in byItem, so this may only be called once icons have been
    // assigned.
    const std::size_t index = generated.icons.byItem.at(item.key);
    const IconFile &file = generated.icons.files[index];
    int users = 0;
    for (const auto &[key, fileIndex] : generated.icons.byItem) {
        users += fileIndex == index ? 1 : 0;
    }
    // PNG numbers are big-endian: bytes 0, 0, 1, 0 make 256. Width sits at offset 16, after the
    // 8-byte signature and the 4-byte length and 4-byte type of the first chunk; height follows at
    // 20.
    auto be32 = [&file](std::size_t at) {
        return file.bytes[at] << 24 | file.bytes[at + 1] << 16 | file.bytes[at + 2] << 8 |
               file.bytes[at + 3];
    };
    // The PNG header's width and height (the generator writes whole, well-formed files).
    out << "icon: " << file.path << ", " << be32(16) << "x" << be32(20) << ", " << file.bytes.size()
        << " bytes -> \"png payload bytes\" " << kPngBytes;
    // `users` includes this item, so 2 means it shares the file with one other.
    if (users == 2) {
        out << "; shared -> \"icons used twice\" " << kSharedIcons;
    }
    out << "\n";
}

} // namespace

const Item *findExplainedItem(const Catalog &catalog, std::string_view name) {
    int id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole text must be a number for it to count as an id, so "12" qualifies and "12 x" does
    // not; an empty text or one too large for int fails as well.
    const bool isId = error == std::errc() && end == name.data() + name.size();
    for (const Item &item : catalog.items()) {
        // Key, English name and id are tried together on each item, so if a text fits several
        // items the first in catalog order is returned. The pointer leads into the catalog and is
        // null when nothing fits.
        if (item.key == name || item.english == name || (isId && item.id == id)) {
            return &item;
        }
    }
    return nullptr;
}

std::string explainItem(const GeneratedCatalog &generated, const Item &item) {
    std::ostringstream out;
    out << "id " << item.id << " " << item.english << " (" << item.chinese << "), key " << item.key
        << "\n";
    out << "made by: " << item.madeBy << ", tier " << item.tier << "\n";
    if (!item.steering.empty()) {
        out << "steering:\n";
        for (const std::string &decision : item.steering) {
            out << "  " << decision << "\n";
        }
    }
    explainFields(item, out);
    explainRecipeAndText(item, out);
    explainIcon(generated, item, out);
    return out.str();
}
