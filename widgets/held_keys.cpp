#include "widgets/held_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

HeldKeys::HeldKeys(QWidget *window, std::vector<QWidget *> controls)
    : QObject(window), window_(window), controls_(std::move(controls)) {
    window_->installEventFilter(this);
    for (QWidget *control : controls_) {
        control->installEventFilter(this);
    }
}

HeldKeys::~HeldKeys() = default;

void HeldKeys::startHolding() {
    holding_ = true;
}

void HeldKeys::stopHolding() {
    holding_ = false;
    QWidget *focus = window_->focusWidget();
    QObject *focusTarget = focus != nullptr ? focus : window_;
    for (HeldKey &key : held_) {
        const bool forWindow = key.receiver == nullptr || key.receiver == window_;
        QApplication::postEvent(forWindow ? focusTarget : key.receiver.data(), key.event.release());
    }
    held_.clear();
}

bool HeldKeys::isHeldTarget(const QObject *watched, const QEvent *event) const {
    if (watched == window_) {
        // A key the window gets with a control focused is one that control
        // left unused on its way up: it is no key for the window to hold.
        return window_->focusWidget() == nullptr;
    }
    // A busy control gets keys only from here: held keys handed back to it
    // that meet the next rebuild. Keys typed at a disabled control are not
    // the user's, and start nothing.
    return !event->spontaneous() &&
           std::find(controls_.begin(), controls_.end(), watched) != controls_.end();
}

bool HeldKeys::eventFilter(QObject *watched, QEvent *event) {
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!holding_ || !isKey || !isHeldTarget(watched, event)) {
        return false;
    }
    held_.push_back(
        {watched, std::unique_ptr<QKeyEvent>(static_cast<QKeyEvent *>(event->clone()))});
    return true;
}
