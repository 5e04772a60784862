// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Snaps opened by a real program on the test's X display, found by the window ids it logs.

#include <testsupport/desktop.h>

#include <QPoint>
#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace snaptest {

inline const QString kOpened = QStringLiteral("snap window ");
// The environment under which a snap program logs the debug lines tests wait for.
inline const QStringList kDebugMessages = {
    QStringLiteral("QT_LOGGING_RULES=floatcap.*.debug=true")};

// xdotool, its arguments in one line.
inline bool xdo(const QString &command)
{
    return testsupport::xdotool(command.split(QLatin1Char(' ')));
}

// `floatcap FILE...`, or the driver that opens snaps the same way and logs their ids.
class SnapProgram
{
public:
    enum class Kind { Floatcap, Driver };

    // Opens one snap per path with the pointer where it is now; floatcap starts afresh, without
    // the snaps an earlier start left open.
    explicit SnapProgram(const QStringList &paths, const QStringList &environment = {},
                         Kind kind = Kind::Driver)
        : kind_(kind), program_(start(paths, environment, kind))
    {}

    // Waits until `count` snaps have opened and are mapped; their ids, oldest first.
    QList<quint64> waitForSnaps(int count, int timeoutMs = testsupport::kPatience)
    {
        QList<quint64> found;
        testsupport::waitUntil(
            [&] {
                found = ids();
                if (found.size() < count)
                    return false;
                for (quint64 id : found)
                    if (testsupport::windowGeometry(id).isEmpty())
                        return false;
                return true;
            },
            timeoutMs);
        return found;
    }

    QList<quint64> ids()
    {
        QList<quint64> result;
        if (kind_ == Kind::Floatcap) {
            // The application's other windows are normal ones; snaps are utility windows.
            for (quint64 id : testsupport::searchWindows({QStringLiteral("--onlyvisible"),
                                                          QStringLiteral("--pid"),
                                                          QString::number(program_->pid())}))
                if (testsupport::xprop(id, QStringLiteral("_NET_WM_WINDOW_TYPE"))
                        .contains(QLatin1String("_NET_WM_WINDOW_TYPE_UTILITY")))
                    result << id;
            std::sort(result.begin(), result.end());
            return result;
        }
        static const QRegularExpression line(kOpened + QStringLiteral("(\\d+)"));
        auto it = line.globalMatch(program_->log());
        while (it.hasNext())
            result << it.next().captured(1).toULongLong();
        return result;
    }

    testsupport::Program &program() { return *program_; }

private:
    static std::unique_ptr<testsupport::Program> start(const QStringList &paths,
                                                       const QStringList &environment, Kind kind)
    {
        if (kind == Kind::Floatcap)
            testsupport::forgetFloatcapState();
        return std::make_unique<testsupport::Program>(
            testsupport::builtProgram(kind == Kind::Floatcap ? QStringLiteral("floatcap")
                                                             : QStringLiteral("snap-driver")),
            paths, environment);
    }
    Kind kind_;
    std::unique_ptr<testsupport::Program> program_;
};

inline bool isMapped(quint64 window)
{
    return testsupport::xprop(window, QStringLiteral("WM_STATE")).contains(QLatin1String("Normal"));
}

// The close button of a snap at `origin` is on screen: it shows while the pointer is over
// the snap, 15 x 15, its lower-left corner 5 from the left and 25 below the top.
inline QPoint closeButtonCentre(QPoint origin)
{
    return origin + QPoint(5 + 7, 25 - 15 + 7);
}
inline bool closeButtonShown(QPoint origin)
{
    const QRgb c = testsupport::grabRoot().pixel(closeButtonCentre(origin));
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
}

// Waits for a menu of the program's (any window of it besides `snap`) to be on screen and
// drawn, which it is once it has taken the keyboard.
inline bool waitForMenu(SnapProgram &snaps, quint64 snap)
{
    return testsupport::waitUntil([&] {
        for (quint64 id :
             testsupport::searchWindows({QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                         QString::number(snaps.program().pid())})) {
            const QRect r = testsupport::windowGeometry(id);
            if (id == snap || r.width() < 20 || r.height() < 20)
                continue;
            const QImage menu = testsupport::grabRoot().copy(r);
            QSet<QRgb> colours;
            for (int y = 0; y < menu.height(); y += 2)
                for (int x = 0; x < menu.width(); x += 2)
                    colours.insert(menu.pixel(x, y));
            if (colours.size() > 2)
                return true;
        }
        return false;
    });
}

inline bool pointerTo(int x, int y)
{
    return testsupport::xdotool(
        {QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
}

// A snap's messages are logged at debug level: `message '<text>'`.
inline const QStringList kMessageLog = {QStringLiteral("QT_LOGGING_RULES=floatcap.*.debug=true")};

inline QString message(const QString &text)
{
    return QStringLiteral("message '%1'").arg(text);
}

inline bool key(const QString &keys)
{
    return testsupport::xdotool({QStringLiteral("key"), keys});
}

// Waits until `count` windows named Save are up (the dialog, then its question) and the last of
// them has the keyboard.
inline bool waitForSaveDialog(int count = 1)
{
    return testsupport::waitUntil([count] {
        const QList<quint64> dialogs = testsupport::searchWindows(
            {QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral("^Save$")});
        return dialogs.size() == count &&
               testsupport::activeWindow() == *std::max_element(dialogs.begin(), dialogs.end());
    });
}

// Confirms `path` in the save dialog, typed as a user would.
inline bool typeIntoSaveDialog(const QString &path)
{
    return key(QStringLiteral("ctrl+a")) &&
           testsupport::xdotool(
               {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), path}) &&
           key(QStringLiteral("Return"));
}

// One snap opened by the driver.
struct OpenedSnap
{
    std::unique_ptr<SnapProgram> snaps;
    quint64 id = 0;
    QRect geometry;
    bool active = false;
    // Opened and holding the keyboard.
    bool ready() const { return id && active; }
};

// Opens `path` as a snap with the pointer at `pointer`, and waits until it is mapped and holds
// the keyboard.
inline OpenedSnap openSnap(const QString &path, QPoint pointer,
                           const QStringList &environment = kMessageLog)
{
    OpenedSnap o;
    pointerTo(pointer.x(), pointer.y());
    o.snaps = std::make_unique<SnapProgram>(QStringList{path}, environment);
    const QList<quint64> ids = o.snaps->waitForSnaps(1);
    if (ids.isEmpty())
        return o;
    o.id = ids.first();
    o.geometry = testsupport::windowGeometry(o.id);
    o.active = testsupport::waitUntil([&] { return testsupport::activeWindow() == o.id; });
    return o;
}

// What a snap's copy offers, sorted: its picture in four encodings and its file, as the file's
// address also in the forms Qt adds for it (text/plain, text/x-moz-url).
inline const QStringList kCopyTargets = {
    QStringLiteral("image/bmp"),      QStringLiteral("image/jpeg"),
    QStringLiteral("image/png"),      QStringLiteral("image/tiff"),
    QStringLiteral("text/plain"),     QStringLiteral("text/uri-list"),
    QStringLiteral("text/x-moz-url"), QStringLiteral("x-special/gnome-copied-files")};

// The clipboard's own targets, without the ones every X selection answers.
inline QStringList dataTargets()
{
    QStringList targets = testsupport::clipboardTargets();
    for (const char *meta : {"TARGETS", "MULTIPLE", "TIMESTAMP", "SAVE_TARGETS"})
        targets.removeAll(QLatin1String(meta));
    targets.sort();
    return targets;
}

} // namespace snaptest
