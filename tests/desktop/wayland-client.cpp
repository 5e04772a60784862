// SPDX-License-Identifier: GPL-3.0-or-later
// A native Wayland program for the desktop tests, as a user's other programs are:
//
//   wayland-client window TITLE   a plain window; says "focused", "unfocused" and each key
//   wayland-client copy FILE      the same, titled "floatcap test copy"; Ctrl+C copies the
//                                 picture in FILE, as image/png (and what else Qt offers)
//   wayland-client copy-file FILE the same, Ctrl+C copies FILE itself, as text/uri-list
//   wayland-client copy-png FILE  the same, Ctrl+C copies the bytes of FILE as image/png
//   wayland-client copy-hung      the same, Ctrl+C offers image/png and then never answers
//
// After Ctrl+C, it says "copied" once the compositor has made it the clipboard's owner.
//
// It speaks on standard error, one line per event, and runs until it is stopped.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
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

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "wayland");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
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
