/*
 * Answers a screen reader's question about a piece of text in two steps. The text is first cut
 * into a sorted list of starts closed by its length, and then the list is searched for the piece
 * around an offset. Neighbouring entries bound a piece, so n pieces need n + 1 entries.
 */
#include "widgets/accessible_text_pieces.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// The text's end is left out, as pieceStarts() adds it for all kinds. "ab cd" cut by words gives
// 0, 2, 3: the space is a piece too.
std::vector<int> boundaries(const QString &text, QTextBoundaryFinder::BoundaryType type) {
    std::vector<int> starts{0};
    QTextBoundaryFinder finder(type, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size();
         at = finder.toNextBoundary()) {
        starts.push_back(static_cast<int>(at));
    }
    return starts;
}

std::vector<int> paragraphs(const QString &text) {
    std::vector<int> starts{0};
    // A line break belongs to the paragraph it ends, and one at the very end starts no new
    // paragraph: "a\nb\n" gives 0, 2.
    for (qsizetype at = text.indexOf(u'\n'); at >= 0 && at + 1 < text.size();
         at = text.indexOf(u'\n', at + 1)) {
        starts.push_back(static_cast<int>(at + 1));
    }
    return starts;
}

} // namespace

std::vector<int> pieceStarts(const QString &text, QAccessible::TextBoundaryType kind) {
    std::vector<int> starts;
    switch (kind) {
    case QAccessible::CharBoundary:
        starts = boundaries(text, QTextBoundaryFinder::Grapheme);
        break;
    case QAccessible::WordBoundary:
        starts = boundaries(text, QTextBoundaryFinder::Word);
        break;
    case QAccessible::SentenceBoundary:
        starts = boundaries(text, QTextBoundaryFinder::Sentence);
        break;
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
        starts = paragraphs(text);
        break;
    case QAccessible::NoBoundary:
        starts = {0};
        break;
    }
    // Empty text keeps the single entry 0, which textPiece() reads as no pieces.
    if (text.size() > 0) {
        starts.push_back(static_cast<int>(text.size()));
    }
    return starts;
}

TextPiece textPiece(const QString &text, const std::vector<int> &starts,
                    QAccessible::TextBoundaryType kind, int offset, int step) {
    const int length = static_cast<int>(text.size());
    // The test for fewer than one piece also guards the search below, which needs a last entry to
    // leave out.
    const int pieces = static_cast<int>(starts.size()) - 1;
    if (offset < 0 || offset > length || pieces < 1) {
        return {};
    }
    if (offset == length && kind == QAccessible::CharBoundary) {
        return {};
    }
    // The last piece starting at or before offset; the text's end is in the last.
    const auto after = std::upper_bound(starts.begin(), starts.end() - 1, offset);
    // With starts 0, 2, 3, 5, offset 2 finds 3 as the first later start, at position 2, so the
    // index is 1: the piece from 2 to 3.
    const int index = static_cast<int>(after - starts.begin()) - 1 + step;
    if (index < 0 || index >= pieces) {
        return {};
    }
    const int start = starts[index];
    const int end = starts[index + 1];
    return {text.mid(start, end - start), start, end};
}

QString answerTextPiece(const QString &text, QAccessible::TextBoundaryType kind, int offset,
                        int step, int *startOffset, int *endOffset) {
    // Both pointers are written even when nothing is found, so neither may be null.
    const TextPiece found = textPiece(text, pieceStarts(text, kind), kind, offset, step);
    *startOffset = found.start;
    *endOffset = found.end;
    return found.text;
}
