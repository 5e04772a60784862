// SPDX-License-Identifier: GPL-3.0-or-later
#include "languages.h"

#include <settings/settings.h>

#include <QDir>
#include <QRegularExpression>

namespace ocr {

namespace {
const QString kEnglish = QStringLiteral("eng");
} // namespace

QString dataDirectory()
{
    const QString prefix = qEnvironmentVariable("TESSDATA_PREFIX");
    return prefix.isEmpty() ? QStringLiteral(FLOATCAP_TESSDATA_DIR) : prefix;
}

QStringList installedLanguages(const QString &directory)
{
    QStringList languages;
    const QStringList files =
        QDir(directory).entryList({QStringLiteral("*.traineddata")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        // "deu.traineddata" becomes "deu", the name the engine loads it by.
        const QString name = file.chopped(int(qstrlen(".traineddata")));
        // Orientation and script detection and the equation data read no language.
        if (name != QLatin1String("osd") && name != QLatin1String("equ"))
            languages << name;
    }
    return languages;
}

QString languageCode(const QLocale &locale)
{
    // The ISO code is the same for both scripts, while the data comes under two names; any script
    // but Traditional counts as simplified.
    if (locale.language() == QLocale::Chinese)
        return locale.script() == QLocale::TraditionalHanScript ? QStringLiteral("chi_tra")
                                                                : QStringLiteral("chi_sim");
    // The terminology codes, not the bibliographic ones: German is "deu", not "ger".
    return QLocale::languageToCode(locale.language(), QLocale::ISO639Part2T);
}

LanguageChoice chooseLanguages(const QString &setting, const QLocale &interface,
                               const QStringList &installed)
{
    LanguageChoice choice;
    QStringList chosen;
    const QString asked = setting.trimmed();
    if (asked.isEmpty()) {
        const QString own = languageCode(interface);
        // English is left to the line after this, so that an English interface gives "eng" and not
        // "eng+eng"; a German one with its data installed gives "deu+eng".
        if (own != kEnglish && installed.contains(own))
            chosen << own;
        chosen << kEnglish;
    } else {
        // An empty entry, as between the signs of "eng++deu", fails this too, and so does anything
        // with a slash or a capital letter.
        static const QRegularExpression name(QStringLiteral("^[a-z][a-z0-9_]*$"));
        for (const QString &entry : asked.split(QLatin1Char('+'))) {
            const QString language = entry.trimmed();
            if (!name.match(language).hasMatch())
                choice.notes << QStringLiteral("unknown language '%1' in ocr_languages").arg(entry);
            else if (!installed.contains(language))
                choice.notes << QStringLiteral("no data for the language '%1'").arg(language);
            else if (!chosen.contains(language))
                chosen << language;
        }
        // Reached when every entry was refused. English goes in without a look at the installed
        // data, so the result is never empty.
        if (chosen.isEmpty()) {
            choice.notes << QStringLiteral("reading in English instead");
            chosen << kEnglish;
        }
    }
    choice.languages = chosen.join(QLatin1Char('+'));
    return choice;
}

QString languagesSetting()
{
    return Settings::text(Settings::Key::OcrLanguages);
}

} // namespace ocr
