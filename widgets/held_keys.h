#pragma once

// Holds the keys meant for controls that are busy, and hands them on, in the
// order they were typed, once the controls are ready again.
//
// While the item list is rebuilt, the search control the user was on is
// disabled and has no focus, and a key typed meanwhile would reach the window
// instead: Tab would then start from the first control, and the second Down
// of a held key on the category list would be lost. Held here, such a key
// reaches the control the user was on when the rebuild is over.

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QKeyEvent;
class QWidget;

class HeldKeys : public QObject {
    Q_OBJECT

public:
    // window: the window whose keys are held; controls: the controls that
    // wait with it. A key is held only while holding, and only when it is
    // meant for the window (no control has the focus) or is a held key handed
    // back to one of the controls.
    HeldKeys(QWidget *window, std::vector<QWidget *> controls);
    ~HeldKeys() override;

    void startHolding();
    // Posts the held keys, behind the events already waiting: those sent to
    // one of the controls to that control, those sent to the window to the
    // control that has the focus now (or the window, when none has).
    void stopHolding();

    bool isHolding() const { return holding_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isHeldTarget(const QObject *watched, const QEvent *event) const;

    QWidget *window_;
    std::vector<QWidget *> controls_;
    struct HeldKey {
        QPointer<QObject> receiver;
        std::unique_ptr<QKeyEvent> event;
    };
    std::vector<HeldKey> held_;
    bool holding_ = false;
};
