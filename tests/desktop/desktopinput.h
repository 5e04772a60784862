// SPDX-License-Identifier: GPL-3.0-or-later
// Input for the headless desktops: GNOME through mutter's RemoteDesktop D-Bus interface, KWin
// through its fake input (tests/wayland/wayland-input).
#pragma once

#include "compositor.h"

#include <testsupport/desktop.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QPoint>
#include <QThread>

namespace desktoptest {

// Without a screen cast, mutter moves its virtual pointer only relative to where it is. Where
// the pointer is comes from the Shell itself; mutter makes the virtual devices after Start
// has answered, so the first motion is repeated until the pointer moves.
class GnomeInput
{
public:
    bool start()
    {
        const QString service = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
        QDBusMessage create = QDBusMessage::createMethodCall(
            service, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), service,
            QStringLiteral("CreateSession"));
        const QDBusReply<QDBusObjectPath> session = QDBusConnection::sessionBus().call(create);
        if (!session.isValid())
            return false;
        session_ = session.value().path();
        if (!call(QStringLiteral("Start"), {}))
            return false;
        // Mutter drops the first key of a session: a Shift that changes nothing.
        key(0xffe1, true);
        key(0xffe1, false);
        const QPoint before = pointer();
        return testsupport::waitUntil([&] {
            const QPoint by(before.x() < 960 ? 1 : -1, before.y() < 540 ? 1 : -1);
            return call(QStringLiteral("NotifyPointerMotionRelative"),
                        {double(by.x()), double(by.y())}) &&
                   pointer() != before;
        });
    }
    static QPoint pointer()
    {
        const QStringList xy =
            gnomeEval(QStringLiteral("(([x, y]) => `${x} ${y}`)(global.get_pointer())"))
                .split(QLatin1Char(' '));
        return xy.size() == 2 ? QPoint(xy[0].toInt(), xy[1].toInt()) : QPoint(-1, -1);
    }
    // Waits until the Shell has the pointer there.
    bool moveTo(const QPoint &to)
    {
        const QPoint by = to - pointer();
        if (!by.isNull() &&
            !call(QStringLiteral("NotifyPointerMotionRelative"), {double(by.x()), double(by.y())}))
            return false;
        return testsupport::waitUntil([&] { return pointer() == to; });
    }
    bool button(bool down)
    {
        return call(QStringLiteral("NotifyPointerButton"), {272, down}); // BTN_LEFT
    }
    bool key(uint keysym, bool down)
    {
        return call(QStringLiteral("NotifyKeyboardKeysym"), {keysym, down});
    }

private:
    bool call(const QString &method, const QList<QVariant> &args)
    {
        QDBusMessage m = QDBusMessage::createMethodCall(
            QStringLiteral("org.gnome.Mutter.RemoteDesktop"), session_,
            QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session"), method);
        m.setArguments(args);
        return QDBusConnection::sessionBus().call(m).type() == QDBusMessage::ReplyMessage;
    }
    QString session_;
};

inline GnomeInput &gnomeInput()
{
    static GnomeInput input;
    static bool started = input.start();
    (void)started;
    return input;
}

// The pointer to `to`, no button held.
inline bool movePointer(const QPoint &to)
{
    if (!isGnome())
        return testsupport::run(
                   testsupport::builtProgram(QStringLiteral("wayland-input")),
                   {QStringLiteral("move"), QString::number(to.x()), QString::number(to.y())})
                   .exitCode == 0;
    return gnomeInput().moveTo(to);
}

// At a hand's pace, in eight steps.
inline bool drag(const QPoint &from, const QPoint &to)
{
    if (!isGnome())
        return testsupport::run(testsupport::builtProgram(QStringLiteral("wayland-input")),
                                {QStringLiteral("drag"), QString::number(from.x()),
                                 QString::number(from.y()), QString::number(to.x()),
                                 QString::number(to.y())})
                   .exitCode == 0;
    GnomeInput &in = gnomeInput();
    if (!in.moveTo(from) || !in.button(true))
        return false;
    for (int step = 1; step <= 8; ++step) {
        QThread::msleep(15);
        if (!in.moveTo(from + (to - from) * step / 8))
            return false;
    }
    return in.button(false);
}

// Keys by name as wayland-input takes them ("ctrl+shift+5", "Escape"); GNOME by keysym.
inline bool pressKeys(const QString &combo, const QList<uint> &keysyms)
{
    if (!isGnome())
        return testsupport::run(testsupport::builtProgram(QStringLiteral("wayland-input")),
                                {QStringLiteral("key"), combo})
                   .exitCode == 0;
    GnomeInput &in = gnomeInput();
    for (uint sym : keysyms)
        if (!in.key(sym, true))
            return false;
    for (auto it = keysyms.rbegin(); it != keysyms.rend(); ++it)
        if (!in.key(*it, false))
            return false;
    return true;
}

// The left button pressed at `from` and taken to `to` at a hand's pace, and kept held, with Ctrl
// down from before the press when `ctrl`; letGo() releases them where the pointer is.
inline bool holdDrag(const QPoint &from, const QPoint &to, bool ctrl)
{
    if (!isGnome()) {
        QStringList args{QStringLiteral("hold"), QString::number(from.x()),
                         QString::number(from.y()), QString::number(to.x()),
                         QString::number(to.y())};
        if (ctrl)
            args << QStringLiteral("ctrl");
        return testsupport::run(testsupport::builtProgram(QStringLiteral("wayland-input")), args)
                   .exitCode == 0;
    }
    GnomeInput &in = gnomeInput();
    if (!in.moveTo(from) || (ctrl && !in.key(0xffe3, true)) || !in.button(true)) // Control_L
        return false;
    for (int step = 1; step <= 8; ++step) {
        QThread::msleep(15);
        if (!in.moveTo(from + (to - from) * step / 8))
            return false;
    }
    return true;
}

inline bool letGo(bool ctrl)
{
    if (!isGnome()) {
        QStringList args{QStringLiteral("let-go")};
        if (ctrl)
            args << QStringLiteral("ctrl");
        return testsupport::run(testsupport::builtProgram(QStringLiteral("wayland-input")), args)
                   .exitCode == 0;
    }
    return gnomeInput().button(false) && (!ctrl || gnomeInput().key(0xffe3, false));
}

} // namespace desktoptest
