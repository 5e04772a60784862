// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// `floatcap --copy-text FILE`: prints the text of a picture file to standard output and
// returns the exit status (1 when the picture cannot be read). Needs no display and never
// reaches a running Floatcap.
int runCopyTextCommand(const QString &path);
