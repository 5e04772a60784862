// SPDX-License-Identifier: GPL-3.0-or-later
#include <platform/session.h>

#include <QTest>

// Checks how the session type is worked out from the XDG session type and from whether a Wayland
// and an X display are present. A type that names Wayland or X11 decides alone; otherwise the
// displays do, Wayland first.
class TestSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sessionType_data()
    {
        QTest::addColumn<QString>("xdgSessionType");
        QTest::addColumn<bool>("waylandDisplay");
        QTest::addColumn<bool>("display");
        QTest::addColumn<SessionType>("expected");
        QTest::newRow("wayland with XWayland") << "wayland" << true << true << SessionType::Wayland;
        // With no display to go by, only the name can give Wayland, so spaces and capitals must
        // not matter.
        QTest::newRow("wayland, spelt loosely")
            << " Wayland " << false << false << SessionType::Wayland;
        QTest::newRow("x11") << "x11" << false << true << SessionType::X11;
        QTest::newRow("x11 beside a nested compositor")
            << "x11" << true << true << SessionType::X11;
        // XWayland offers an X display inside a Wayland session, so with both present X11 would be
        // the wrong answer.
        QTest::newRow("unset, XWayland display") << "" << true << true << SessionType::Wayland;
        QTest::newRow("unset, X display only") << "" << false << true << SessionType::X11;
        QTest::newRow("ssh -X from a tty") << "tty" << false << true << SessionType::X11;
        QTest::newRow("no display at all") << "tty" << false << false << SessionType::Other;
    }
    void sessionType()
    {
        QFETCH(QString, xdgSessionType);
        QFETCH(bool, waylandDisplay);
        QFETCH(bool, display);
        QFETCH(SessionType, expected);
        QCOMPARE(sessionTypeFrom(xdgSessionType, waylandDisplay, display), expected);
    }
};

QTEST_GUILESS_MAIN(TestSession)
#include "test_session.moc"
