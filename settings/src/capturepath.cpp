// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QPointer>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThreadPool>

namespace Settings {

namespace {

// One thread, so that the paths land in the order they were given; it goes, and finishes its
// writes, with the application.
QThreadPool *writer()
{
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
    }
    return pool;
}

// "capture_path=..." as the store spells it, made by a store of its own.
QByteArray storeLine(const QString &path)
{
    const QByteArray key = name(Key::CapturePath).toLatin1() + '=';
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("line.conf"));
    {
        QSettings line(file, QSettings::IniFormat);
        line.setValue(name(Key::CapturePath), path);
    }
    QFile written(file);
    if (!written.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &l : written.readAll().split('\n'))
        if (l.startsWith(key))
            return l;
    return {};
}

// The file with `line` in place of the key's line in [General], or added at its top.
QByteArray withLine(const QByteArray &file, const QByteArray &line)
{
    const QByteArray key = line.left(line.indexOf('=') + 1);
    QList<QByteArray> lines = file.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    qsizetype general = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith('[')) {
            if (general >= 0)
                break;
            if (lines[i].trimmed() == "[General]")
                general = i;
        } else if (general >= 0 && lines[i].startsWith(key)) {
            lines[i] = line;
            return lines.join('\n') + '\n';
        }
    }
    if (general >= 0) {
        lines.insert(general + 1, line);
    } else {
        lines.insert(0, line);
        lines.insert(0, "[General]");
        if (lines.size() > 2)
            lines.insert(2, QByteArray());
    }
    return lines.join('\n') + '\n';
}

// Through the file itself, under the store's own lock, and never through a QSettings of
// this process: those share one lock per file in memory, which the GUI thread's readers would
// wait on while the file is flushed.
void write(const QString &path)
{
    const QByteArray line = storeLine(path);
    if (line.isEmpty())
        return;
    const QString file = store().fileName();
    QDir().mkpath(QFileInfo(file).path());
    QLockFile lock(file + QStringLiteral(".lock"));
    if (!lock.lock())
        return;
    QFile old(file);
    const QByteArray before = old.open(QIODevice::ReadOnly) ? old.readAll() : QByteArray();
    old.close();
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(withLine(before, line));
        out.commit();
    }
}

} // namespace

void setCapturePath(const QString &path)
{
    if (!QCoreApplication::instance()) {
        write(path);
        return;
    }
    writer()->start([path] { write(path); });
}

void waitForCapturePath()
{
    if (QCoreApplication::instance())
        writer()->waitForDone();
}

} // namespace Settings
