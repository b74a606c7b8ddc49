#pragma once
// The description texts of the content (texts/descriptions.jsonl and texts/remarks.jsonl): what
// each kind of item does, and the remarks that may close a description.

#include <string>
#include <vector>

struct Item;

struct DescriptionText {
    std::string items; // the key beginning it describes; "dye/*-element" also fixes the end
    // Ways of saying it, of one meaning: "@" is the Chinese name, stripped; "{damage}" the
    // item's own figure of that record field (a way that names a figure the item lacks is not
    // taken). Items of one kind take different ways, so that a line of items does not read as
    // one sentence with the names swapped.
    std::vector<std::string> texts;
    // Second lines of flavour the item may take: what it looks like, who makes or wants it.
    std::vector<std::string> flavour;
    std::vector<std::string> strip, stripFront;
    // What players seek out and read (a boss's spoils, a one-off): described before the rest,
    // like the top tier.
    bool readFirst = false;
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
    // The rarities it fits: a remark that calls a thing common does not close a rare one.
    int lowestRarity = 0;
    int highestRarity = 10;
    std::vector<std::string> items; // key beginnings it is kept to; empty: any of its kinds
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
// The text's first way of saying it, written out for the item ("" when it names a figure the
// item lacks).
std::string sentenceFor(const DescriptionText &text, const Item &item);
// Every way of saying it that the item can take, written out, the item's own pick first.
std::vector<std::string> sentencesFor(const DescriptionText &text, const Item &item);
// The flavour lines the item can take, written out.
std::vector<std::string> flavourFor(const DescriptionText &text, const Item &item);
// Whether the remark may close the item's description: its kind, its rarity, its key.
bool remarkFits(const Remark &remark, const Item &item, unsigned kinds);
