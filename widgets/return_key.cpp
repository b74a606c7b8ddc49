/*
 * Lets Return and keypad Enter click a button through an event filter installed on that button.
 * The filter is also the button's child, so it is deleted along with it.
 */
#include "widgets/return_key.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>

namespace {

class ReturnClicks : public QObject {
public:
    explicit ReturnClicks(QAbstractButton *button) : QObject(button), button_(button) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == button_ && event->type() == QEvent::KeyPress &&
            isClickingReturn(*static_cast<QKeyEvent *>(event))) {
            button_->click();
            // Consumes the key press, so the button's own key handling does not see it as well.
            return true;
        }
        return false;
    }

private:
    QAbstractButton *button_;
};

} // namespace

// Keypad Enter carries KeypadModifier, which is masked out before the modifiers are compared.
bool isClickingReturn(const QKeyEvent &event) {
    const bool returnKey = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // A held key clicks once, as Space does; Ctrl+Return and the like are left to others.
    return returnKey && !event.isAutoRepeat() &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void clickOnReturn(QAbstractButton *button) {
    button->installEventFilter(new ReturnClicks(button));
}
