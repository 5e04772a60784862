// SPDX-License-Identifier: GPL-3.0-or-later
// A native Wayland program for the desktop tests, as a user's other programs are:
//
//   wayland-client window TITLE         a plain window; says "focused", "unfocused" and each key
//   wayland-client drop TITLE FOLDER    a window that takes drops: says "drag entered" and
//                                       "drag moved" as a drag comes over it; for each drop
//                                       it says "offered: TYPES", keeps the image/png, the
//                                       text/uri-list and the text/plain it received as
//                                       FOLDER/N.png, FOLDER/N.uri-list and FOLDER/N.text (N
//                                       counts the drops from 1), and says "dropped N: P bytes
//                                       of image/png, U of text/uri-list"
//
// It speaks on standard error, one line per event, and runs until it is stopped.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QSaveFile>
#include <QWidget>

#include <cstdio>

namespace {

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stderr);
}

class Window : public QWidget
{
public:
    Window()
    {
        setMinimumSize(400, 300);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(40, 160, 90));
        setPalette(p);
    }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::WindowActivate)
            say(QStringLiteral("focused"));
        else if (e->type() == QEvent::WindowDeactivate)
            say(QStringLiteral("unfocused"));
        return QWidget::event(e);
    }
    void keyPressEvent(QKeyEvent *e) override { say(QStringLiteral("key %1").arg(e->key())); }
};

bool keep(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Takes every drop as a copy, as a drawing or chat program does, and keeps what it got.
class DropWindow : public QWidget
{
public:
    explicit DropWindow(QString folder) : folder_(std::move(folder))
    {
        setMinimumSize(500, 400);
        setAcceptDrops(true);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(60, 90, 170));
        setPalette(p);
    }

protected:
    void dragEnterEvent(QDragEnterEvent *e) override
    {
        say(QStringLiteral("drag entered"));
        e->setDropAction(Qt::CopyAction);
        e->accept();
    }
    void dragMoveEvent(QDragMoveEvent *e) override
    {
        say(QStringLiteral("drag moved"));
        e->setDropAction(Qt::CopyAction);
        e->accept();
    }
    void dropEvent(QDropEvent *e) override
    {
        const QMimeData *data = e->mimeData();
        say(QStringLiteral("offered: %1").arg(data->formats().join(QLatin1Char(' '))));
        const QByteArray png = data->data(QStringLiteral("image/png"));
        const QByteArray uris = data->data(QStringLiteral("text/uri-list"));
        const QByteArray text = data->data(QStringLiteral("text/plain"));
        const QString base = QStringLiteral("%1/%2").arg(folder_).arg(++drops_);
        e->setDropAction(Qt::CopyAction);
        e->accept();
        if (!keep(base + QStringLiteral(".png"), png) ||
            !keep(base + QStringLiteral(".uri-list"), uris) ||
            !keep(base + QStringLiteral(".text"), text)) {
            say(QStringLiteral("cannot keep drop %1").arg(drops_));
            return;
        }
        say(QStringLiteral("dropped %1: %2 bytes of image/png, %3 of text/uri-list")
                .arg(drops_)
                .arg(png.size())
                .arg(uris.size()));
    }

private:
    QString folder_;
    int drops_ = 0;
};

int runWindow(const QString &title)
{
    Window window;
    window.setWindowTitle(title);
    window.show();
    return qApp->exec();
}

int runDropWindow(const QString &title, const QString &folder)
{
    DropWindow window(folder);
    window.setWindowTitle(title);
    window.show();
    return qApp->exec();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "wayland");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("window"))
        return runWindow(args[1]);
    if (args.size() == 3 && args[0] == QLatin1String("drop"))
        return runDropWindow(args[1], args[2]);
    return 2;
}
