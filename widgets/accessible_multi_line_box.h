#pragma once

// What assistive technology is told about a multi-line box: read-only,
// multi-line text that reads as the box's text, line by line as the box lays
// it out, with a missing value's mark read as a word.

class MultiLineBox;
class QAccessibleInterface;

QAccessibleInterface *accessibleMultiLineBox(MultiLineBox *box);
