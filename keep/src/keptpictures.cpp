// SPDX-License-Identifier: GPL-3.0-or-later
#include "keptpictures.h"

#include "log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

std::optional<QString> KeptPictures::keep(const QByteArray &bytes, const QString &suffix)
{
    // The suffix becomes part of a file name, so only one to five plain letters or digits are
    // taken: "PNG" becomes "png", while an empty or longer one becomes "img".
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9]{1,5}$"));
    const QString lower = suffix.toLower();
    const QString name =
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()) +
        QLatin1Char('.') + (plain.match(lower).hasMatch() ? lower : QStringLiteral("img"));
    const QString path = pathOf(name);
    // The same name is the same bytes.
    if (QFileInfo(path).size() == bytes.size())
        return name;
    // Reached when the file is missing or has another size, as one cut short would. QSaveFile puts
    // the complete file in place or leaves what was there.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(lcKeep).noquote()
            << QStringLiteral("cannot keep a picture in '%1': %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return name;
}

void KeptPictures::removeAllBut(const QSet<QString> &names) const
{
    QDir folder(folder_);
    // Hidden and System bring in dot files and links to missing targets, which a plain listing
    // leaves out. Subfolders are not touched.
    for (const QString &file : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!names.contains(file) && !folder.remove(file))
            qCWarning(lcKeep).noquote()
                << "cannot remove the kept picture" << folder.filePath(file);
}
