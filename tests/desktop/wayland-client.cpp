// SPDX-License-Identifier: GPL-3.0-or-later
// A native Wayland program for the desktop tests, as a user's other programs are:
//
//   wayland-client window TITLE   a plain window; says "focused" and each key it gets
//   wayland-client drop TITLE     a window that takes drops; says what arrived, in bytes
//   wayland-client copy FILE      puts FILE on the clipboard as image/png; says "copied"
//
// It speaks on standard error, one line per event, and runs until it is stopped.
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stderr);
}

QSize pictureSize(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    return reader.read().size();
}

class Window : public QWidget
{
public:
    explicit Window(bool takesDrops)
    {
        setAcceptDrops(takesDrops);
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
    void dragEnterEvent(QDragEnterEvent *e) override
    {
        say(QStringLiteral("offered %1").arg(e->mimeData()->formats().join(QLatin1Char(' '))));
        e->acceptProposedAction();
    }
    void dropEvent(QDropEvent *e) override
    {
        const QMimeData *data = e->mimeData();
        if (data->hasFormat(QStringLiteral("image/png"))) {
            const QByteArray png = data->data(QStringLiteral("image/png"));
            const QSize size = pictureSize(png);
            say(QStringLiteral("image/png %1 bytes, %2x%3")
                    .arg(png.size())
                    .arg(size.width())
                    .arg(size.height()));
        }
        for (const QUrl &url : data->urls()) {
            QFile file(url.toLocalFile());
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            const QSize size = pictureSize(bytes);
            say(QStringLiteral("file %1 bytes, %2x%3")
                    .arg(bytes.size())
                    .arg(size.width())
                    .arg(size.height()));
        }
        e->acceptProposedAction();
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "wayland");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2)
        return 2;
    if (args[0] == QLatin1String("copy")) {
        QFile file(args[1]);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        auto *data = new QMimeData;
        data->setData(QStringLiteral("image/png"), file.readAll());
        // A Wayland compositor hands the clipboard only to a program with a focused window.
        Window window(false);
        window.setWindowTitle(QStringLiteral("floatcap test copy"));
        window.show();
        QObject::connect(&app, &QGuiApplication::applicationStateChanged, &app,
                         [data](Qt::ApplicationState state) {
                             static bool copied = false;
                             if (state != Qt::ApplicationActive || copied)
                                 return;
                             copied = true;
                             QGuiApplication::clipboard()->setMimeData(data);
                             say(QStringLiteral("copied"));
                         });
        return app.exec();
    }
    Window window(args[0] == QLatin1String("drop"));
    window.setWindowTitle(args[1]);
    window.show();
    return app.exec();
}
