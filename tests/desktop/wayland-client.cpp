// SPDX-License-Identifier: GPL-3.0-or-later
// A native Wayland program for the desktop tests, as a user's other programs are:
//
//   wayland-client window TITLE   a plain window; says "focused", "unfocused" and each key
//
// It speaks on standard error, one line per event, and runs until it is stopped.
#include <QApplication>
#include <QKeyEvent>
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

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "wayland");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2 || args[0] != QLatin1String("window"))
        return 2;
    Window window;
    window.setWindowTitle(args[1]);
    window.show();
    return app.exec();
}
