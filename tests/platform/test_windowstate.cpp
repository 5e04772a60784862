// SPDX-License-Identifier: GPL-3.0-or-later
#include <platform/windowstate.h>
#include <testsupport/desktop.h>

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

using namespace windowstate;

// The window-manager state helpers against the session's real X server and openbox.
class TestWindowState : public QObject
{
    Q_OBJECT

    static QString state(const X11Window &w)
    {
        // Reads through testsupport::xprop() and not through netWmState(), so the first test
        // compares what setInitialState() wrote with a reader outside the helpers under test.
        return testsupport::xprop(w.window, QStringLiteral("_NET_WM_STATE"));
    }

private Q_SLOTS:
    void initialStateReachesTheWindowManager()
    {
        QWidget widget(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        widget.resize(120, 80);
        // Asking for the id creates the native window without showing it. Without this,
        // windowHandle() would still be null and there would be no X window to set the state on.
        widget.winId();
        const X11Window w = x11Window(widget.windowHandle());
        QVERIFY(w.isValid());
        // This has to come before show(): a window manager reads the initial _NET_WM_STATE when it
        // first maps the window.
        setInitialState(
            w, {.above = true, .skipTaskbar = true, .skipPager = true, .allDesktops = true});
        widget.show();
        // The window manager writes WM_STATE once it manages the window, some time after show()
        // returns, hence the polling.
        QTRY_VERIFY_WITH_TIMEOUT(
            testsupport::xprop(w.window, QStringLiteral("WM_STATE")).contains("Normal"),
            testsupport::kPatience);
        QTRY_VERIFY_WITH_TIMEOUT(state(w).contains(QLatin1String("_NET_WM_STATE_ABOVE")),
                                 testsupport::kPatience);
        QVERIFY(state(w).contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")));
        QVERIFY(state(w).contains(QLatin1String("_NET_WM_STATE_SKIP_PAGER")));
        // 4294967295 is 0xFFFFFFFF, the desktop number that means all desktops.
        QVERIFY(testsupport::xprop(w.window, QStringLiteral("_NET_WM_DESKTOP"))
                    .endsWith(QLatin1String("4294967295")));
    }

    void aboveTogglesOnTheSameNativeWindow()
    {
        QWidget widget;
        widget.resize(120, 80);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget, testsupport::kPatience));
        const X11Window w = x11Window(widget.windowHandle());
        requestAbove(w, true);
        QTRY_VERIFY_WITH_TIMEOUT(netWmState(w).contains("_NET_WM_STATE_ABOVE"),
                                 testsupport::kPatience);
        requestAbove(w, false);
        // The absence counts only because the wait above has already seen the state present.
        QTRY_VERIFY_WITH_TIMEOUT(!netWmState(w).contains("_NET_WM_STATE_ABOVE"),
                                 testsupport::kPatience);
        // The id is unchanged, so the toggles did not replace the native window, and w still names
        // the right one.
        QCOMPARE(uint32_t(widget.windowHandle()->winId()), w.window);

        requestAllDesktops(w, true);
        QTRY_VERIFY_WITH_TIMEOUT(testsupport::xprop(w.window, QStringLiteral("_NET_WM_DESKTOP"))
                                     .endsWith(QLatin1String("4294967295")),
                                 testsupport::kPatience);
        requestAllDesktops(w, false);
        // The equals sign is part of the match, so a desktop number such as 10 does not pass for
        // 0.
        QTRY_VERIFY_WITH_TIMEOUT(testsupport::xprop(w.window, QStringLiteral("_NET_WM_DESKTOP"))
                                     .endsWith(QLatin1String("= 0")),
                                 testsupport::kPatience);
    }

    void compositorIsTheOwnerOfTheSelection()
    {
        // No compositor in this session: owning _NET_WM_CM_S0 ourselves stands for one.
        QVERIFY(!compositingManagerRunning());
        QWidget owner;
        owner.winId();
        const X11Window w = x11Window(owner.windowHandle());
        const char name[] = "_NET_WM_CM_S0";
        // The length leaves out the terminating null: sizeof(name) is 14 and the atom's name has
        // 13 characters. The 0 creates the atom if nobody has yet. The reply is ours to free.
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            w.connection, xcb_intern_atom(w.connection, 0, sizeof(name) - 1, name), nullptr);
        QVERIFY(atom);
        xcb_set_selection_owner(w.connection, w.window, atom->atom, XCB_CURRENT_TIME);
        // xcb holds requests in a buffer, so the change of owner must be flushed before a check
        // can rely on it.
        xcb_flush(w.connection);
        QVERIFY(compositingManagerRunning(w.connection, w.root));
        QVERIFY(compositingManagerRunning());
        // Setting no owner gives the selection up, and the last check shows that the answer
        // follows it and is not remembered.
        xcb_set_selection_owner(w.connection, XCB_NONE, atom->atom, XCB_CURRENT_TIME);
        xcb_flush(w.connection);
        std::free(atom);
        QVERIFY(!compositingManagerRunning());
    }
};

QTEST_MAIN(TestWindowState)
#include "test_windowstate.moc"
