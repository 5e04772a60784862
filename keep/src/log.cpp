/*
 * Defines the log category lcKeep, with debug messages off by default.
 */
#include "log.h"

Q_LOGGING_CATEGORY(lcKeep, "floatcap.keep", QtInfoMsg)
