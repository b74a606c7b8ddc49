#pragma once

// A tab control with visible headers whose pages hold controls placed relative
// to the tab control itself, header row included. Qt puts the pages below the
// headers only when the control is first shown, so the controls are placed
// from the style's prediction and moved by any difference once it is shown.

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTabWidget>

// One page of an advanced tab control, named by its title for assistive
// technology.
class TabPage : public QWidget {
    Q_OBJECT

public:
    explicit TabPage(const QString &title, QWidget *parent = nullptr);
};

class AdvancedTabControl : public QTabWidget {
    Q_OBJECT

public:
    explicit AdvancedTabControl(QWidget *parent = nullptr);

    QWidget *addPage(const QString &title);
    // Shows the page step pages on, wrapping round at either end.
    void stepPage(int step);
    // Places control, a child of one of the pages, at place in this control's coordinates.
    void placeOnPage(QWidget *control, const QRect &place);

    // The control of page that takes the focus when the page is shown while
    // the focus is on the page before it: the one that last had it, or else
    // the first enabled tab stop; nullptr when every control is disabled.
    QWidget *focusTarget(int page) const;

signals:
    // The page index is about to show while the focus is on the page before
    // it, and no control of the new page can take the focus: whoever handles
    // this puts the focus somewhere visible first.
    void focusHasNowhereToGo(int index);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QPoint predictedPageOrigin() const;
    void alignPages();
    void onPageAboutToShow(int index);
    void onPageShown(int index);

    QPoint pageOrigin_;
    bool originKnown_ = false;
    int shownPage_ = -1;
    bool switching_ = false;
    QPointer<QWidget> focusTarget_;
};

// The page step pages on from current among count pages, wrapping round.
int steppedPage(int current, int step, int count);
