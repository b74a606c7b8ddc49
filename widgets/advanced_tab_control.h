#pragma once

// A tab control with visible headers whose pages hold controls placed relative
// to the tab control itself, header row included. Qt puts the pages below the
// headers only when the control is first shown, so the controls are placed
// from the style's prediction and moved by any difference once it is shown.

#include <QPoint>
#include <QRect>
#include <QTabWidget>

class AdvancedTabControl : public QTabWidget {
    Q_OBJECT

public:
    explicit AdvancedTabControl(QWidget *parent = nullptr);

    QWidget *addPage(const QString &title);
    // Shows the page step pages on, wrapping round at either end.
    void stepPage(int step);
    // Places control, a child of one of the pages, at place in this control's coordinates.
    void placeOnPage(QWidget *control, const QRect &place);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPoint predictedPageOrigin() const;
    void alignPages();

    QPoint pageOrigin_;
    bool originKnown_ = false;
};

// The page step pages on from current among count pages, wrapping round.
int steppedPage(int current, int step, int count);
