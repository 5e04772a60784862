// SPDX-License-Identifier: GPL-3.0-or-later
#include "log.h"

// Defines the hot key log category, with debug messages off by default.
Q_LOGGING_CATEGORY(lcHotKey, "floatcap.hotkey", QtInfoMsg)
