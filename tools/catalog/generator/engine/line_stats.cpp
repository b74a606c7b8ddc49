/*
 * Copies the figures under "stats" into an item, using the field schema to find each key's
 * position and to choose between whole-number and fraction writing.
 */
#include "line_stats.h"

#include "item_lines.h"

void writeLineStats(Item &item, const ContentRow &row, int tier) {
    if (!row.has("stats")) {
        return;
    }
    const nlohmann::json &stats = row.json("stats");
    if (!stats.is_object()) {
        row.fail("\"stats\" must map record keys to figures");
    }
    // Wrapping the object as a row lets figureForTier look up each stat by its key.
    const ContentRow figures(row.where(), stats);
    for (const auto &entry : stats.items()) {
        const FieldSchema *schema = findFieldSchema(entry.key());
        if (schema == nullptr ||
            (schema->kind != ValueKind::Integer && schema->kind != ValueKind::Fraction)) {
            row.fail("\"stats\": \"" + entry.key() + "\" is not a position that holds a figure");
        }
        const std::optional<int> figure = figureForTier(figures, entry.key().c_str(), tier);
        if (!figure) {
            continue; // below the tier the figure starts at
        }
        const Field field = static_cast<Field>(schema->position);
        if (schema->kind == ValueKind::Fraction) {
            // The figure is a percentage, so 5 becomes five hundredths, 0.05.
            item[field] = hundredths(*figure);
        } else {
            item.set(field, *figure);
        }
    }
}
