#pragma once

// What assistive technology is told about the single-line boxes: a value box
// is read-only text, where the mark of a missing value reads as "无" (Qt would
// call every line edit editable); the keyword box is editable text. Both
// answer for their text in the pieces of accessible_text_pieces.

class QAccessibleInterface;
class QObject;
class QString;

// The description of object, or nullptr when it is no single-line box.
QAccessibleInterface *accessibleLineBox(const QString &className, QObject *object);
