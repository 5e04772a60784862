#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QAction;
class QMenu;

// The commands on every snap at once, and a new snap from the clipboard, as tray menu items
// and main window buttons. The hide item says "Show All Snaps" while snaps are hidden.
class SnapsCommands : public QObject
{
    Q_OBJECT
public:
    explicit SnapsCommands(std::function<void()> snapFromClipboard, QObject *parent = nullptr);

    void addTo(QMenu *menu);
    void bind(QAbstractButton *fromClipboard, QAbstractButton *hideOrShow,
              QAbstractButton *closeAll);
    // Texts and enabled states follow the snaps that are open now.
    void refresh();

private:
    void toggleHidden();

    std::function<void()> snapFromClipboard_;
    QPointer<QAction> hideOrShowItem_, closeAllItem_;
    QPointer<QAbstractButton> hideOrShowButton_;
};
