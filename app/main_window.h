#pragma once

// The program's one window: three side buttons and a page container with the
// item, NPC and BUFF pages. Every control is created here, from the tables of
// window_layout, and addressed elsewhere by its name (its objectName).

#include <QWidget>
#include <optional>
#include <vector>

class QLabel;
class QStackedWidget;
class QTimer;
class SideButton;
struct PageEntry;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    // The pages of the page container 选择夹1, in the order they were added.
    enum class Page : int { items = 0, npcs = 1, buffs = 2 };

    explicit MainWindow(QWidget *parent = nullptr);

    // The created event: runs once, before the event loop starts.
    void onWindowCreated();
    // The close query: ends the program with exit code 0 after the cleanup
    // registered at start-up; never returns.
    [[noreturn]] void onWindowCloseQuery();

    void onItemsButtonClicked();
    void onNpcButtonClicked();
    void onBuffButtonClicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void keepOwnLook();
    void buildControls();
    void buildPage(const PageEntry &entry, QWidget *page);
    void nameAfterCaption(QWidget *control, QLabel *label, const QLabel *group);
    void addTabPageKeys();
    // Shows the page step pages on of the current page's tab control.
    void stepTabPage(int step);
    void refuseFullScreen();
    void fitToFrame();
    void showPage(Page page);
    void onTabPageWithoutFocus();

    QStackedWidget *pages_ = nullptr;
    SideButton *itemsButton_ = nullptr;
    std::vector<SideButton *> sideButtons_; // in page order
    QTimer *loadStatusTimer_ = nullptr;
    // Whether a window manager has framed the window, and where, framed, it
    // was last.
    bool framed_ = false;
    std::optional<QPoint> placeWithFrame_;
};
