// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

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
              QAbstractButton *closeAll, QAbstractButton *stopClickThrough);
    // Texts and enabled states follow the snaps that are open now.
    void refresh();
    // The menu item shows the key of a new snap from the clipboard, none for none.
    void showShortcut(std::optional<QKeyCombination> chord);

private:
    void toggleHidden();

    std::function<void()> snapFromClipboard_;
    QPointer<QAction> fromClipboardItem_, hideOrShowItem_, closeAllItem_, stopClickThroughItem_;
    QPointer<QAbstractButton> hideOrShowButton_;
};
