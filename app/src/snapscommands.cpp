// SPDX-License-Identifier: GPL-3.0-or-later
#include "snapscommands.h"

#include "log.h"

#include <snap/allsnaps.h>

#include <QAbstractButton>
#include <QKeySequence>
#include <QMenu>

// Offers the same commands as menu items and as buttons, and keeps their texts in step with the
// snaps. The commands go to allsnaps, which holds the state, or to the callback for a new snap;
// those that change open snaps call refresh() afterwards. addTo() and bind() may come in either
// order, as refresh() passes over what is not there yet.
SnapsCommands::SnapsCommands(std::function<void()> snapFromClipboard, QObject *parent)
    : QObject(parent), snapFromClipboard_(std::move(snapFromClipboard))
{}

void SnapsCommands::addTo(QMenu *menu)
{
    QAction *fromClipboard = menu->addAction(tr("New Snap from Clipboard"));
    fromClipboard->setShortcutVisibleInContextMenu(true);
    fromClipboardItem_ = fromClipboard;
    // The callback is called unchecked, so the constructor must be given one that is not empty.
    connect(fromClipboard, &QAction::triggered, this, [this] { snapFromClipboard_(); });
    hideOrShowItem_ = menu->addAction(tr("Hide All Snaps"));
    connect(hideOrShowItem_, &QAction::triggered, this, &SnapsCommands::toggleHidden);
    closeAllItem_ = menu->addAction(tr("Close All Snaps"));
    connect(closeAllItem_, &QAction::triggered, this, [this] {
        allsnaps::close();
        refresh();
    });
    // A snap that lets clicks through cannot be clicked back.
    stopClickThroughItem_ = menu->addAction(tr("Stop Click-Through"));
    connect(stopClickThroughItem_, &QAction::triggered, this, [this] {
        allsnaps::stopClickThrough();
        refresh();
    });
    // Snaps also open and close without these commands, so the items are brought up to date each
    // time the menu opens.
    connect(menu, &QMenu::aboutToShow, this, &SnapsCommands::refresh);
    refresh();
}

void SnapsCommands::bind(QAbstractButton *fromClipboard, QAbstractButton *hideOrShow,
                         QAbstractButton *closeAll, QAbstractButton *stopClickThrough)
{
    connect(stopClickThrough, &QAbstractButton::clicked, this, [this] {
        allsnaps::stopClickThrough();
        refresh();
    });
    connect(fromClipboard, &QAbstractButton::clicked, this, [this] { snapFromClipboard_(); });
    // Only this button is kept, since it alone changes its text.
    hideOrShowButton_ = hideOrShow;
    connect(hideOrShow, &QAbstractButton::clicked, this, &SnapsCommands::toggleHidden);
    connect(closeAll, &QAbstractButton::clicked, this, [this] {
        allsnaps::close();
        refresh();
    });
    refresh();
}

// Pointers are null before addTo() or bind(), and again once the menu or button is destroyed,
// hence the checks.
void SnapsCommands::refresh()
{
    const bool any = !allsnaps::open().isEmpty();
    const bool hidden = allsnaps::hidden();
    const QString hideOrShow = hidden ? tr("Show All Snaps") : tr("Hide All Snaps");
    // The buttons have an access key marked by "&", so they need texts apart from the menu's.
    const QString hideOrShowButton = hidden ? tr("&Show All Snaps") : tr("&Hide All Snaps");
    if (hideOrShowItem_) {
        hideOrShowItem_->setText(hideOrShow);
        hideOrShowItem_->setEnabled(any);
    }
    if (closeAllItem_)
        closeAllItem_->setEnabled(any);
    if (stopClickThroughItem_)
        stopClickThroughItem_->setEnabled(allsnaps::anyClickThrough());
    // The buttons stay enabled: a window that is open all along learns of no new snap.
    if (hideOrShowButton_)
        hideOrShowButton_->setText(hideOrShowButton);
}

void SnapsCommands::showShortcut(std::optional<QKeyCombination> chord)
{
    // An empty sequence takes away the key shown before.
    if (fromClipboardItem_)
        fromClipboardItem_->setShortcut(chord ? QKeySequence(*chord) : QKeySequence());
}

void SnapsCommands::toggleHidden()
{
    // Asks for the state instead of trusting the label, which may be older than the last change.
    if (allsnaps::hidden())
        allsnaps::show();
    else
        allsnaps::hide();
    refresh();
}
