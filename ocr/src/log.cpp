/*
 * Defines the log category lcOcr, which drops debug messages by default.
 */
#include "log.h"

Q_LOGGING_CATEGORY(lcOcr, "floatcap.ocr", QtInfoMsg)
