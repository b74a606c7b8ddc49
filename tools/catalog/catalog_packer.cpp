#include "catalog_packer.h"

#include "catalog_files.h"
#include "catalog_rules.h"
#include "dependency_list.h"
#include "gbk_encoding.h"
#include "message_text.h"
#include "png_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string_view>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr std::string_view kItemsFile = "items.jsonl";
constexpr std::int32_t kBlankId = 0;
constexpr std::uint32_t kBlankIconSide = 16;
constexpr std::int32_t kBlockVersion = 1;
// No field of a record holds an array or an object, so deeper values are
// dropped while parsing: they are refused whatever they hold, and a message
// shows only an excerpt, which never reaches this deep.
constexpr int kDeepestKept = 64;
static_assert(kDeepestKept > static_cast<int>(kExcerptLength));

// The longest value of any field in GBK bytes: the longest text (numbers are far shorter).
// Every character takes at least one GBK byte, so a text of more characters is refused before
// its conversion, which is slow to name the character GBK lacks in a long text.
std::size_t longestValue() {
    std::int64_t longest = 0;
    for (const PositionRule &rule : positionRules()) {
        if (rule.kind == ValueKind::Text || rule.kind == ValueKind::AsciiText ||
            rule.kind == ValueKind::Recipe) {
            longest = std::max(longest, rule.max);
        }
    }
    return static_cast<std::size_t>(longest);
}
const std::size_t kLongestValue = longestValue();

// The number of characters of a UTF-8 text (the parser has checked that it is UTF-8).
std::size_t characterCount(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<std::uint8_t>(c) & 0xc0) != 0x80;
    }));
}

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// What the parser has seen of a line so far, for the duplicate-key check and
// for naming the item and field in a message about a line that is no JSON.
struct LineProgress {
    std::set<std::string> keys;
    std::vector<std::string> repeatedKeys;
    std::optional<std::string> field; // the top-level key whose value is being read
    std::optional<std::string> id;    // the id as written, once read
};

// A JSON integer as the signed number it is; numbers beyond 64 bits become
// the largest value, which lies beyond every id range.
std::int64_t signedValue(const json &number) {
    if (number.is_number_unsigned() &&
        number.get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return number.get<std::int64_t>();
}

struct Icon {
    std::vector<std::uint8_t> bytes;
    std::string problem;
    IconFacts facts;
};

struct ParsedLine {
    json object;
    std::vector<std::string> repeatedKeys;
};

// One line of items.jsonl, checked field by field.
struct Record {
    int line = 0;
    std::int32_t id = 0;
    // Position p - 1: the GBK bytes of the value, or the icon's path.
    std::array<std::optional<std::string>, kPositionsPerRecord> values;
    // Position p - 1: a value was given but refused, already reported.
    std::array<bool, kPositionsPerRecord> refused{};
    const Icon *icon = nullptr;

    const std::optional<std::string> &value(std::string_view field) const {
        return values[findPositionRule(field)->position - 1];
    }
    bool isRefused(std::string_view field) const {
        return refused[findPositionRule(field)->position - 1];
    }
};

// The block kept in memory, for packCatalog() without a sink of its own.
class MemorySink : public BlockSink {
public:
    void append(std::string_view bytes) override {
        block_.insert(block_.end(), bytes.begin(), bytes.end());
    }
    void overwrite(std::size_t offset, std::string_view bytes) override {
        std::copy(bytes.begin(), bytes.end(), block_.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    std::vector<std::uint8_t> take() { return std::move(block_); }

private:
    std::vector<std::uint8_t> block_;
};

void appendWord(std::string &out, std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>(word >> shift));
    }
}

class Packer {
public:
    Packer(fs::path folder, PackOptions options, BlockSink &sink)
        : folder_(std::move(folder)), options_(options), expectedId_(options.firstId), sink_(sink) {
    }

    // Reads items.jsonl from the folder, or takes items as its text.
    PackResult run(const std::optional<std::string_view> &items);

private:
    bool openFolder();
    void readItems(std::string_view text);
    void readLine(std::string_view text, int line);
    std::optional<ParsedLine> parseLine(std::string_view text, int line);
    bool takeId(const json &object, int line);
    void readField(Record &record, const std::string &key, const json &value);
    void readText(Record &record, const PositionRule &rule, const json &value);
    bool checkIrregular(Record &record, const PositionRule &rule, const std::string &gbk);
    void readIcon(Record &record, const json &value);
    const Icon &loadIcon(const fs::path &path);
    void checkRecord(Record &record);
    void checkBlankRecord(Record &record);
    void checkUnique(Record &record);
    void startBlock();
    void appendRecord(const Record &record);
    void finishBlock();

    std::string where(int line) const {
        return std::string(kItemsFile) + ":" + std::to_string(line);
    }
    std::string where(const Record &record) const {
        return where(record.line) + ": item " + std::to_string(record.id);
    }
    void problem(Record &record, std::string_view field, const std::string &what) {
        if (const PositionRule *rule = findPositionRule(field)) {
            record.refused[rule->position - 1] = true;
        }
        problem(where(record) + ", field " + quotedExcerpt(field) + ": " + what);
    }
    void problem(const std::string &what) {
        if (problems_.size() < kProblemsKept) {
            problems_.push_back(what);
        }
        ++problemCount_;
    }
    PackResult result();

    fs::path folder_;
    std::optional<CatalogFolder> catalog_;
    PackOptions options_;
    std::int64_t expectedId_;
    std::vector<std::string> problems_;
    std::size_t problemCount_ = 0;
    bool unreadable_ = false;
    std::vector<fs::path> filesRead_;
    BlockSink &sink_;
    std::size_t streamLength_ = 0;
    std::string chunks_; // one record's chunks, appended to the sink at once
    std::map<fs::path, Icon> icons_;
    // For each position: first holder of each value, and of an irregular value.
    std::array<std::map<std::string, std::int32_t>, kPositionsPerRecord> holders_;
    std::array<std::optional<std::int32_t>, kPositionsPerRecord> irregularHolder_;
};

PackResult Packer::run(const std::optional<std::string_view> &items) {
    if (options_.firstId > kBlankId || options_.lastId < kBlankId) {
        problem("the id range must include the blank record, id 0");
        return result();
    }
    if (!openFolder()) {
        return result();
    }
    if (items) {
        readItems(*items);
        return result();
    }
    CatalogFile file = catalog_->read(kItemsFile, kLargestItemsFile,
                                      "more than the " + std::to_string(kLargestItemsFile) +
                                          " bytes a catalog may hold");
    if (!file.problem.empty()) {
        problem(printable((folder_ / kItemsFile).string()) + " " + file.problem);
        unreadable_ = true;
        return result();
    }
    filesRead_.push_back(folder_ / kItemsFile);
    readItems({reinterpret_cast<const char *>(file.bytes.data()), file.bytes.size()});
    return result();
}

bool Packer::openFolder() {
    std::string why;
    catalog_ = CatalogFolder::open(folder_, why, options_.lookup);
    if (!catalog_) {
        problem("cannot read " + printable((folder_ / kItemsFile).string()) +
                ": the catalog folder cannot be used (" + why + ")");
        unreadable_ = true;
    }
    return catalog_.has_value();
}

void Packer::readItems(std::string_view text) {
    startBlock();
    int line = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        readLine(text.substr(0, end), ++line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    if (line == 0) {
        problem(std::string(kItemsFile) + ": the file is empty; ids " +
                std::to_string(options_.firstId) + " to " + std::to_string(options_.lastId) +
                " are missing");
    } else if (expectedId_ <= options_.lastId) {
        problem(where(line) + ": the catalog ends before id " + std::to_string(expectedId_) +
                "; ids up to " + std::to_string(options_.lastId) + " are missing");
    }
    finishBlock();
}

PackResult Packer::result() {
    PackResult result;
    result.problems = std::move(problems_);
    result.problemCount = problemCount_;
    result.unreadable = unreadable_;
    result.filesRead = std::move(filesRead_);
    return result;
}

void Packer::readLine(std::string_view text, int line) {
    if (text.find_first_not_of(" \t\r") == std::string_view::npos) {
        problem(where(line) + ": empty line");
        return;
    }
    std::optional<ParsedLine> parsed = parseLine(text, line);
    if (!parsed || !takeId(parsed->object, line)) {
        return;
    }
    Record record;
    record.line = line;
    record.id = static_cast<std::int32_t>(expectedId_ - 1);
    for (const std::string &key : parsed->repeatedKeys) {
        problem(record, key, "written twice");
    }
    for (const auto &[key, value] : parsed->object.items()) {
        if (key != "id") {
            readField(record, key, value);
        }
    }
    checkRecord(record);
    checkUnique(record);
    if (problemCount_ == 0) {
        appendRecord(record);
    }
}

// The line as a JSON object, each key once; nullopt when it is none (reported, and counted as
// the expected item's line, so that one bad line gives one message, not two).
std::optional<ParsedLine> Packer::parseLine(std::string_view text, int line) {
    // The parser would skip the mark at the start of its input, which is the start of a line.
    if (text.starts_with(kByteOrderMark)) {
        problem(where(line) + ": starts with the character U+FEFF (a byte order mark); "
                              "items.jsonl is UTF-8 without one");
        ++expectedId_;
        return std::nullopt;
    }
    LineProgress seen;
    json::parser_callback_t note = [&](int depth, json::parse_event_t event, json &parsed) {
        if (depth > kDeepestKept) {
            return false;
        }
        if (depth == 1 && event == json::parse_event_t::key) {
            seen.field = parsed.get<std::string>();
            if (!seen.keys.insert(*seen.field).second) {
                seen.repeatedKeys.push_back(*seen.field);
            }
        } else if (depth == 1 && (event == json::parse_event_t::value ||
                                  event == json::parse_event_t::array_end ||
                                  event == json::parse_event_t::object_end)) {
            if (seen.field == "id" && parsed.is_number_integer()) {
                seen.id = parsed.dump();
            }
            seen.field.reset();
        }
        return true;
    };
    json object;
    try {
        object = json::parse(text, note);
    } catch (const json::exception &error) {
        problem(where(line) + (seen.id ? ": item " + *seen.id : std::string()) +
                (seen.field ? (seen.id ? ", field " : ": field ") + quotedExcerpt(*seen.field)
                            : std::string()) +
                ": not valid JSON: " + jsonErrorExcerpt(error.what()));
        ++expectedId_;
        return std::nullopt;
    }
    if (!object.is_object()) {
        problem(where(line) + ": not a JSON object");
        ++expectedId_;
        return std::nullopt;
    }
    return ParsedLine{std::move(object), std::move(seen.repeatedKeys)};
}

// Whether the object holds the expected id; it is then the record's, and the next is expected.
bool Packer::takeId(const json &object, int line) {
    auto id = object.find("id");
    if (id == object.end() || !id->is_number_integer()) {
        problem(where(line) + ": \"id\" is missing or not an integer" +
                (id == object.end() ? std::string() : " (" + jsonExcerpt(*id) + ")"));
        ++expectedId_;
        return false;
    }
    const std::int64_t idValue = signedValue(*id);
    if (idValue != expectedId_ || idValue > options_.lastId) {
        problem(where(line) + ": id " + id->dump() +
                (expectedId_ > options_.lastId
                     ? " lies beyond the last id " + std::to_string(options_.lastId)
                     : " where id " + std::to_string(expectedId_) + " was expected") +
                " (ids run in ascending order, each once)");
        if (idValue > expectedId_ && idValue <= options_.lastId) {
            expectedId_ = idValue + 1; // one message for a gap, not one per line after it
        }
        return false;
    }
    ++expectedId_;
    return true;
}

void Packer::readField(Record &record, const std::string &key, const json &value) {
    const PositionRule *rule = findPositionRule(key);
    if (rule == nullptr) {
        problem(record, key, "unknown field");
    } else if (rule->kind == ValueKind::Png) {
        readIcon(record, value);
    } else if (rule->kind == ValueKind::Flag) {
        if (!value.is_boolean() || !value.get<bool>()) {
            problem(record, key, "a flag is JSON true or absent, not " + jsonExcerpt(value));
            return;
        }
        record.values[rule->position - 1] = "true";
    } else if (rule->kind == ValueKind::None) {
        problem(record, key, checkValue(*rule, {}));
    } else {
        readText(record, *rule, value);
    }
}

// A value written as a JSON string: texts, and numbers kept with their exact digits.
void Packer::readText(Record &record, const PositionRule &rule, const json &value) {
    if (!value.is_string()) {
        problem(record, rule.field, "must be a JSON string, not " + jsonExcerpt(value));
        return;
    }
    const std::string &text = value.get_ref<const std::string &>();
    if (text.empty()) {
        problem(record, rule.field, "empty string (leave the field out for no value)");
        return;
    }
    if (const std::size_t characters = characterCount(text); characters > kLongestValue) {
        problem(record, rule.field,
                jsonExcerpt(value) + " holds " + std::to_string(characters) +
                    " characters; no field holds more than " + std::to_string(kLongestValue) +
                    " bytes");
        return;
    }
    GbkText gbk = utf8ToGbk(text);
    if (!gbk.problem.empty()) {
        problem(record, rule.field, gbk.problem);
        return;
    }
    if (std::string what = checkValue(rule, gbk.bytes); !what.empty()) {
        const bool number = rule.kind == ValueKind::Integer || rule.kind == ValueKind::Fraction ||
                            rule.kind == ValueKind::IntegerOrFraction;
        problem(record, rule.field, (number ? "" : "the text " + jsonExcerpt(value) + " ") + what);
        return;
    }
    if (checkIrregular(record, rule, gbk.bytes)) {
        record.values[rule.position - 1] = std::move(gbk.bytes);
    }
}

// Whether the value may stand: it is no irregular value, or the first of its position.
bool Packer::checkIrregular(Record &record, const PositionRule &rule, const std::string &gbk) {
    if (!rule.irregularAllowed || integerValue(gbk) >= 0) {
        return true;
    }
    std::optional<std::int32_t> &holder = irregularHolder_[rule.position - 1];
    if (holder) {
        problem(record, rule.field,
                "a second irregular value (item " + std::to_string(*holder) +
                    " holds one already; this field allows one in the catalog)");
        return false;
    }
    holder = record.id;
    return true;
}

void Packer::readIcon(Record &record, const json &value) {
    if (!value.is_string() || value.get_ref<const std::string &>().empty()) {
        problem(record, "icon", "must be a file path (a JSON string), not " + jsonExcerpt(value));
        return;
    }
    const std::string &written = value.get_ref<const std::string &>();
    if (std::string what = unnameableInDependencyList(written); !what.empty()) {
        problem(record, "icon", jsonExcerpt(value) + " " + what);
        return;
    }
    const fs::path path = fs::path(written).lexically_normal();
    if (path.is_absolute() || path.empty() || *path.begin() == "..") {
        problem(record, "icon", jsonExcerpt(value) + " is not a path inside the catalog folder");
        return;
    }
    const Icon &icon = loadIcon(path);
    if (!icon.problem.empty()) {
        problem(record, "icon", jsonExcerpt(value) + " " + icon.problem);
        return;
    }
    record.values[findPositionRule("icon")->position - 1] = path.string();
    record.icon = &icon;
}

// The icon file at path, read and checked once however many records name it.
const Icon &Packer::loadIcon(const fs::path &path) {
    auto [it, added] = icons_.try_emplace(path);
    Icon &icon = it->second;
    if (!added) {
        return icon;
    }
    const PositionRule &rule = *findPositionRule("icon");
    CatalogFile file = catalog_->read(
        path, rule.max, "not " + std::to_string(rule.min) + " to " + std::to_string(rule.max));
    icon.problem = file.problem;
    if (file.problem.empty()) {
        filesRead_.push_back(folder_ / path);
        icon.bytes = std::move(file.bytes);
        icon.problem = checkIconPng(icon.bytes, icon.facts);
    }
    return icon;
}

// Rules between the fields of one record. A field refused already counts as
// neither present nor absent, so that one fault gives one message.
void Packer::checkRecord(Record &record) {
    if (!record.value("icon") && !record.isRefused("icon")) {
        problem(record, "icon", "missing (every record has an icon)");
    }
    if (record.id == kBlankId) {
        checkBlankRecord(record);
        return;
    }
    for (std::string_view field : {"englishName", "name"}) {
        if (!record.value(field) && !record.isRefused(field)) {
            problem(record, field, "missing (every record but id 0 has it)");
        }
    }
    if (record.value("recipe").has_value() != record.value("craftYield").has_value() &&
        !record.isRefused("recipe") && !record.isRefused("craftYield")) {
        problem(record, "craftYield",
                record.value("recipe") ? "missing (a recipe needs its yield)"
                                       : "present without a recipe");
    }
    if (record.value("damageBonus4") != record.value("critBonus2") &&
        !record.isRefused("damageBonus4") && !record.isRefused("critBonus2")) {
        problem(record, "damageBonus4", "differs from critBonus2 (the two are always equal)");
    }
}

void Packer::checkBlankRecord(Record &record) {
    for (const PositionRule &rule : positionRules()) {
        if (rule.kind != ValueKind::Png && record.values[rule.position - 1]) {
            problem(record, rule.field, "the blank record holds only its icon");
        }
    }
    if (record.icon != nullptr &&
        (record.icon->facts.width != kBlankIconSide ||
         record.icon->facts.height != kBlankIconSide || !record.icon->facts.fullyTransparent)) {
        problem(record, "icon", "the blank record's icon is a fully transparent 16 by 16 image");
    }
}

void Packer::checkUnique(Record &record) {
    for (const PositionRule &rule : positionRules()) {
        const std::optional<std::string> &value = record.values[rule.position - 1];
        if (!rule.unique || !value) {
            continue;
        }
        auto [it, added] = holders_[rule.position - 1].try_emplace(*value, record.id);
        if (!added) {
            problem(record, rule.field,
                    gbkExcerpt(*value) + " is held by item " + std::to_string(it->second) +
                        " already (no value twice)");
        }
    }
}

void Packer::startBlock() {
    std::string header;
    appendWord(header, kBlockVersion);
    appendWord(header, 0); // the stream length, known at the end
    sink_.append(header);
}

// The record's 42 chunks, appended as soon as it is checked: no record is kept.
void Packer::appendRecord(const Record &record) {
    chunks_.clear();
    for (const PositionRule &rule : positionRules()) {
        if (rule.kind == ValueKind::Png) {
            appendWord(chunks_, static_cast<std::uint32_t>(record.icon->bytes.size()));
            chunks_.append(record.icon->bytes.begin(), record.icon->bytes.end());
            continue;
        }
        const std::optional<std::string> &value = record.values[rule.position - 1];
        appendWord(chunks_, value ? static_cast<std::uint32_t>(value->size()) : 0);
        if (value) {
            chunks_ += *value;
        }
    }
    streamLength_ += chunks_.size();
    if (streamLength_ <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        sink_.append(chunks_);
    }
}

void Packer::finishBlock() {
    if (problemCount_ > 0) {
        return;
    }
    if (streamLength_ > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        problem("the chunk stream would be longer than 2^31 - 1 bytes");
        return;
    }
    std::string length;
    appendWord(length, static_cast<std::uint32_t>(streamLength_));
    sink_.overwrite(4, length);
}

PackResult pack(const fs::path &folder, const std::optional<std::string_view> &items,
                const PackOptions &options, BlockSink *sink) {
    try {
        MemorySink memory;
        PackResult result = Packer(folder, options, sink ? *sink : memory).run(items);
        if (sink == nullptr && result.problemCount == 0) {
            result.block = memory.take();
        }
        return result;
    } catch (const std::exception &error) {
        // Memory or a library gave out: the catalog cannot be packed, and says why.
        PackResult result;
        result.problems.push_back("cannot pack the catalog: " + excerpt(error.what()));
        result.problemCount = 1;
        return result;
    } catch (...) {
        PackResult result;
        result.problems.push_back("cannot pack the catalog: an unknown failure");
        result.problemCount = 1;
        return result;
    }
}

} // namespace

PackResult packCatalog(const fs::path &folder, const PackOptions &options, BlockSink *sink) {
    return pack(folder, std::nullopt, options, sink);
}

PackResult packCatalogItems(const fs::path &folder, std::string_view items,
                            const PackOptions &options) {
    return pack(folder, items, options, nullptr);
}
