#pragma once

// Floatcap's controller run inside a test on the test's X display, its Preferences driven with
// real clicks and key presses, its log kept for the test to read.

#include <app/mycontroller.h>
#include <testsupport/desktop.h>

#include <QApplication>
#include <QKeySequenceEdit>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <memory>

namespace preferencesdriver {

using namespace testsupport;

inline constexpr int kPatience = 20000;

inline QStringList &logLines()
{
    static QStringList lines;
    return lines;
}

inline QtMessageHandler &previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void keepLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    logLines() << message;
    if (previousHandler())
        previousHandler()(type, context, message);
}

inline int countLog(const QString &text)
{
    int count = 0;
    for (const QString &line : logLines())
        count += line.contains(text) ? 1 : 0;
    return count;
}

inline QWidget *topLevel(const QString &objectName)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == objectName)
            return top;
    return nullptr;
}

// The controller as floatcap's main starts it, with a capture tool that fails at once.
inline std::unique_ptr<MyController> startController()
{
    previousHandler() = qInstallMessageHandler(keepLog);
    qputenv("FLOATCAP_GRAB_BACKEND", "none");
    QApplication::setApplicationName(QStringLiteral("floatcap"));
    QApplication::setQuitOnLastWindowClosed(false);
    auto controller = std::make_unique<MyController>();
    controller->applicationDidFinishLaunching();
    if (!waitUntil([] { return countLog(QStringLiteral("started")) > 0; }, kPatience))
        return nullptr;
    return controller;
}

// A real click in the middle of the widget, where the user sees it.
inline bool click(QWidget *widget)
{
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    // From outside, as a hand comes to it.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("0"),
             QStringLiteral("0")});
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                    QString::number(centre.x()), QString::number(centre.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
}

// Records keys in a key field as a user does: a click on it, then the keys.
inline bool record(QKeySequenceEdit *field, const QString &keys)
{
    if (!click(field) || !waitUntil([&] { return field->hasFocus(); }, kPatience))
        return false;
    return xdotool({QStringLiteral("key"), keys});
}

// What the X server shows in the widget's place is what the widget paints.
inline bool shownOnScreen(QWidget *widget)
{
    if (!widget->isVisible() || widget->width() <= 0 || widget->height() <= 0)
        return false;
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    const QImage onScreen =
        QGuiApplication::primaryScreen()
            ->grabWindow(0, origin.x(), origin.y(), widget->width(), widget->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    // Painted with the window's own background under it, as the window shows it.
    QWidget *window = widget->window();
    const QImage painted = window->grab(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()))
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
    return onScreen == painted;
}

} // namespace preferencesdriver
