#pragma once

// Return (or Enter on the keypad) clicks a focused button as Space does. Qt
// gives Return to a push button only as a dialog's default button, and this
// window is no dialog.

class QAbstractButton;
class QKeyEvent;

// Whether the key press is a plain Return or keypad Enter that clicks a button.
bool isClickingReturn(const QKeyEvent &event);

// Makes Return click button while it has the focus.
void clickOnReturn(QAbstractButton *button);
