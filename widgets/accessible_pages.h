#pragma once

// What assistive technology is told about pages: the header row of a tab
// control as a list of selectable headers, each page by its title, and the
// holders of pages as plain holders named by the page they show.

class QAccessibleInterface;
class QObject;
class QString;

// The description of object, or nullptr when it is none of these.
QAccessibleInterface *accessiblePagePart(const QString &className, QObject *object);
