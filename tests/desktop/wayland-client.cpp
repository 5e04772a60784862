// SPDX-License-Identifier: GPL-3.0-or-later
// A native Wayland program for the desktop tests, as a user's other programs are:
//
//   wayland-client window TITLE   a plain window; says "focused", "unfocused" and each key
//   wayland-client copy FILE      the same, titled "floatcap test copy"; Ctrl+C copies the
//                                 picture in FILE, as image/png (and what else Qt offers)
//   wayland-client copy-file FILE the same, Ctrl+C copies FILE itself, as text/uri-list
//   wayland-client copy-png FILE  the same, Ctrl+C copies the bytes of FILE as image/png
//   wayland-client copy-hung      the same, Ctrl+C offers image/png and then never answers
//   wayland-client drop TITLE FOLDER
//                                 a window that takes drops: says "drag entered" and "drag
//                                 moved" as a drag comes over it; for each drop it says
//                                 "offered: TYPES", keeps the image/png, the text/uri-list and
//                                 the text/plain it received as FOLDER/N.png, FOLDER/N.uri-list
//                                 and FOLDER/N.text (N counts the drops from 1), and says
//                                 "dropped N: P bytes of image/png, U of text/uri-list"
//
// After Ctrl+C, it says "copied" once the compositor has made it the clipboard's owner.
//
// It speaks on standard error, one line per event, and runs until it is stopped.
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QSaveFile>
#include <QSemaphore>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <functional>

namespace {

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stderr);
}

// A program that hangs when asked for its clipboard's data.
class HungData : public QMimeData
{
public:
    QStringList formats() const override { return {QStringLiteral("image/png")}; }

protected:
    QVariant retrieveData(const QString &, QMetaType) const override
    {
        QSemaphore never;
        never.acquire();
        return {};
    }
};

class Window : public QWidget
{
public:
    // What Ctrl+C puts on the clipboard; nothing when null.
    std::function<QMimeData *()> copied;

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
    void keyPressEvent(QKeyEvent *e) override
    {
        say(QStringLiteral("key %1").arg(e->key()));
        if (!copied || !e->matches(QKeySequence::Copy))
            return;
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setMimeData(copied());
        // The compositor's answer: it tells the new owner of the selection, this program.
        connect(
            clipboard, &QClipboard::dataChanged, this, [] { say(QStringLiteral("copied")); },
            Qt::SingleShotConnection);
    }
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
    if (args.size() == 3 && args[0] == QLatin1String("drop"))
        return runDropWindow(args[1], args[2]);
    const QString mode = args.value(0);
    Window window;
    window.setWindowTitle(QStringLiteral("floatcap test copy"));
    if (mode == QLatin1String("window") && args.size() == 2) {
        window.setWindowTitle(args[1]);
    } else if (mode == QLatin1String("copy") && args.size() == 2) {
        const QImage picture(args[1]);
        if (picture.isNull())
            return 2;
        window.copied = [picture] {
            auto *data = new QMimeData;
            data->setImageData(picture);
            return data;
        };
    } else if (mode == QLatin1String("copy-file") && args.size() == 2) {
        const QUrl file = QUrl::fromLocalFile(args[1]);
        window.copied = [file] {
            auto *data = new QMimeData;
            data->setUrls({file});
            return data;
        };
    } else if (mode == QLatin1String("copy-png") && args.size() == 2) {
        QFile file(args[1]);
        if (!file.open(QIODevice::ReadOnly))
            return 2;
        const QByteArray bytes = file.readAll();
        window.copied = [bytes] {
            auto *data = new QMimeData;
            data->setData(QStringLiteral("image/png"), bytes);
            return data;
        };
    } else if (mode == QLatin1String("copy-hung") && args.size() == 1) {
        window.copied = [] { return new HungData; };
    } else {
        return 2;
    }
    window.show();
    return app.exec();
}
