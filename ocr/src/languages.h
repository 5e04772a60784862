// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace ocr {

// Where the language data lies: $TESSDATA_PREFIX when set, else the engine's own folder.
QString dataDirectory();
// The languages whose data is in the folder ("deu", "eng", ...), sorted; not the script
// detection data.
QStringList installedLanguages(const QString &directory);

// The engine's name for a locale's language: "deu" for German, "chi_sim" for Chinese in
// simplified script.
QString languageCode(const QLocale &locale);

struct LanguageChoice
{
    QString languages; // "deu+eng"
    QStringList notes; // why something asked for was left out
};

// The languages of the setting ("eng+deu") that are installed; without a setting, the user
// interface's language when it is installed, then English. English stands in for anything
// unknown or missing.
LanguageChoice chooseLanguages(const QString &setting, const QLocale &interface,
                               const QStringList &installed);

// The ocr_languages setting as stored; empty when absent.
QString languagesSetting();

} // namespace ocr
