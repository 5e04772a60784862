// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLocale;

// Installs Floatcap's catalogue and Qt's own (standard dialogs, --help) for the user's
// languages, as LANGUAGE, LC_ALL, LC_MESSAGES and LANG give them; English where there is
// none. The application object must exist; the translators belong to it.
void installTranslations();
// The same for the given locale's languages.
void installTranslations(const QLocale &locale);
