// SPDX-License-Identifier: GPL-3.0-or-later
// Opens snaps the way the application does, one per path on the command line, and runs
// until it is stopped. Logs to standard error, with the id of each snap window.
#include <settings/userdefaults.h>
#include <snap/snaps.h>
#include <snap/snapwindow.h>

#include <QApplication>
#include <QWindow>

namespace {

// As after start-up, before any capture.
constexpr bool kSnapHasShadow = true;

void open(const QString &path)
{
    const Snaps snaps = openSnap(path, kSnapHasShadow);
    if (!snaps.window)
        return;
    qInfo().noquote()
        << QStringLiteral("snap window %1").arg(snaps.window->windowHandle()->winId());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    initUserDefaults();
    for (const QString &path : app.arguments().mid(1))
        open(path);

    return app.exec();
}
