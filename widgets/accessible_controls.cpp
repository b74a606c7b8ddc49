#include "widgets/accessible_controls.h"

#include "widgets/accessible_line_boxes.h"
#include "widgets/accessible_multi_line_box.h"
#include "widgets/accessible_pages.h"
#include "widgets/accessible_report_list.h"
#include "widgets/accessible_text_pieces.h"
#include "widgets/announcer.h"
#include "widgets/multi_line_box.h"
#include "widgets/picture_box.h"
#include "widgets/report_list.h"
#include "widgets/side_button.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// A check box, checked and pressed while its page is showing: Qt 6.4 has no
// toggle-button role on Linux, and a screen reader speaks the checked state
// of a check box, on focus and when Enter or Space changes it, but no state
// of a push button.
class AccessibleSideButton : public QAccessibleWidget {
public:
    explicit AccessibleSideButton(SideButton *button)
        : QAccessibleWidget(button, QAccessible::CheckBox) {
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
        state.pressed = button()->isCurrent();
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

// A closed drop-down list, named and valued by its selected entry, as Qt names
// it on Linux, but with no children: Qt would expose the popup's list, whose
// entries keep "focused" and "showing" after the popup has closed, and in
// which a screen reader looks for the value and finds none selected. The
// entry then reads as the box's own text, "类型: 无 combo box".
class AccessibleDropDownList : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleDropDownList(QComboBox *list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}

    // A screen reader reads a childless drop-down list's value as its text.
    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    void selection(int, int *startOffset, int *endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        return list()->currentText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(list()->currentText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType kind, int *startOffset,
                             int *endOffset) const override {
        return answerTextPiece(list()->currentText(), kind, offset, -1, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType kind, int *startOffset,
                         int *endOffset) const override {
        return answerTextPiece(list()->currentText(), kind, offset, 0, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType kind, int *startOffset,
                            int *endOffset) const override {
        return answerTextPiece(list()->currentText(), kind, offset, 1, startOffset, endOffset);
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override {
        *startOffset = offset < 0 ? -1 : 0;
        *endOffset = offset < 0 ? -1 : characterCount();
        return {};
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name || kind == QAccessible::Value) {
            return list()->currentText();
        }
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString &name) override {
        if (!list()->isEnabled()) {
            return;
        }
        if (name == showMenuAction() || name == pressAction()) {
            list()->showPopup();
        }
    }

private:
    QComboBox *list() const { return static_cast<QComboBox *>(widget()); }
};

// A caption ending in a colon ("关键词:"): read without the colon, which is
// for the eye and would be read out as a word. A screen reader speaks the
// caption of a control in place of the control's own name.
class AccessibleColonCaption : public QAccessibleWidget {
public:
    explicit AccessibleColonCaption(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) {
            return QAccessibleWidget::text(kind);
        }
        QString name = label()->text();
        while (name.endsWith(u':') || name.endsWith(u'：')) {
            name.chop(1);
        }
        return name;
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && label()->buddy() != nullptr) {
            found.append(
                {QAccessible::queryAccessibleInterface(label()->buddy()), QAccessible::Labelled});
        }
        return found;
    }

private:
    QLabel *label() const { return static_cast<QLabel *>(widget()); }
};

} // namespace

QAccessibleInterface *accessibleControl(const QString &className, QObject *object) {
    if (className == u"SideButton"_s) {
        if (auto *button = qobject_cast<SideButton *>(object)) {
            return new AccessibleSideButton(button);
        }
    }
    if (QAccessibleInterface *box = accessibleLineBox(className, object)) {
        return box;
    }
    if (className == u"MultiLineBox"_s) {
        if (auto *box = qobject_cast<MultiLineBox *>(object)) {
            return accessibleMultiLineBox(box);
        }
    }
    if (className == u"ReportList"_s) {
        if (auto *list = qobject_cast<ReportList *>(object)) {
            return accessibleReportList(list);
        }
    }
    if (className == u"PictureBox"_s) {
        if (auto *box = qobject_cast<PictureBox *>(object)) {
            return new QAccessibleWidget(box, QAccessible::Graphic);
        }
    }
    if (className == u"Announcer"_s) {
        if (auto *announcer = qobject_cast<Announcer *>(object)) {
            return new QAccessibleWidget(announcer, QAccessible::Notification);
        }
    }
    if (className == u"QComboBox"_s) {
        if (auto *list = qobject_cast<QComboBox *>(object);
            list != nullptr && !list->isEditable()) {
            return new AccessibleDropDownList(list);
        }
    }
    if (className == u"QLabel"_s) {
        auto *label = qobject_cast<QLabel *>(object);
        // Whether it labels a control is not asked: the description may be
        // made before the control is linked.
        if (label != nullptr && (label->text().endsWith(u':') || label->text().endsWith(u'：'))) {
            return new AccessibleColonCaption(label);
        }
    }
    return accessiblePagePart(className, object);
}

void installAccessibleControls() {
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleControl);
        return true;
    }();
    Q_UNUSED(installed);
}
