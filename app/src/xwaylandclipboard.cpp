// SPDX-License-Identifier: GPL-3.0-or-later
#include "xwaylandclipboard.h"

#include "log.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QWindow>

#include <memory>

// Offers the application's own clipboard data a second time when it was set while no window had
// focus. clipboardChanged() notes such data in unseen_, and focusChanged() sets a copy of it once
// a window gains focus.
XWaylandClipboardRelay::XWaylandClipboardRelay(QObject *parent) : QObject(parent)
{
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &XWaylandClipboardRelay::clipboardChanged);
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            &XWaylandClipboardRelay::focusChanged);
}

void XWaylandClipboardRelay::clipboardChanged()
{
    // Setting the copy raises dataChanged again, which must not be taken for new data.
    if (offering_)
        return;
    unseen_ = QGuiApplication::clipboard()->ownsClipboard() && !QGuiApplication::focusWindow();
}

void XWaylandClipboardRelay::focusChanged(QWindow *window)
{
    if (!window || !unseen_)
        return;
    unseen_ = false;
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *current = clipboard->mimeData();
    // Another program may have taken the clipboard since; its data must not be replaced.
    if (!clipboard->ownsClipboard() || !current)
        return;
    // The clipboard deletes the data it holds when given new data: offer a copy.
    auto copy = std::make_unique<QMimeData>();
    for (const QString &format : current->formats())
        copy->setData(format, current->data(format));
    offering_ = true;
    clipboard->setMimeData(copy.release());
    offering_ = false;
    qCInfo(lcApp) << "clipboard offered again with focus";
}
