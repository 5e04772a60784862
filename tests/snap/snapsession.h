#pragma once

// Snaps opened by a real program on the test's X display, found by the window ids it logs.

#include <QRegularExpression>
#include <QStringList>
#include <memory>
#include <testsupport/desktop.h>

namespace snaptest {

inline const QString kOpened = QStringLiteral("snap window ");

class SnapProgram
{
public:
    // Opens one snap per path with the pointer where it is now.
    explicit SnapProgram(const QStringList &paths, const QStringList &environment = {})
        : program_(std::make_unique<testsupport::Program>(
              testsupport::builtProgram(QStringLiteral("snap-driver")), paths, environment))
    {
    }

    // Waits until `count` snaps have opened and are mapped; their ids, oldest first.
    QList<quint64> waitForSnaps(int count, int timeoutMs = 10000)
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
        static const QRegularExpression line(kOpened + QStringLiteral("(\\d+)"));
        auto it = line.globalMatch(program_->log());
        while (it.hasNext())
            result << it.next().captured(1).toULongLong();
        return result;
    }

    testsupport::Program &program() { return *program_; }

private:
    std::unique_ptr<testsupport::Program> program_;
};

inline bool isMapped(quint64 window)
{
    return testsupport::xprop(window, QStringLiteral("WM_STATE")).contains(QLatin1String("Normal"));
}

inline bool pointerTo(int x, int y)
{
    return testsupport::xdotool({QStringLiteral("mousemove"), QString::number(x),
                                 QString::number(y)});
}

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
