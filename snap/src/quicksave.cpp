// SPDX-License-Identifier: GPL-3.0-or-later
#include "snap/quicksave.h"

#include <settings/settings.h>

#include <QDir>
#include <QStandardPaths>

namespace quicksave {

// An absolute choice is used as it stands and a relative one starts at the home folder, so
// "shots/../pics" gives "pics" under home. No choice, or one of blanks alone, falls back to a
// folder inside Pictures, or inside home when the system names no place for pictures. Only the
// path is worked out; nothing is created on disk.
QString folder()
{
    const QString chosen = Settings::text(Settings::Key::QuickSaveFolder).trimmed();
    if (!chosen.isEmpty())
        return QDir::cleanPath(QDir::isAbsolutePath(chosen) ? chosen
                                                            : QDir::home().filePath(chosen));
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (pictures.isEmpty())
        pictures = QDir::homePath();
    return QDir(pictures).filePath(QStringLiteral("Floatcap"));
}

QString pattern()
{
    // Not trimmed, unlike the folder: a pattern of blanks alone counts as chosen, and expand()
    // gives nullopt for it.
    const QString chosen = Settings::text(Settings::Key::QuickSaveName);
    return chosen.isEmpty() ? QString::fromLatin1(kDefaultPattern) : chosen;
}

// Goes through the pattern once, so text put in for a field is not expanded again. At five past
// nine "%H%M" gives "0905"; "%%" gives one "%", and an unknown field such as "%q" stays as
// written.
std::optional<QString> expand(const QString &pattern, const QDateTime &when)
{
    QString name;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // A % at the very end has no field after it and is kept as a character; without the second
        // test the ++i below would read past the end.
        if (c != QLatin1Char('%') || i + 1 == pattern.size()) {
            name += c;
            continue;
        }
        const QChar field = pattern.at(++i);
        switch (field.unicode()) {
        case 'Y':
            name += when.toString(QStringLiteral("yyyy"));
            break;
        case 'm':
            name += when.toString(QStringLiteral("MM"));
            break;
        case 'd':
            name += when.toString(QStringLiteral("dd"));
            break;
        case 'H':
            name += when.toString(QStringLiteral("HH"));
            break;
        case 'M':
            name += when.toString(QStringLiteral("mm"));
            break;
        case 'S':
            name += when.toString(QStringLiteral("ss"));
            break;
        case '%':
            name += QLatin1Char('%');
            break;
        default:
            name += c;
            name += field;
            break;
        }
    }
    // A name steers a path: only a plain one, inside the folder.
    name = name.trimmed();
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1String("..")) ||
        name.startsWith(QLatin1Char('.')))
        return std::nullopt;
    // Trimming took line breaks and tabs off the ends only; one inside the name refuses it here.
    for (const QChar c : std::as_const(name))
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
    return name;
}

// Attempts up to 1 give the bare name, later ones carry their number: "a.png", then "a-2.png".
QString numbered(const QString &base, const QString &extension, int attempt)
{
    return attempt <= 1 ? QStringLiteral("%1.%2").arg(base, extension)
                        : QStringLiteral("%1-%2.%3").arg(base).arg(attempt).arg(extension);
}

} // namespace quicksave
