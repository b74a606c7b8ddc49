#include "widgets/accessible_controls.h"

#include "widgets/picture_box.h"
#include "widgets/side_button.h"
#include "widgets/value_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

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

// Read-only text with the line edit's text, selection and caret. Character
// places are worked out from the font, as the box lays its text out: on one
// line, aligned as the box says, from the start when it is too wide.
class AccessibleValueBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleValueBox(ValueBox *box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return box()->text();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.selectableText = true;
        return state;
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = *startOffset + box()->selectionLength();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override {
        box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }

    QRect characterRect(int offset) const override {
        const QString text = box()->text();
        if (offset < 0 || offset >= text.size()) {
            return {};
        }
        const QFontMetrics metrics(box()->font());
        const QRect area = textArea();
        const int left = textLeft(metrics, area) + metrics.horizontalAdvance(text.left(offset));
        const QRect local(left, area.center().y() - metrics.height() / 2,
                          metrics.horizontalAdvance(text.at(offset)), metrics.height());
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint &point) const override {
        const QPoint local = box()->mapFromGlobal(point);
        const QString text = box()->text();
        const QFontMetrics metrics(box()->font());
        const QRect area = textArea();
        if (!area.contains(local)) {
            return -1;
        }
        int right = textLeft(metrics, area);
        for (int i = 0; i < text.size(); ++i) {
            right += metrics.horizontalAdvance(text.at(i));
            if (local.x() < right) {
                return i;
            }
        }
        return -1;
    }

    void scrollToSubstring(int startIndex, int) override { box()->setCursorPosition(startIndex); }

    QString attributes(int offset, int *startOffset, int *endOffset) const override {
        // One run of plain text with no attributes of its own.
        *startOffset = offset < 0 ? -1 : 0;
        *endOffset = offset < 0 ? -1 : characterCount();
        return {};
    }

private:
    // The line edit leaves two pixels on either side of its text.
    static constexpr int kTextMargin = 2;

    ValueBox *box() const { return static_cast<ValueBox *>(widget()); }

    // Where the line edit lays its text out: inside the frame its style
    // draws, less the text margins and two pixels at either side.
    QRect textArea() const {
        QStyleOptionFrame frame;
        frame.initFrom(box());
        frame.rect = box()->contentsRect();
        frame.lineWidth =
            box()->hasFrame()
                ? box()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box())
                : 0;
        frame.midLineWidth = 0;
        frame.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
        return box()
            ->style()
            ->subElementRect(QStyle::SE_LineEditContents, &frame, box())
            .marginsRemoved(box()->textMargins())
            .adjusted(kTextMargin, 0, -kTextMargin, 0);
    }

    // Where the line edit puts its text: aligned as it is while the text
    // and one pixel more fit the area, from its start otherwise.
    int textLeft(const QFontMetrics &metrics, const QRect &area) const {
        const int used = metrics.horizontalAdvance(box()->text()) + 1;
        if (used > area.width()) {
            return area.left();
        }
        const Qt::Alignment alignment = box()->alignment() & Qt::AlignHorizontal_Mask;
        if (alignment & Qt::AlignRight) {
            return area.left() + area.width() - used - 1;
        }
        if (alignment & Qt::AlignHCenter) {
            // Halved towards zero, as the line edit halves the negative overhang.
            return area.left() - (used - area.width()) / 2;
        }
        return area.left();
    }
};

} // namespace

QAccessibleInterface *accessibleControl(const QString &className, QObject *object) {
    if (className == u"SideButton"_s) {
        if (auto *button = qobject_cast<SideButton *>(object)) {
            return new AccessibleSideButton(button);
        }
    }
    if (className == u"ValueBox"_s) {
        if (auto *box = qobject_cast<ValueBox *>(object)) {
            return new AccessibleValueBox(box);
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
