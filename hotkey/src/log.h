// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// The log category of everything in hotkey/.
Q_DECLARE_LOGGING_CATEGORY(lcHotKey)
