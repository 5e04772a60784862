/*
 * Defines the capture log category, with debug messages off by default.
 */
#include "log.h"

Q_LOGGING_CATEGORY(lcCapture, "floatcap.capture", QtInfoMsg)
