#pragma once

// The pieces of a box's text that assistive technology asks for by place:
// characters, words, sentences, paragraphs and lines, and the piece before
// or after one. Qt's own answer loops for ever when a word or sentence does
// not start at the start of the text, as Chinese text does, which would
// freeze the program at a screen reader's question.

#include <QAccessible>
#include <QString>

#include <vector>

struct TextPiece {
    QString text;
    int start = -1;
    int end = -1;
};

// Where each piece of kind starts in text, in order, and then the text's end:
// 0 first and text.size() last. A line here is a paragraph, ended by "\n".
std::vector<int> pieceStarts(const QString &text, QAccessible::TextBoundaryType kind);

// The piece of text holding offset (step 0), or the one before it (step -1)
// or after it (step 1), from the starts pieceStarts gives or a box's own
// lines. The end of the text belongs to the last piece, except for a
// character. None (start and end -1) outside the text or past either end.
TextPiece textPiece(const QString &text, const std::vector<int> &starts,
                    QAccessible::TextBoundaryType kind, int offset, int step);

// The piece of kind holding offset in text, or the one before or after it, as
// a text interface answers it: the piece's text, its start and end set.
QString answerTextPiece(const QString &text, QAccessible::TextBoundaryType kind, int offset,
                        int step, int *startOffset, int *endOffset);
