/*
 * Builds the descriptions of the parts of a paged control: the header row, each header, the pages
 * and the stack that holds them. accessiblePagePart picks one by class name and type. A header row
 * makes its headers on demand, registers them with Qt and keeps only their ids, so a header is
 * looked up by id each time it is asked for. A header stores no text or state of its own: it reads
 * the tab bar at its index on every call, and pressing it changes the bar's current tab.
 */
#include "widgets/accessible_pages.h"

#include "widgets/advanced_tab_control.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One page header of a tab control: selectable, and selected while its page
// shows. The headers never take the focus, so none is ever "focused" (Qt says
// the current one is).
class AccessibleTabHeader : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleTabHeader(QTabBar *bar, int index) : bar_(bar), index_(index) {}

    // The index is a place in the bar, not a particular tab. With three tabs cut to two, header 2
    // turns invalid, and it turns valid again if a third tab is added.
    bool isValid() const override { return bar_ != nullptr && index_ < bar_->count(); }
    // A header has no QObject behind it, so Qt cannot find or drop it by object; its id is the
    // only handle.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override {
        return bar_ != nullptr ? bar_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(bar_.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        if (!isValid() || kind != QAccessible::Name) {
            return {};
        }
        return bar_->tabText(index_);
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override {
        // tabRect is in the bar's own coordinates, hence the mapping to the screen below.
        if (!isValid() || !bar_->isVisible()) {
            return {};
        }
        const QRect place = bar_->tabRect(index_);
        return QRect(bar_->mapToGlobal(place.topLeft()), place.size());
    }

    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override {
        QAccessible::State state;
        // An invalid header reports nothing else, as its index may no longer name a tab.
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.selected = index_ == bar_->currentIndex();
        state.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_);
        state.disabled = !bar_->isEnabled() || !bar_->isTabEnabled(index_);
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override {
        if (name == pressAction() && isValid() && bar_->isEnabled()) {
            bar_->setCurrentIndex(index_);
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // Becomes null when the bar is destroyed, so a header still held then answers as invalid
    // instead of reading a dead widget.
    QPointer<QTabBar> bar_;
    int index_;
};

// The header row of a tab control: a page tab list whose children are the
// headers alone. Qt would add the two scroll buttons, hidden, focusable and
// named in English, though the headers always fit.
class AccessibleTabHeaders : public QAccessibleWidget {
public:
    explicit AccessibleTabHeaders(QTabBar *bar)
        : QAccessibleWidget(bar, QAccessible::PageTabList) {}

    // Registered headers belong to Qt's cache and have no object whose end would remove them, so
    // the row must delete them by id.
    ~AccessibleTabHeaders() override {
        for (const QAccessible::Id id : headers_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return bar()->count(); }

    QAccessibleInterface *child(int index) const override {
        if (index < 0 || index >= bar()->count()) {
            return nullptr;
        }
        // Fills every gap up to index, so that a header's place in headers_ equals its tab index:
        // asking first for 2 makes 0, 1 and 2.
        while (static_cast<int>(headers_.size()) <= index) {
            auto *header = new AccessibleTabHeader(bar(), static_cast<int>(headers_.size()));
            headers_.push_back(QAccessible::registerAccessibleInterface(header));
        }
        return QAccessible::accessibleInterface(headers_[static_cast<std::size_t>(index)]);
    }

    // Finds only headers that child() has already made; anything else gives -1.
    int indexOfChild(const QAccessibleInterface *child) const override {
        for (std::size_t i = 0; i < headers_.size(); ++i) {
            if (QAccessible::accessibleInterface(headers_[i]) == child) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override {
        // tabAt gives -1 where the point is on no tab.
        const int index = bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = false;
        state.focused = false;
        return state;
    }

private:
    QTabBar *bar() const { return static_cast<QTabBar *>(widget()); }

    // Mutable because child() is const yet adds to it. It never shrinks when tabs go; child()
    // checks the bar's count before using it.
    mutable std::vector<QAccessible::Id> headers_;
};

// A plain holder of pages, named by the page it shows: Qt's "layered pane" is
// spoken every time the focus enters it. Its children are the pages in page
// order; the holder's own child list changes order as pages are raised.
class AccessiblePageHolder : public QAccessibleWidget {
public:
    explicit AccessiblePageHolder(QStackedWidget *stack)
        : QAccessibleWidget(stack, QAccessible::Client) {}

    int childCount() const override { return stack()->count(); }
    QAccessibleInterface *child(int index) const override {
        return QAccessible::queryAccessibleInterface(stack()->widget(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        // An interface without an object, such as a tab header, casts to null and gives -1.
        auto *page = child != nullptr ? qobject_cast<QWidget *>(child->object()) : nullptr;
        return page != nullptr ? stack()->indexOf(page) : -1;
    }

private:
    QStackedWidget *stack() const { return static_cast<QStackedWidget *>(widget()); }
};

} // namespace

// Qt asks with the object's class name and then those of its base classes, so a subclass can match
// by its base's name. The cast confirms the type, and nullptr leaves the object to other
// descriptions.
QAccessibleInterface *accessiblePagePart(const QString &className, QObject *object) {
    if (className == u"QTabBar"_s) {
        auto *bar = qobject_cast<QTabBar *>(object);
        // Only a bar whose direct parent is an AdvancedTabControl is taken; other tab bars fall
        // through to nullptr.
        if (bar != nullptr && qobject_cast<AdvancedTabControl *>(bar->parent()) != nullptr) {
            return new AccessibleTabHeaders(bar);
        }
    }
    if (className == u"TabPage"_s) {
        if (auto *page = qobject_cast<TabPage *>(object)) {
            return new QAccessibleWidget(page, QAccessible::PropertyPage);
        }
    }
    // Unlike the tab bar, a stack is taken whatever its parent is.
    if (className == u"QStackedWidget"_s) {
        if (auto *stack = qobject_cast<QStackedWidget *>(object)) {
            return new AccessiblePageHolder(stack);
        }
    }
    return nullptr;
}
