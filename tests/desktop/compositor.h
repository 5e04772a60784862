// SPDX-License-Identifier: GPL-3.0-or-later
// What GNOME Shell or KWin itself says about the windows it shows, for the tests in
// tests/support/desktop-session: GNOME through Eval (the session's test extension opens it),
// KWin through a script that reports back over D-Bus.
#pragma once

#include <testsupport/desktop.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

namespace desktoptest {

// Asks the running compositor which windows it shows and what area they may use, and closes or
// focuses windows by title. Most requests are JavaScript in two versions, chosen here by
// FLOATCAP_DESKTOP; any value but "gnome" takes the KWin way. GNOME returns the result in the
// reply to the D-Bus call, while KWin loads a script from a file and the result comes back as a
// separate call to KWinReport. Both window queries use the same JSON keys, so one parser serves
// both. A failed query gives an empty string and so an empty list, which looks the same as no
// windows.
inline bool isGnome()
{
    return qEnvironmentVariable("FLOATCAP_DESKTOP") == QLatin1String("gnome");
}

// parseWindows fills this by position, so the order of the fields must match its initialiser.
struct ShownWindow
{
    QString windowClass;
    QString title;
    QRect frame;
    bool above = false;
    bool onAllDesktops = false;
    bool focused = false;  // has the keyboard
    int stackPosition = 0; // higher is nearer the user
};

// Receives what a KWin script sends back.
class KWinReport : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.floatcap.DesktopTest")
public:
    QString text;
    // Kept apart from text because some scripts report an empty string, which must still end the
    // wait.
    bool received = false;
public Q_SLOTS:
    // The slot's name, its single string argument and the class's interface name must match the
    // callDBus line that kwinScript writes. Q_SCRIPTABLE is what gets it exported under
    // ExportScriptableSlots.
    Q_SCRIPTABLE void report(const QString &json)
    {
        text = json;
        received = true;
    }
};

inline QString gnomeEval(const QString &code)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
        QStringLiteral("org.gnome.Shell"), QStringLiteral("Eval"));
    call << code;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    const QList<QVariant> out = reply.arguments();
    // Eval answers with a success flag and a string. An error reply does not have that shape, and
    // a script that threw has false in front.
    if (out.size() != 2 || !out[0].toBool())
        return {};
    // Eval answers with JSON of the value; a string comes back quoted.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + out[1].toString().toUtf8() + "]");
    // The added brackets are needed because QJsonDocument parses only an array or object at the
    // top level here. Anything but a string gives an empty result, which is why the queries wrap
    // their values in JSON.stringify.
    return doc.array().at(0).toString();
}

// Runs a KWin script whose last act is report(JSON.stringify(...)).
inline QString kwinScript(const QString &body)
{
    // Static, because the bus keeps pointing to the object between calls and the path /report can
    // be registered only once. Every call therefore shares this one receiver, and calls must not
    // overlap.
    static KWinReport receiver;
    static bool registered = QDBusConnection::sessionBus().registerObject(
        QStringLiteral("/report"), &receiver, QDBusConnection::ExportScriptableSlots);
    if (!registered)
        return {};
    // Must live until the function returns, as KWin reads the script from this folder and the
    // destructor deletes it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("query.js"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The script addresses this process by its unique bus name. Both values go into one arg()
    // call, so a "%1" inside the body, from a window title for instance, is not replaced in turn.
    file.write(QStringLiteral("function report(text) { callDBus(\"%1\", \"/report\", "
                              "\"org.floatcap.DesktopTest\", \"report\", text); }\n%2\n")
                   .arg(QDBusConnection::sessionBus().baseService(), body)
                   .toUtf8());
    // Closing flushes the buffered text, so KWin finds the whole script when it loads the file.
    file.close();
    // Cleared before the script can start; otherwise the flag from the last query would end the
    // wait at once with old text.
    receiver.received = false;
    const QString plugin = QStringLiteral("floatcap-test-query");
    QDBusMessage unload = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
        QStringLiteral("org.kde.kwin.Scripting"), QStringLiteral("unloadScript"));
    unload << plugin;
    // All queries share one plugin name, so a script left under it is removed first. The reply is
    // ignored, since usually there is none to unload.
    QDBusConnection::sessionBus().call(unload);
    QDBusMessage load = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
        QStringLiteral("org.kde.kwin.Scripting"), QStringLiteral("loadScript"));
    load << path << plugin;
    const QDBusReply<int> id = QDBusConnection::sessionBus().call(load);
    if (!id.isValid())
        return {};
    QDBusMessage start = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
        QStringLiteral("org.kde.kwin.Scripting"), QStringLiteral("start"));
    QDBusConnection::sessionBus().call(start);
    // The return of start does not mean the script has reported: the report is a call of its own
    // to this process. After a timeout the script is still unloaded and the result is empty.
    testsupport::waitUntil([] { return receiver.received; });
    QDBusConnection::sessionBus().call(unload);
    return receiver.received ? receiver.text : QString();
}

inline QList<ShownWindow> parseWindows(const QString &json)
{
    QList<ShownWindow> windows;
    // Counts up in array order, so the first window gets 0. The numbers mean stacking only because
    // both queries sort bottom to top before sending.
    int position = 0;
    // Text that is not a JSON array gives no iterations, and a missing key gives an empty string,
    // 0 or false.
    for (const QJsonValue &v : QJsonDocument::fromJson(json.toUtf8()).array()) {
        const QJsonObject o = v.toObject();
        windows.append(
            ShownWindow{o[QStringLiteral("cls")].toString(), o[QStringLiteral("title")].toString(),
                        QRect(o[QStringLiteral("x")].toInt(), o[QStringLiteral("y")].toInt(),
                              o[QStringLiteral("w")].toInt(), o[QStringLiteral("h")].toInt()),
                        o[QStringLiteral("above")].toBool(), o[QStringLiteral("all")].toBool(),
                        o[QStringLiteral("focused")].toBool(), position++});
    }
    return windows;
}

// The windows the compositor shows, bottom to top.
inline QList<ShownWindow> shownWindows()
{
    if (isGnome())
        return parseWindows(gnomeEval(QStringLiteral(
            "JSON.stringify(global.display.sort_windows_by_stacking(global.display"
            ".list_all_windows()).filter(w => !w.minimized && w.get_compositor_private()"
            "?.visible).map(w => { const r = w.get_frame_rect(); return {cls: w.get_wm_class(), "
            "title: w.get_title(), x: r.x, y: r.y, w: r.width, h: r.height, above: "
            "w.is_above(), all: w.is_on_all_workspaces(), focused: w.has_focus()}; }))")));
    return parseWindows(kwinScript(QStringLiteral(
        "report(JSON.stringify(workspace.clientList().filter(c => !c.minimized).sort((a, b) => "
        "a.stackingOrder - b.stackingOrder).map(c => ({cls: String(c.resourceClass), title: "
        "c.caption, x: "
        "c.frameGeometry.x, y: c.frameGeometry.y, w: c.frameGeometry.width, h: "
        "c.frameGeometry.height, above: c.keepAbove, all: c.onAllDesktops, focused: "
        "c.active}))));")));
}

// Closes the windows of that title as their close button does.
inline void closeWindows(const QString &title)
{
    // Writes the title as a script literal with its quotes and backslashes escaped. QJsonDocument
    // needs an array around it, so the scripts take element 0: the title a"b becomes ["a\"b"][0].
    const QString quoted =
        QString::fromUtf8(QJsonDocument(QJsonArray{title}).toJson(QJsonDocument::Compact));
    // Every window with exactly this title is closed. Both scripts end in an empty string: for
    // Eval it is the value returned, and for KWin the report without which kwinScript would wait
    // out its time.
    if (isGnome())
        gnomeEval(QStringLiteral("global.display.list_all_windows().filter(w => w.get_title() === "
                                 "%1[0]).forEach(w => w.delete(global.get_current_time())); ''")
                      .arg(quoted));
    else
        kwinScript(QStringLiteral("workspace.clientList().filter(c => c.caption === %1[0])"
                                  ".forEach(c => c.closeWindow()); report('');")
                       .arg(quoted));
}

// Gives the window of that title the keyboard and raises it, as a click on it or Alt+Tab does.
inline void focusWindow(const QString &title)
{
    const QString quoted =
        QString::fromUtf8(QJsonDocument(QJsonArray{title}).toJson(QJsonDocument::Compact));
    // If several windows share the title, each is activated in turn and the last one in the list
    // is activated last.
    if (isGnome())
        gnomeEval(QStringLiteral("global.display.list_all_windows().filter(w => w.get_title() === "
                                 "%1[0]).forEach(w => w.activate(global.get_current_time())); ''")
                      .arg(quoted));
    else
        kwinScript(QStringLiteral("workspace.clientList().filter(c => c.caption === %1[0])"
                                  ".forEach(c => { workspace.activeClient = c; }); report('');")
                       .arg(quoted));
}

// The area windows may use, without the top bar or panels.
inline QRect workArea()
{
    if (isGnome()) {
        const QString json = gnomeEval(QStringLiteral(
            "JSON.stringify((r => ({x: r.x, y: r.y, w: r.width, h: r.height}))(global.workspace_"
            "manager.get_active_workspace().get_work_area_all_monitors()))"));
        // When the query fails the object is empty and each number reads as 0, so the caller gets
        // an empty rectangle at the origin.
        const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
        return {o[QStringLiteral("x")].toInt(), o[QStringLiteral("y")].toInt(),
                o[QStringLiteral("w")].toInt(), o[QStringLiteral("h")].toInt()};
    }
    return {0, 0, 1920, 1080};
}

} // namespace desktoptest
