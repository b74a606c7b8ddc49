#include "widgets/accessible_controls.h"

#include "widgets/picture_box.h"
#include "widgets/side_button.h"

#include <QAccessible>
#include <QAccessibleWidget>

using namespace Qt::StringLiterals;

namespace {

class AccessibleSideButton : public QAccessibleWidget {
public:
    explicit AccessibleSideButton(SideButton *button)
        : QAccessibleWidget(button, QAccessible::Button) {
        addControllingSignal(u"clicked(bool)"_s);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return button()->text();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isCurrent();
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled()) {
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString &name) override {
        if (name == pressAction()) {
            if (widget()->isEnabled()) {
                button()->click();
            }
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    SideButton *button() const { return static_cast<SideButton *>(widget()); }
};

} // namespace

QAccessibleInterface *accessibleControl(const QString &className, QObject *object) {
    if (className == u"SideButton"_s) {
        if (auto *button = qobject_cast<SideButton *>(object)) {
            return new AccessibleSideButton(button);
        }
    }
    if (className == u"PictureBox"_s) {
        if (auto *box = qobject_cast<PictureBox *>(object)) {
            return new QAccessibleWidget(box, QAccessible::Graphic);
        }
    }
    return nullptr;
}

void installAccessibleControls() {
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleControl);
        return true;
    }();
    Q_UNUSED(installed);
}
