// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

void install(const QLocale &locale, const QString &catalogue, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    // For de_AT this tries names such as floatcap_de_AT.qm, then floatcap_de.qm; if none loads,
    // the translator is freed and source strings stay.
    if (!translator->load(locale, catalogue, QStringLiteral("_"), folder))
        return;
    QCoreApplication::installTranslator(translator.get());
    // installTranslator takes no ownership, so the application becomes the parent; destroying the
    // translator here would uninstall it.
    translator.release()->setParent(QCoreApplication::instance());
}

} // namespace

void installTranslations()
{
    // The system locale, unless QLocale::setDefault was called earlier.
    installTranslations(QLocale());
}

void installTranslations(const QLocale &locale)
{
    // Beside the programs in the build tree as once installed: share/floatcap/translations.
    install(locale, QStringLiteral("floatcap"),
            QCoreApplication::applicationDirPath() +
                QStringLiteral("/../share/floatcap/translations"));
    // Qt asks the translator installed last first, so this one precedes floatcap.
    install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
