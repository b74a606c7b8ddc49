#pragma once
// The description texts of the content (texts/descriptions.jsonl and texts/remarks.jsonl): what
// each kind of item does, and the remarks that may close a description.

#include <string>
#include <vector>

struct Item;

struct DescriptionText {
    std::string items; // the key beginning it describes; "dye/*-element" also fixes the end
    std::string text;  // "@": the Chinese name, stripped
    std::vector<std::string> strip, stripFront;
    bool onlyElemental = false;
    bool exactly = false;   // always written, as it stands
    std::string secondLine; // always written, with this second line
    std::string where;      // file and line, for messages
};

// Kinds of item a remark suits.
enum RemarkSuits : unsigned { kGear = 1, kUsable = 2, kPlaced = 4, kGoods = 8 };

struct Remark {
    std::string text;
    unsigned suits = 0;
};

struct DescriptionTexts {
    std::vector<DescriptionText> texts;
    std::vector<Remark> remarks;
};

// Read from the content folder; a row that cannot be used, or that an earlier row hides, stops
// the generator with its file and line.
DescriptionTexts readDescriptionTexts();

// The first text whose items the item is, or nullptr.
const DescriptionText *textFor(const DescriptionTexts &texts, const Item &item);
// The text with its "@" written out for the item.
std::string sentenceFor(const DescriptionText &text, const Item &item);
