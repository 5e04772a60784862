// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <xcb/xcb.h>

namespace preferencesdriver {

using namespace testsupport;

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

// A second X client holding a chord on the root window, as another program's hot key does.
class KeyHolder
{
public:
    KeyHolder(const QString &key, uint16_t modifiers) : c_(xcb_connect(nullptr, nullptr))
    {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const Result code =
            run(QStringLiteral("sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("xmodmap -pke | awk '$4 == \"%1\" {print $2; exit}'").arg(key)});
        keycode_ = uint8_t(code.out.trimmed().toInt());
        modifiers_ = modifiers;
        xcb_grab_key(c_, 1, root_, modifiers_, keycode_, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        // A round trip: the grab is in force once the server has answered.
        free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    }
    ~KeyHolder() { xcb_disconnect(c_); }
    bool holds() const { return !xcb_connection_has_error(c_) && keycode_ != 0; }

private:
    xcb_connection_t *c_;
    xcb_window_t root_ = 0;
    uint8_t keycode_ = 0;
    uint16_t modifiers_ = 0;
};

} // namespace preferencesdriver
