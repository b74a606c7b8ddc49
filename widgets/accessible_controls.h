#pragma once

// What assistive technology is told about the program's own controls: a side
// button is a check box, checked while its page is showing; a picture box is
// a picture (Qt would report both as plain, nameless panes); a value box is
// read-only text, not an editable field; a drop-down list reads its entry; a
// caption reads without its closing colon; the announcer is a notification;
// the multi-line boxes of accessible_multi_line_box, the report lists of
// accessible_report_list and the page parts of accessible_pages.

class QAccessibleInterface;
class QObject;
class QString;

// Makes Qt use these descriptions; once is enough, and more calls do nothing.
void installAccessibleControls();

// The description of object, or nullptr when it is none of these controls.
QAccessibleInterface *accessibleControl(const QString &className, QObject *object);
